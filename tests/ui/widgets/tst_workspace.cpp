// The show rule every workspace follows: opened from the start screen it starts as its layout
// says; minimised and restored from the task bar it keeps what the user typed.
#include "core/ProgramFolder.h"
#include "tests/support/WindowFixture.h"
#include "ui/certificates/Attestati.h"
#include "ui/courses/Corsi.h"
#include "ui/students/Studenti.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A workspace as the start screen opens it, and the control that holds what the user changed.
struct Opened {
    std::unique_ptr<Workspace> window;
    std::function<QString()> shown;          // the control's text now
    std::function<void(const QString &)> typeIn;
};

Opened students(Context &context)
{
    auto window = std::make_unique<Studenti>(context);
    QLineEdit *name = window->edit("Studente"_L1);
    return {std::move(window), [name] { return name->text(); }, [name](const QString &text) { type(name, text); }};
}

Opened courses(Context &context)
{
    auto window = std::make_unique<Corsi>(context);
    window->openCourse({ProgramFolder::path() + u"Corso Base.gcp"_s, u"Corso Base"_s});
    QLineEdit *kind = window->edit(LessonRecord::Tipo);
    return {std::move(window), [kind] { return kind->text(); }, [kind](const QString &text) { type(kind, text); }};
}

// The certificate's texts come from its data-entry dialog, which writes them into the labels.
Opened certificates(Context &context)
{
    auto window = std::make_unique<Attestati>(context);
    QLabel *holder = window->label("NomeIntestatario"_L1);
    return {std::move(window), [holder] { return holder->text(); },
            [holder](const QString &text) { holder->setText(text); }};
}

} // namespace

Q_DECLARE_METATYPE(std::function<Opened(Context &)>)

class TestWorkspace : public QObject, private ContextFixture
{
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { finish(); }

    void showRule_data()
    {
        QTest::addColumn<std::function<Opened(Context &)>>("open");
        QTest::addColumn<QString>("fresh"); // what the control shows on every opening
        QTest::newRow("students") << std::function<Opened(Context &)>(students) << QString();
        QTest::newRow("courses") << std::function<Opened(Context &)>(courses) << QString();
        QTest::newRow("certificates") << std::function<Opened(Context &)>(certificates)
                                      << u"Nome intestatario attestato"_s;
    }

    void showRule()
    {
        QFETCH(std::function<Opened(Context &)>, open);
        QFETCH(QString, fresh);
        Opened opened = open(context);
        Workspace &window = *opened.window;
        window.setWindowState(Qt::WindowMaximized);
        showAndActivate(window);
        QCOMPARE(opened.shown(), fresh);

        opened.typeIn(u"Scritto a mano"_s);
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(window.isMinimized());
        window.setWindowState(Qt::WindowMaximized);
        QVERIFY(!window.isMinimized());
        QCOMPARE(opened.shown(), u"Scritto a mano"_s);
        QVERIFY(prompter.calls.isEmpty());

        // Left for the start screen and opened again: as on the first opening.
        window.close();
        showAndActivate(window);
        QCOMPARE(opened.shown(), fresh);
    }
};

QTEST_MAIN(TestWorkspace)
#include "tst_workspace.moc"
