#pragma once

#include "students/StudentArchive.h"
#include "students/StudentRecord.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QtTest>

#include <span>

using namespace Qt::StringLiterals;

// Trainees and archives for the tests of the trainee archive and its windows.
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

// A mandatory field of a record, in the order the save checks them, and what the warning given
// when it is empty asks for.
struct Mandatory {
    const char *row;
    const char *field;
    const char16_t *asked;
};

inline constexpr Mandatory kTraineeMandatory[] = {
    {"name", "Studente", u"cognome e nome del frequentatore."},
    {"sex", "Sesso", u"il sesso del frequentatore (M o F)."},
    {"course", "Corso", u"il corso frequentato."},
    {"class", "Classe", u"la classe frequentata."},
    {"start", "Inizio", u"la data di inizio corso."},
    {"end", "Fine", u"la data di fine corso."},
};

inline constexpr Mandatory kTestMandatory[] = {
    {"date", "Data", u"la data di somministrazione della prova."},
    {"kind", "Prova", u"la tipologia di prova somministrata."},
    {"teacher", "Docente", u"il nome del docente che ha somministrato la prova."},
    {"room", "Aula", u"l'aula in cui è stata somministrata la prova."},
    {"result", "Esito", u"l'esito conseguito dal frequentatore nella prova."},
};

// Columns "filled" (how many fields before it are filled), "field" (the first empty one) and
// "message" (its warning); a row a field.
inline void addMandatoryRows(std::span<const Mandatory> fields)
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString start = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    int filled = 0;
    for (const Mandatory &m : fields)
        QTest::newRow(m.row) << filled++ << QString::fromLatin1(m.field) << start + QString::fromUtf16(m.asked);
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
