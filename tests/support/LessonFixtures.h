#pragma once

#include "courses/LessonArchive.h"

#include <QFile>
#include <QString>
#include <QtTest>

using namespace Qt::StringLiterals;

// Lessons and course files for the tests of the lesson archive and its windows.
namespace LessonFixtures {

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
