#pragma once

#include "StudentArchive.h"
#include "StudentRecord.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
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

// An archive of `records` records of random bytes followed by an incomplete record of `tail`
// bytes; returns what was written.
inline QByteArray writeRandomArchive(int records, int tail, quint32 seed)
{
    QByteArray bytes(records * StudentRecord::kSize + tail, '\0');
    QRandomGenerator random(seed);
    for (char &b : bytes)
        b = char(random.bounded(256));
    writeArchiveBytes(bytes);
    return bytes;
}

// A mandatory-field check gave the expected field and warning, or nothing when `field` is empty.
inline void compareMissing(const std::optional<MissingField> &missing, const QString &field, const QString &message)
{
    QCOMPARE(bool(missing), !field.isEmpty());
    if (missing) {
        QCOMPARE(missing->field, field);
        QCOMPARE(missing->message, message);
    }
}

} // namespace StudentFixtures
