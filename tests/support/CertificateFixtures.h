#pragma once

#include "certificates/CertificateArchive.h"
#include "certificates/CertificateRecord.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QtTest>

using namespace Qt::StringLiterals;

// Certificates and archives for the tests of the certificate archive and its windows.
namespace CertificateFixtures {

// A certificate with every text filled in and the given border.
inline CertificateValues certificate(const QString &holder, const QString &border = u"bordo_03"_s)
{
    CertificateValues v;
    v[QLatin1StringView("DenominazioneEnte")] = u"Scuola Pizzaioli Napoletani"_s;
    v[QLatin1StringView("RecapitiEnte")] = u"Via Roma 1, Napoli"_s;
    v[QLatin1StringView("NomeAttestato")] = u"ATTESTATO DI FREQUENZA"_s;
    v[QLatin1StringView("NomeIntestatario")] = holder;
    v[QLatin1StringView("DatiIntestatario")] = u"nato a Napoli il 01/01/2000"_s;
    v[QLatin1StringView("MotivazioneRigo01")] = u"Corso base di pizzeria"_s;
    v[QLatin1StringView("MotivazioneRigo02")] = u"Esame superato"_s;
    v[QLatin1StringView("Data")] = u"30/06/2026"_s;
    v[QLatin1StringView("Firma01")] = u"Gennaro Esposito"_s;
    v[QLatin1StringView("Firma02")] = u"Maria Russo"_s;
    v[QLatin1StringView("Bordo")] = border;
    return v;
}

// A small logo of one colour.
inline QImage logo(Qt::GlobalColor colour = Qt::red)
{
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Appends certificates held by "Holder 1" ... "Holder n", each with a logo.
inline void fillArchive(int n)
{
    for (int i = 1; i <= n; ++i) {
        const CertificateArchive::Outcome out =
            CertificateArchive::save(u""_s, certificate(u"Holder %1"_s.arg(i)), logo());
        QVERIFY(!out.failed);
        QCOMPARE(out.label, QString::number(i));
    }
}

inline QByteArray archiveBytes()
{
    QFile file(CertificateRecord::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace CertificateFixtures
