#pragma once

// What the window tests share: a fresh program folder for each test, the fake prompter, a fixed
// clock and the context made of them; windows built with that context, shown and active; controls
// found by name; typing as a keyboard does; clicks on list lines.

#include "core/Formats.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/HelperFailure.h"
#include "tests/support/TempProgramFolder.h"
#include "ui/Context.h"

#include <QAnyStringView>
#include <QTest>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class QLineEdit;
class QAbstractItemView;
class QWidget;

// 07/03/2026 09:05:07
class FixedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 7)); }
};

// A window of type W for `context`, built with what its caller hands it after the context; when its
// constructor then takes a parent, it has none.
template<class W, class... Args>
std::unique_ptr<W> makeWindow(Context &context, Args &&...args)
{
    if constexpr (std::is_constructible_v<W, Context &, Args..., QWidget *>)
        return std::make_unique<W>(context, std::forward<Args>(args)..., static_cast<QWidget *>(nullptr));
    else
        return std::make_unique<W>(context, std::forward<Args>(args)...);
}

// Shows a window and makes it the active one, as the user's click on it would.
void showAndActivate(QWidget &window);

// The child of `parent` with that object name. A missing one fails the test with its name and
// stops it there, so that no test goes on with a null control.
template<class W>
W *control(const QObject &parent, QAnyStringView name, CallSite where = LIEVITORA_CALL_SITE)
{
    auto *found = parent.findChild<W *>(name.toString());
    if (!found)
        abortTest(QStringLiteral("no %1 named %2").arg(QLatin1StringView(W::staticMetaObject.className()), name.toString()),
                  where);
    return found;
}

// Types into an edit of a shown window: ASCII characters as key presses, other letters inserted as
// a keyboard that has them would (QTest presses ASCII keys only).
void type(QLineEdit *edit, const QString &text);

// A list's rows as its model holds them (a QListWidget's or a list view's alike).
QStringList itemTexts(const QAbstractItemView *list);
int rowCount(const QAbstractItemView *list);
QString rowText(const QAbstractItemView *list, int row);
int currentRow(const QAbstractItemView *list); // -1 when there is no current row
bool rowSelected(const QAbstractItemView *list, int row);

// The next modal window the prompter is asked to run: its object name and the text of its caller
// tag lblMemory (empty when it has none). The window is closed at once, rejected.
struct OpenedWindow {
    QString name;
    QString tag;
};
void recordNextModal(FakePrompter &prompter, OpenedWindow &opened);
void clickRow(QAbstractItemView *list, int row);
void doubleClickRow(QAbstractItemView *list, int row);
// A double click on the list's empty space under its last row; the test fails when the list has
// no such space.
void doubleClickBelowTheLastRow(QAbstractItemView *list, CallSite where = LIEVITORA_CALL_SITE);

// The program folder, the prompter, the clock and the context; with the program's pictures loaded
// and the mouse pointer away from every window.
class ContextFixture
{
protected:
    std::unique_ptr<TempProgramFolder> folder;
    FakePrompter prompter;
    FixedClock clock;
    Context context{prompter, clock};

    // From the test class's init(): a fresh folder and a prompter that has seen nothing.
    void start();
    // From its cleanup(), once the windows the test holds are gone.
    void finish() { folder.reset(); }

    // Any window (or the program) for this test's context; see makeWindow.
    template<class W, class... Args>
    std::unique_ptr<W> make(Args &&...args)
    {
        return makeWindow<W>(context, std::forward<Args>(args)...);
    }
};

// The same with one window under test.
template<class Window>
class WindowFixture : public ContextFixture
{
protected:
    std::unique_ptr<Window> window;

    void finish()
    {
        window.reset();
        ContextFixture::finish();
    }

    // A fresh window under test, built with what its constructor takes after the context.
    template<class... Args>
    Window &build(Args &&...args)
    {
        window = make<Window>(std::forward<Args>(args)...);
        return *window;
    }

    // A fresh window, given what its caller gives it before showing it, shown and active.
    void showWindow(const std::function<void(Window &)> &setUp)
    {
        build();
        setUp(*window);
        showAndActivate(*window);
    }
};
