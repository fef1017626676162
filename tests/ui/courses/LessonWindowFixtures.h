#pragma once

// What the lesson list window tests share: a course file in the test's program folder, and what a
// window hands back to the lesson workspace.

#include "courses/LessonRecord.h"
#include "reports/PreparedReport.h"
#include "tests/courses/LessonFixtures.h"

#include <QList>
#include <QObject>
#include <QtTest>

// The lessons a window handed back, in order, as the workspace receives them.
struct ChosenLessons {
    QList<qint64> numbers;
    QList<Lesson> lessons;

    template<class Window>
    void listenTo(Window &window)
    {
        QObject::connect(&window, &Window::lessonChosen, &window, [this](qint64 number, const Lesson &lesson) {
            numbers << number;
            lessons << lesson;
        });
    }
};

// The title and the lines of a printed result list.
struct PrintedList {
    QString reportName;
    QString title;
    QStringList lines;

    void read(const Report::Document &document)
    {
        const auto *report = dynamic_cast<const Report::PreparedReport *>(&document);
        QVERIFY(report);
        reportName = report->name();
        for (int page = 0; page < report->pageCount(); ++page) {
            for (const Report::Object *o : report->find(page, u"txtTitolo"))
                title = o->joinedText();
            for (const Report::Object *o : report->find(page, u"txtRiepilogo"))
                lines << o->lines;
        }
    }
};
