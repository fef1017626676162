#include "core/HelpTexts.h"
#include "core/PasswordFile.h"
#include "core/ProfileString.h"
#include "core/Text.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// What the build stages beside the executable: the first-access password file and the user guide.
class TestStagedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passwordFileOpensWithTheFirstAccessKeyword();
    void guideIsAnA4DocumentOfSeveralPages();
    void guideCoverAndContentsNameTheTopics();
    void guideHoldsEveryHelpParagraph_data();
    void guideHoldsEveryHelpParagraph();

private:
    QString m_stage;
    QString m_fullText;
    QString m_bodyText;
};

namespace {

// The staged program folder, build/stage, seen from build/tests/core.
QString stageFolder()
{
    return QDir(QCoreApplication::applicationDirPath() + u"/../../stage"_s).absolutePath() + u'/';
}

// The standard output of a poppler tool, or a null text when it cannot be run.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext joins a word broken at a hyphen across lines ("e-" "mail" -> "email"); comparing
// without blanks and hyphens keeps the test about the words, not about where lines break.
QString squeezed(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace() && c != u'-')
            out += c;
    }
    return out;
}

} // namespace

void TestStagedFiles::initTestCase()
{
    m_stage = stageFolder();
    QVERIFY2(QFileInfo(m_stage).isDir(), qPrintable(m_stage));

    const QString guide = m_stage + u"Guida.pdf"_s;
    QVERIFY2(QFileInfo::exists(guide), qPrintable(guide));
    m_fullText = run(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, guide, u"-"_s});
    QVERIFY2(!m_fullText.isNull(), "pdftotext (poppler-utils) could not read the guide");
    // Only the running text: header and footer lie in the outer 20 mm of each A4 page (points).
    m_bodyText = run(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, u"-x"_s, u"0"_s, u"-y"_s, u"57"_s,
                                      u"-W"_s, u"596"_s, u"-H"_s, u"728"_s, guide, u"-"_s});
    QVERIFY(!m_bodyText.isNull());
}

void TestStagedFiles::passwordFileOpensWithTheFirstAccessKeyword()
{
    TempProgramFolder folder;
    QVERIFY(QFile::copy(m_stage + PasswordFile::fileName(), folder.file(PasswordFile::fileName())));

    const QString digits = ProfileString::read(PasswordFile::path(), u"Accesso"_s, u"Valore"_s);
    QVERIFY2(QRegularExpression(u"^[0-9A-F]{28}$"_s).match(digits).hasMatch(), qPrintable(digits));
    QCOMPARE(PasswordFile::readStored(), u"POMODOROBIANCO"_s);
    QCOMPARE(Text::normalized(u" pomodorobianco "_s), PasswordFile::readStored());
}

void TestStagedFiles::guideIsAnA4DocumentOfSeveralPages()
{
    const QString info = run(u"pdfinfo"_s, {m_stage + u"Guida.pdf"_s});
    QVERIFY2(!info.isNull(), "pdfinfo (poppler-utils) could not read the guide");

    const QRegularExpressionMatch pages = QRegularExpression(u"^Pages:\\s+(\\d+)$"_s,
                                                             QRegularExpression::MultilineOption).match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    // A cover, the contents and at least one page per topic.
    QVERIFY2(pages.captured(1).toInt() >= 2 + HelpTexts::all().size(), qPrintable(info));
    QVERIFY2(info.contains(u"(A4)"_s), qPrintable(info));
}

void TestStagedFiles::guideCoverAndContentsNameTheTopics()
{
    QVERIFY(m_fullText.contains(u"Lievitora"_s));
    QVERIFY(m_fullText.contains(u"Guida all'utilizzo del software"_s));
    for (const HelpTopic &topic : HelpTexts::all()) {
        // Once in the contents, once as the chapter heading, and in the header of its pages.
        QVERIFY2(m_fullText.count(topic.title) >= 3, qPrintable(topic.title));
    }
}

void TestStagedFiles::guideHoldsEveryHelpParagraph_data()
{
    QTest::addColumn<QString>("paragraph");

    for (const HelpTopic &topic : HelpTexts::all()) {
        for (qsizetype i = 0; i < topic.paragraphs.size(); ++i)
            QTest::addRow("%s %d", qPrintable(topic.title), int(i + 1)) << topic.paragraphs[i];
    }
}

void TestStagedFiles::guideHoldsEveryHelpParagraph()
{
    QFETCH(QString, paragraph);

    // Also fails when the guide was not rebuilt after a change of the help texts.
    QVERIFY2(squeezed(m_bodyText).contains(squeezed(paragraph)), qPrintable(paragraph));
}

QTEST_MAIN(TestStagedFiles)
#include "tst_staged_files.moc"
