// The export opened in a real spreadsheet program: LibreOffice Calc, headless, turns the file into
// CSV, which must be a table of 1 + n rows holding every cell as it was typed. A machine without
// soffice fails this test: scripts/install-deps.sh installs it.
#include "courses/LessonExport.h"
#include "tests/courses/LessonFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace Qt::StringLiterals;
using LessonFixtures::lesson;

namespace {

constexpr int kCalcTimeLimitMs = 180'000;

// RFC 4180 CSV: fields separated by commas, quoted fields may hold commas, doubled quotes and
// line breaks.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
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
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\n' || c == u'\r') {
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
    if (!field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

QList<Lesson> typedLessons()
{
    return {
        lesson({u"a<b"_s, u"03/02/2026"_s, u"09:00"_s, u"12:30"_s, u"Gennaro Esposito"_s, QString(), u"12"_s,
                u"Aula <1> & laboratorio"_s, u"x</td><td>y"_s, u"Sì"_s}),
        lesson({u"Forno a legna"_s, u"10/02/2026"_s, u"14:00"_s, u"18:00"_s, u"Lucía Pérez"_s, QString(), u"0"_s,
                u"Sala più grande"_s, u"&amp;"_s, u"No"_s}),
        lesson({u"Pizza in pala, «romana»"_s, u"17/02/2026"_s, u"0:00"_s, u"00:00"_s, u"Müller è già qui"_s,
                QString(), u"3"_s, u"Città"_s, u"Portare: farina > 00; \"grembiule\""_s, u"No"_s}),
        lesson({u"Cottura"_s, u"24/02/2026"_s, u"08:30"_s, u"10:00"_s, u"Ñoño Çelik"_s, QString(), u"5"_s,
                u"Esterno"_s, u"€ 15,50 a testa"_s, u"Sì"_s}),
    };
}

} // namespace

class TestLessonExportCalc : public QObject
{
    Q_OBJECT

private slots:
    void calcReadsOneRowPerLessonWithEveryCellAsTyped()
    {
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        QVERIFY2(!soffice.isEmpty(), "soffice (LibreOffice Calc) is missing: run scripts/install-deps.sh");

        TempProgramFolder folder;
        const QList<Lesson> lessons = typedLessons();
        const QString course = folder.file(u"Corso.gcp"_s);
        LessonFixtures::writeCourse(course, lessons);
        QVERIFY(LessonExport::writeFile(LessonExport::filePath(), LessonExport::readRows(course)));

        // A profile of its own, so the run neither needs nor touches a user's LibreOffice.
        QTemporaryDir profile;
        QVERIFY(profile.isValid());
        const QString outDir = folder.file(u"csv"_s);
        QProcess calc;
        calc.setProcessChannelMode(QProcess::MergedChannels);
        calc.start(soffice, {u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile.path()).toString(),
                             u"--headless"_s, u"--norestore"_s,
                             u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):44,34,76,1"_s,
                             u"--outdir"_s, outDir, LessonExport::filePath()});
        QVERIFY2(calc.waitForStarted(), "soffice did not start");
        if (!calc.waitForFinished(kCalcTimeLimitMs)) {
            calc.kill();
            calc.waitForFinished();
            QFAIL("soffice did not finish in time");
        }
        QVERIFY2(calc.exitStatus() == QProcess::NormalExit && calc.exitCode() == 0,
                 calc.readAll().constData());

        QFile csv(outDir + u"/Archivio_Lezioni_Corso.csv"_s);
        QVERIFY2(csv.open(QIODevice::ReadOnly), calc.readAll().constData());
        const QList<QStringList> table = parseCsv(QString::fromUtf8(csv.readAll()));

        QCOMPARE(table.size(), 1 + lessons.size());
        QCOMPARE(table[0], (QStringList{u"Tipo lezione"_s, u"Data lezione"_s, u"Ora inizio"_s, u"Ora fine"_s,
                                        u"Istruttore"_s, u"Totale presenti"_s, u"Location"_s, u"Note"_s,
                                        u"Confermata"_s}));
        for (qsizetype r = 0; r < lessons.size(); ++r) {
            QStringList typed;
            for (int c = 1; c < LessonExport::kColumnCount; ++c)
                typed << lessons[r].texts[size_t(LessonExport::kColumns[c].field)];
            QCOMPARE(table[r + 1], typed);
        }
    }
};

QTEST_MAIN(TestLessonExportCalc)
#include "tst_lesson_export_calc.moc"
