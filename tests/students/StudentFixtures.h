#pragma once

#include "StudentArchive.h"
#include "StudentRecord.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QtTest>

using namespace Qt::StringLiterals;

// Trainees and archives for the tests of the trainee archive.
namespace StudentFixtures {

// A trainee with the six mandatory fields and a mobile number filled in.
inline StudentValues trainee(const QString &name, const QString &course = u"Pizzaiolo base"_s,
                             const QString &classe = u"A1"_s)
{
    StudentValues v;
    v[QLatin1StringView("Studente")] = name;
    v[QLatin1StringView("Sesso")] = u"M"_s;
    v[QLatin1StringView("Corso")] = course;
    v[QLatin1StringView("Classe")] = classe;
    v[QLatin1StringView("Inizio")] = u"01/09/2026"_s;
    v[QLatin1StringView("Fine")] = u"30/06/2027"_s;
    v[QLatin1StringView("Cel")] = u"333 1234567"_s;
    return v;
}

// A small picture for the photo box.
inline QImage picture(Qt::GlobalColor colour = Qt::red)
{
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Inserts trainees named "Trainee 1" ... "Trainee n" through the workspace's save.
inline void fillArchive(int n)
{
    for (int i = 1; i <= n; ++i) {
        const StudentArchive::Outcome out = StudentArchive::save(u""_s, trainee(u"Trainee %1"_s.arg(i)), picture());
        QVERIFY(!out.failed);
        QCOMPARE(out.label, QString::number(i));
    }
}

inline QByteArray archiveBytes()
{
    QFile file(StudentRecord::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeArchiveBytes(const QByteArray &bytes)
{
    QFile file(StudentRecord::path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace StudentFixtures
