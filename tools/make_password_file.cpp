// Writes the first-access password file into a program folder, with the same routines the program
// uses to read it back at login.
#include "core/PasswordFile.h"
#include "core/ProgramFolder.h"
#include "core/Text.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make_password_file <program folder>\n";
        return 2;
    }

    const QString firstAccess = u"POMODOROBIANCO"_s;
    // The file belongs beside the staged program, not beside this tool.
    ProgramFolder::overrideForTesting(args.at(1));
    try {
        PasswordFile::store(firstAccess);
        if (PasswordFile::readStored() != Text::normalized(firstAccess)) {
            err << "make_password_file: " << PasswordFile::path() << " does not read back\n";
            return 1;
        }
    } catch (const PasswordFile::Error &e) {
        err << "make_password_file: " << PasswordFile::path() << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
