/*
 * Runs LibreOffice Calc headless on a file and reads back, as rows of cell texts, the CSV it
 * saves. read builds the command line, runs soffice with a throwaway profile under an Italian
 * locale, and waits for it. It then hands the converted file's text to parse, with ';' as the
 * separator. Every failure reports through failTest at the caller's line and returns an empty
 * list, so the caller sees no rows. parse is a single pass over the characters that tracks whether
 * it is inside quotes.
 */
#include "tests/support/CalcTable.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace CalcTable {
namespace {

// Upper limit for one conversion. Past it, the process is killed and the test fails.
constexpr int kCalcTimeLimitMs = 180'000;
constexpr int kItalian = 1040; // the language code Calc's filter options take

} // namespace

QList<QStringList> read(const QString &file, CallSite where)
{
    // findExecutable searches PATH, and an empty result means soffice is not there.
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty()) {
        failTest(u"soffice (LibreOffice Calc) is missing: run scripts/install-deps.sh"_s, where);
        return {};
    }
    // A profile of its own, so the run neither needs nor touches a user's LibreOffice.
    QTemporaryDir work;
    // QTemporaryDir removes itself with its contents when `work` goes out of scope. The profile
    // and the output are therefore discarded on every return path.
    if (!work.isValid()) {
        failTest(u"no temporary folder for LibreOffice"_s, where);
        return {};
    }
    QStringList arguments{u"-env:UserInstallation="_s + QUrl::fromLocalFile(work.filePath(u"profile"_s)).toString(),
                          u"--headless"_s, u"--norestore"_s};
    // Only ".csv" inputs get an import filter, with the same options as the export plus the
    // language code. Other files are left to Calc's own detection.
    if (file.endsWith(u".csv"_s, Qt::CaseInsensitive))
        arguments << u"--infilter=CSV:59,34,76,1,,%1"_s.arg(kItalian);
    // Separator ";", quote, UTF-8, and (by default) every cell saved as shown.
    arguments << u"--convert-to"_s << u"csv:Text - txt - csv (StarCalc):59,34,76,1"_s
              << u"--outdir"_s << work.filePath(u"out"_s) << file;

    QProcess calc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables are set because LC_ALL outranks LANG. A caller's own LC_ALL would otherwise
    // decide the locale.
    environment.insert(u"LANG"_s, u"it_IT.UTF-8"_s);
    environment.insert(u"LC_ALL"_s, u"it_IT.UTF-8"_s);
    calc.setProcessEnvironment(environment);
    // Merged channels let readAll collect stderr too, for the failure message.
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(soffice, arguments);
    if (!calc.waitForStarted()) {
        failTest(u"soffice did not start"_s, where);
        return {};
    }
    if (!calc.waitForFinished(kCalcTimeLimitMs)) {
        calc.kill();
        calc.waitForFinished();
        failTest(u"soffice did not finish in time"_s, where);
        return {};
    }
    const QString output = QString::fromLocal8Bit(calc.readAll());
    // The output is named after the input's complete base name, so "a.b.xlsx" is read from
    // "out/a.b.csv".
    QFile csv(work.filePath(u"out/"_s + QFileInfo(file).completeBaseName() + u".csv"_s));
    // A zero exit code is not enough: the converted file must also open.
    if (calc.exitStatus() != QProcess::NormalExit || calc.exitCode() != 0 || !csv.open(QIODevice::ReadOnly)) {
        failTest(u"soffice could not convert "_s + file + u": "_s + output, where);
        return {};
    }
    return parse(QString::fromUtf8(csv.readAll()), u';');
}

// Example: `a;"b;""c"""` followed by CR LF gives one row, ["a", `b;"c"`].
QList<QStringList> parse(const QString &text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote, and the second quote is
            // skipped.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one break, and a lone CR also ends a row.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // A last row without a final line break is still kept. Text ending in a break adds no empty
    // row, and empty text gives no rows.
    if (!field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

} // namespace CalcTable
