/*
 * Checks the help content served by HelpTexts: each topic's title and paragraph count, that
 * paragraphs are single clean lines, that text() joins them with a CRLF blank line, that given
 * button names appear in given paragraphs, and that all() starts with the general and students
 * topics and holds no repeated title. The data functions that need one row per topic share
 * addTopicRows(), so those slots cover the same three topics.
 */
#include "core/HelpTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Needed so HelpTopic can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(HelpTopic)

class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    void topicHasItsTitleAndParagraphs_data();
    void topicHasItsTitleAndParagraphs();
    void paragraphsAreCleanText_data();
    void paragraphsAreCleanText();
    void textJoinsParagraphsWithAnEmptyLine_data();
    void textJoinsParagraphsWithAnEmptyLine();
    void paragraphNamesTheButtonsAsShown_data();
    void paragraphNamesTheButtonsAsShown();
    void firstAccessParagraphGivesTheKeyword();
    void guideListsTheTopicsInOrder();
};

namespace {

// Lists only these three topics, even when HelpTexts::all() returns more.
void addTopicRows()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::newRow("general") << HelpTexts::general();
    QTest::newRow("students") << HelpTexts::students();
    QTest::newRow("certificates") << HelpTexts::certificates();
}

} // namespace

void TestHelpTexts::topicHasItsTitleAndParagraphs_data()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("paragraphs");

    // These counts pin the paragraph numbering: adding or removing a paragraph shifts the numbers
    // in the mentions table and the fixed index in firstAccessParagraphGivesTheKeyword.
    QTest::newRow("general") << HelpTexts::general() << u"Uno sguardo a Lievitora"_s << 41;
    QTest::newRow("students") << HelpTexts::students() << u"App Archivio Iscritti"_s << 11;
    QTest::newRow("certificates") << HelpTexts::certificates() << u"App Stampa Attestati"_s << 8;
}

void TestHelpTexts::topicHasItsTitleAndParagraphs()
{
    QFETCH(HelpTopic, topic);
    QFETCH(QString, title);
    QFETCH(int, paragraphs);

    QCOMPARE(topic.title, title);
    QCOMPARE(topic.paragraphs.size(), paragraphs);
}

void TestHelpTexts::paragraphsAreCleanText_data()
{
    addTopicRows();
}

void TestHelpTexts::paragraphsAreCleanText()
{
    QFETCH(HelpTopic, topic);

    for (qsizetype i = 0; i < topic.paragraphs.size(); ++i) {
        const QString &p = topic.paragraphs[i];
        // The failure label counts from 1, matching the numbering used in the mentions table.
        const QByteArray where = "paragraph " + QByteArray::number(i + 1);
        QVERIFY2(!p.isEmpty(), where);
        // Equality with the trimmed copy rejects leading or trailing whitespace.
        QVERIFY2(p.trimmed() == p, where);
        // A line break inside a paragraph would read as a paragraph break in the help window.
        QVERIFY2(!p.contains(u'\r') && !p.contains(u'\n') && !p.contains(u'\t'), where);
        // Rejects doubled spaces inside a paragraph.
        QVERIFY2(!p.contains(u"  "_s), where);
        // Accented letters arrive as themselves, not as UTF-8 bytes read one by one.
        QVERIFY2(!p.contains(u'\u00C3') && !p.contains(u'\uFFFD'), where);
    }
}

void TestHelpTexts::textJoinsParagraphsWithAnEmptyLine_data()
{
    addTopicRows();
}

void TestHelpTexts::textJoinsParagraphsWithAnEmptyLine()
{
    QFETCH(HelpTopic, topic);

    const QString text = topic.text();
    // Splitting on the separator must give back exactly the list, which also fails if text() adds
    // a leading or trailing separator.
    QCOMPARE(text.split(u"\r\n\r\n"_s), topic.paragraphs);
    // Example: three paragraphs need two separators, each holding two CRLFs, so four in all.
    QCOMPARE(text.count(u"\r\n"_s), 2 * (topic.paragraphs.size() - 1));
    QVERIFY(!text.endsWith(u'\n'));
}

void TestHelpTexts::paragraphNamesTheButtonsAsShown_data()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<int>("paragraph"); // counted from 1, as in the help window
    QTest::addColumn<QString>("name");

    // Function pointers let the table name a topic, and each row builds its topic by calling it.
    const auto general = &HelpTexts::general;
    const auto students = &HelpTexts::students;
    const struct {
        HelpTopic (*topic)();
        int paragraph;
        const char16_t *name;
    } mentions[] = {
        {general, 1, u"Lievitora \u00E8"},
        {general, 4, u"Nuovo"}, {general, 4, u"Salva"},
        {general, 5, u"Duplica"},
        {general, 6, u"Accendi webcam"}, {general, 6, u"Cattura foto"}, {general, 6, u"Importa foto in scheda"},
        {general, 7, u"Carica"},
        {general, 8, u"Slide Show"},
        {general, 10, u"Allega file"}, {general, 10, u"Apri"},
        {general, 11, u"Prove sostenute"}, {general, 11, u"Stampa riepilogo"},
        {general, 14, u"Backup e ripristino"},
        {general, 15, u"Backup e ripristino"}, {general, 15, u"Crea backup"}, {general, 15, u"Ripristina backup"},
        {general, 15, u"password"}, {general, 15, u"non contiene"},
        {general, 16, u"Crea nuovo corso"},
        {general, 17, u"GCP"},
        {general, 18, u"Applica e chiudi"}, {general, 18, u"Apri corso esistente"}, {general, 18, u"Apri archivio"},
        {general, 21, u"Nuovo"}, {general, 21, u"Salva"},
        {general, 24, u"Duplica"},
        {general, 27, u"Confermata"},
        {general, 29, u"Excel"},
        {general, 31, u"Nuovo"}, {general, 31, u"Applica e chiudi"}, {general, 31, u"Salva"}, {general, 31, u"Bordo"},
        {general, 33, u"Logo"}, {general, 33, u"Salva"},
        {general, 34, u"Testo"},
        {general, 35, u"Nuovo"},
        {general, 36, u"Trova"},
        {general, 37, u"Stampa"},
        {general, 39, u"USB"}, {general, 39, u"Backup e ripristino"},
        {students, 3, u"Nuovo"}, {students, 3, u"Salva"},
        {students, 4, u"Duplica"},
        {students, 5, u"Accendi webcam"}, {students, 5, u"Cattura foto"}, {students, 5, u"Importa foto in scheda"},
        {students, 6, u"Carica"},
        {students, 7, u"Slide Show"},
        {students, 9, u"Allega file"}, {students, 9, u"Apri"},
        {students, 10, u"Prove sostenute"}, {students, 10, u"Stampa riepilogo"},
    };
    // The row name joins title, paragraph and button name, so a name such as "Nuovo" that appears
    // in several paragraphs still gets a separate row each time.
    for (const auto &mention : mentions) {
        const HelpTopic topic = mention.topic();
        const QString name = QString::fromUtf16(mention.name);
        QTest::addRow("%s %d %s", qPrintable(topic.title), mention.paragraph, qPrintable(name))
            << topic << mention.paragraph << name;
    }
}

void TestHelpTexts::paragraphNamesTheButtonsAsShown()
{
    QFETCH(HelpTopic, topic);
    QFETCH(int, paragraph);
    QFETCH(QString, name);

    // Guards at(paragraph - 1), so a shortened topic fails here instead of reading out of range.
    QVERIFY(paragraph <= topic.paragraphs.size());
    // On failure, prints the whole paragraph for inspection.
    QVERIFY2(topic.paragraphs.at(paragraph - 1).contains(name), qPrintable(topic.paragraphs.at(paragraph - 1)));
}

void TestHelpTexts::firstAccessParagraphGivesTheKeyword()
{
    // at(39) is the 40th paragraph counted from 1, the second to last of the 41 expected.
    const QString paragraph = HelpTexts::general().paragraphs.at(39);
    QVERIFY(paragraph.contains(u"pomodorobianco"_s));
}

void TestHelpTexts::guideListsTheTopicsInOrder()
{
    const QList<HelpTopic> topics = HelpTexts::all();
    // Makes sure at(1) below is in range.
    QVERIFY(topics.size() >= 2);
    QCOMPARE(topics.at(0).title, HelpTexts::general().title);
    QCOMPARE(topics.at(1).title, HelpTexts::students().title);

    QStringList titles;
    for (const HelpTopic &topic : topics)
        titles << topic.title;
    // removeDuplicates() returns how many entries it removed, so zero means every title is
    // distinct.
    QCOMPARE(titles.removeDuplicates(), 0);
}

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
