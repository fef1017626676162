#pragma once

// Course files for the lesson list and export tests, written straight to disk as the lesson
// workspace stores them.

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

} // namespace LessonFixtures
