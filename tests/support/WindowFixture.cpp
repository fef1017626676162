/*
 * Implements the shared window-test helpers: per-test setup of the context pieces, showing a
 * window active, typing, and reading or clicking the rows of any item view. Rows are addressed as
 * column 0 of the view's model and turned into viewport points with visualRect, so list widgets
 * and list views behave alike.
 */
#include "tests/support/WindowFixture.h"

#include "assets/ProgramArt.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QItemSelectionModel>

void ContextFixture::start()
{
    // What the program's main does once before the first window: its pictures and its formats.
    static const bool loaded = (loadProgramArt(), Formats::applyToProcess(), true);
    Q_UNUSED(loaded);
    folder = std::make_unique<TempProgramFolder>();
    // A fresh FakePrompter drops the handlers and recorded calls left by the previous test.
    prompter = FakePrompter();
    // The pointer stays off every window: a window shown under it would get hover and enter events
    // (and change its hint line) by chance.
    QCursor::setPos(-100, -100);
}

void showAndActivate(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void type(QLineEdit *edit, const QString &text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    for (QChar c : text) {
        // ASCII goes through keyClick via toLatin1; a character such as 'è' is inserted into the
        // edit directly, with no key events.
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            edit->insert(QString(c));
    }
}

QStringList itemTexts(const QAbstractItemView *list)
{
    QStringList texts;
    for (int row = 0; row < rowCount(list); ++row)
        texts << rowText(list, row);
    return texts;
}

int rowCount(const QAbstractItemView *list)
{
    return list->model()->rowCount();
}

QString rowText(const QAbstractItemView *list, int row)
{
    return list->model()->index(row, 0).data().toString();
}

int currentRow(const QAbstractItemView *list)
{
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool rowSelected(const QAbstractItemView *list, int row)
{
    return list->selectionModel()->isSelected(list->model()->index(row, 0));
}

void clickRow(QAbstractItemView *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

void doubleClickRow(QAbstractItemView *list, int row)
{
    const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
    // The plain click comes first, as the first press of a user's double click would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void doubleClickBelowTheLastRow(QAbstractItemView *list, CallSite where)
{
    const int rows = rowCount(list);
    // The point is ten pixels under the last row's bottom edge, e.g. a bottom of 59 gives y = 69;
    // with no rows it is y = 10.
    const int lastBottom = rows > 0 ? list->visualRect(list->model()->index(rows - 1, 0)).bottom() : 0;
    const QPoint below(10, lastBottom + 10);
    // The point must lie inside the viewport and hit no row; otherwise the test fails at the
    // caller's line instead of clicking something else.
    if (!list->viewport()->rect().contains(below) || list->indexAt(below).isValid()) {
        failTest(QStringLiteral("no empty space under the last of %1 rows").arg(rows), where);
        return;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
}

void recordNextModal(FakePrompter &prompter, OpenedWindow &opened)
{
    // `opened` is captured by reference, so it must outlive the prompter's run of the dialog; the
    // dialog is only read, then rejected.
    prompter.modalHandlers.enqueue([&opened](QDialog &dialog) {
        opened.name = dialog.objectName();
        if (auto *memory = dialog.findChild<QLabel *>(QStringLiteral("lblMemory")))
            opened.tag = memory->text();
        return int(QDialog::Rejected);
    });
}
