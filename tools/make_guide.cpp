// Writes the user guide, Guida.pdf, from the help texts the program shows on screen.
#include "core/HelpTexts.h"
#include "tools/GuideWriter.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make_guide <output.pdf>\n";
        return 2;
    }
    const QStringList families = QFontDatabase::families();
    if (!families.contains(u"Liberation Sans"_s) && !families.contains(u"DejaVu Sans"_s))
        err << "make_guide: warning: neither Liberation Sans nor DejaVu Sans is installed"
               " (scripts/install-deps.sh installs them)\n";

    // Written aside and renamed at the end, so a failed run never leaves half a guide behind.
    QSaveFile file(args.at(1));
    if (!file.open(QIODevice::WriteOnly) || !Guide::write(HelpTexts::all(), &file) || !file.commit()) {
        err << "make_guide: cannot write " << args.at(1) << ": " << file.errorString() << '\n';
        return 1;
    }
    return 0;
}
