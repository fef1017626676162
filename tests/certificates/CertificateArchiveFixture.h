#pragma once

// Certificates for the search tests: the values of one certificate from the texts its line shows,
// and an archive file written with them byte for byte, record 1 first, replacing any before.

#include "certificates/CertificateRecord.h"
#include "core/RecordLayout.h"
#include "tests/support/CertificateFixtures.h"

#include <QFile>
#include <QList>
#include <QtTest>

namespace CertificateFixture {

using namespace Qt::StringLiterals;

struct Texts {
    QString holder;
    QString holderData = u"nato a Napoli"_s;
    QString date = u"07/03/2026"_s;
    QString signer1 = u"Il docente"_s;
    QString signer2 = u"Il direttore"_s;
    QString border = u"bordo_01"_s;
};

// The fixture certificate of that holder and border, with these holder data, date and signers.
inline CertificateValues certificate(const Texts &t)
{
    CertificateValues values = CertificateFixtures::certificate(t.holder, t.border);
    values[QLatin1StringView("DatiIntestatario")] = t.holderData;
    values[QLatin1StringView("Data")] = t.date;
    values[QLatin1StringView("Firma01")] = t.signer1;
    values[QLatin1StringView("Firma02")] = t.signer2;
    return values;
}

// Writes the archive of the current program folder; fails the test when it cannot.
inline void writeArchive(const QList<CertificateValues> &certificates)
{
    QFile file(CertificateRecord::path());
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.fileName()));
    Record record(CertificateRecord::kLayout);
    for (const CertificateValues &values : certificates) {
        record.bytes().fill('\0');
        values.storeInto(record);
        QCOMPARE(file.write(record.bytes()), qint64(CertificateRecord::kSize));
    }
}

inline void writeArchive(const QList<Texts> &certificates)
{
    QList<CertificateValues> values;
    for (const Texts &t : certificates)
        values << certificate(t);
    writeArchive(values);
}

} // namespace CertificateFixture
