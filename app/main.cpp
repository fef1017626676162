/*
 * Starts the program. It loads the artwork, sets the application name, version and icon, applies
 * the process-wide formats and installs Qt's Italian translations. It then builds the prompter,
 * clock and camera into a Context and hands it to Program. The event loop runs until Program emits
 * quitRequested.
 */
#include "assets/ProgramArt.h"
#include "core/Formats.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/shell/Program.h"
#include "ui/students/SystemCameraSource.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>

#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    loadProgramArt();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lievitora"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/common/app.svg")));
    // Hidden windows stay alive; the program ends only through its own exits.
    QApplication::setQuitOnLastWindowClosed(false);
    Formats::applyToProcess();
    // Qt's own dialogs (print, file, message box buttons) speak Italian like the rest.
    QTranslator qtTranslations;
    // The translator is a local of main, so it stays installed for the whole of app.exec(). If
    // loading fails, Qt's dialogs keep their untranslated texts.
    if (qtTranslations.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    QtPrompter prompter;
    Clock clock;
    SystemCameraSource camera;
    // prompter, clock and camera are declared before context and program, so C++ destroys them
    // after both.
    Context context{prompter, clock, &camera};
    Program program(context);
    // Queued, so a quit asked for while start() runs is delivered by the event loop once exec()
    // begins, and not lost before it.
    QObject::connect(&program, &Program::quitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    return app.exec();
}
