#include "tests/support/WindowFixture.h"

#include "assets/ProgramArt.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

void ContextFixture::start()
{
    static const bool loaded = (loadProgramArt(), true);
    Q_UNUSED(loaded);
    folder = std::make_unique<TempProgramFolder>();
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
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            edit->insert(QString(c));
    }
}

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void clickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void doubleClickRow(QListWidget *list, int row)
{
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void recordNextModal(FakePrompter &prompter, OpenedWindow &opened)
{
    prompter.modalHandlers.enqueue([&opened](QDialog &dialog) {
        opened.name = dialog.objectName();
        if (auto *memory = dialog.findChild<QLabel *>(QStringLiteral("lblMemory")))
            opened.tag = memory->text();
        return int(QDialog::Rejected);
    });
}
