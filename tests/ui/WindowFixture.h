#pragma once

// What the tests of the secondary windows share: a fresh program folder for each test, the fake
// prompter, a fixed clock, the window under test shown and active, and clicks on list lines.

#include "Context.h"
#include "FakePrompter.h"
#include "Formats.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <memory>

// 07/03/2026 09:05:07
class FixedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 7)); }
};

template<class Window>
class WindowFixture
{
protected:
    std::unique_ptr<TempProgramFolder> folder;
    FakePrompter prompter;
    FixedClock clock;
    Context context{prompter, clock};
    std::unique_ptr<Window> window;

    // Call from the test class's init() and cleanup().
    void start()
    {
        folder = std::make_unique<TempProgramFolder>();
        prompter = FakePrompter();
    }
    void finish()
    {
        window.reset();
        folder.reset();
    }

    // A fresh window, given what its caller gives it before showing it, shown and active.
    void showWindow(const std::function<void(Window &)> &setUp)
    {
        window = std::make_unique<Window>(context, nullptr);
        setUp(*window);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

inline QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline void clickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

inline void doubleClickRow(QListWidget *list, int row)
{
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}
