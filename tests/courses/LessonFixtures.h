#pragma once

// Lessons and course files for the tests of the lesson archive, lists, export and windows, written
// straight to disk or through the workspace's save.

#include "courses/LessonArchive.h"
#include "courses/LessonRecord.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QtTest>

#include <initializer_list>

namespace LessonFixtures {

using namespace Qt::StringLiterals;

// A lesson from its ten texts in record order (type, date, start, end, instructor, participants,
// total, location, notes, confirmed).
inline Lesson lesson(std::initializer_list<QString> texts)
{
    Lesson l;
    size_t i = 0;
    for (const QString &text : texts)
        l.texts[i++] = text;
    return l;
}

// Writes the course file; a test that cannot make its course fails.
inline void writeCourse(const QString &path, const QList<Lesson> &lessons)
{
    QByteArray bytes;
    for (const Lesson &l : lessons)
        bytes += l.toBytes();
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A complete lesson of the given type, not confirmed, with two participants.
inline Lesson lesson(const QString &type, const QString &date = u"10/03/2026"_s)
{
    Lesson l;
    l[LessonRecord::Tipo] = type;
    l[LessonRecord::Data] = date;
    l[LessonRecord::OraInizio] = u"09:00"_s;
    l[LessonRecord::OraFine] = u"12:30"_s;
    l[LessonRecord::Istruttore] = u"Esposito Gennaro"_s;
    l[LessonRecord::Partecipanti] = u"Rossi Mario (cel. 333 1234567)\r\nBianchi Anna (cel. )"_s;
    l[LessonRecord::Totale] = u"2"_s;
    l[LessonRecord::Location] = u"Laboratorio"_s;
    l[LessonRecord::Note] = u"  portare il grembiule  "_s;
    l[LessonRecord::Confermata] = LessonRecord::confirmedText(false);
    return l;
}

// Appends lessons "Lezione 1" ... "Lezione n" through the workspace's save.
inline void fill(const QString &courseFile, int n)
{
    for (int i = 1; i <= n; ++i)
        QVERIFY(!LessonArchive::save(courseFile, u""_s, lesson(u"Lezione "_s + QString::number(i))).failed);
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace LessonFixtures
