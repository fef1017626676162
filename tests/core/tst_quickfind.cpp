// "Trova" over the lines of a list window, and the A-Z-folded order of sorted result lists.
#include "core/QuickFind.h"
#include "core/ResultList.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestQuickFind : public QObject
{
    Q_OBJECT

private slots:
    // Trova pressed several times in a row; each press starts from what the previous one selected.
    void presses_data()
    {
        QTest::addColumn<int>("selected");        // the selection before the first press
        QTest::addColumn<QStringList>("typed");   // the text at each press
        QTest::addColumn<QList<int>>("selects");  // the selection after each press

        QTest::newRow("new text starts at the first line") << 2 << QStringList{u"alf"_s} << QList<int>{0};
        QTest::newRow("A-Z folded") << -1 << QStringList{u"GAMMA"_s} << QList<int>{4};
        QTest::newRow("again moves on and wraps")
            << -1 << QStringList{u"alf"_s, u"alf"_s, u"alf"_s, u"alf"_s} << QList<int>{0, 2, 5, 0};
        // When the only match is the current line, a repeat wraps round to that same line.
        QTest::newRow("again with one match stays") << -1 << QStringList{u"delta"_s, u"delta"_s} << QList<int>{3, 3};
        QTest::newRow("a changed text starts over")
            << -1 << QStringList{u"alf"_s, u"alf"_s, u"alfa"_s} << QList<int>{0, 2, 0};
        QTest::newRow("letter case alone is the same text")
            << -1 << QStringList{u"alf"_s, u"ALF"_s} << QList<int>{0, 2};
        // omega matches nothing, so selection 3 is kept.
        QTest::newRow("not found keeps the selection") << 3 << QStringList{u"omega"_s} << QList<int>{3};
        QTest::newRow("no selection: the first line") << -1 << QStringList{u"omega"_s} << QList<int>{0};
        // An empty text never matches, so the selection stays at 4 on both presses.
        QTest::newRow("empty text is never found") << 4 << QStringList{u""_s, u""_s} << QList<int>{4, 4};
        QTest::newRow("the text is not trimmed") << -1 << QStringList{u"beta "_s, u" beta"_s} << QList<int>{1, 2};
        QTest::newRow("accented capitals not folded") << -1 << QStringList{u"È"_s, u"è"_s} << QList<int>{0, 1};
    }

    void presses()
    {
        QFETCH(int, selected);
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, selects);
        const QStringList lines = {u"Alfa"_s, u"Beta è"_s, u"alfabeto beta"_s, u"Delta"_s, u"Gamma"_s, u"ALFIERE"_s};
        QuickFind find;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const QuickFind::Result result = find.find(lines, selected, typed[i]);
            QVERIFY(!result.emptyList);
            QCOMPARE(result.select, selects[i]);
            // The returned selection feeds the next press, as the selection in a list window
            // would.
            selected = result.select;
        }
    }

    void resetMakesTheSameTextNew()
    {
        const QStringList lines = {u"uno"_s, u"due"_s, u"uno bis"_s};
        QuickFind find;
        QCOMPARE(find.find(lines, -1, u"uno"_s).select, 0);
        QCOMPARE(find.find(lines, 0, u"uno"_s).select, 2);
        find.reset();
        QCOMPARE(find.find(lines, 2, u"uno"_s).select, 0);
    }

    void emptyList()
    {
        QuickFind find;
        const QuickFind::Result result = find.find({}, -1, u"x"_s);
        // An empty list is reported through the flag rather than through a selection.
        QVERIFY(result.emptyList);
        QCOMPARE(QuickFind::emptyListMessage(), u"Ricerca non applicabile: la lista non contiene nessuna voce."_s);
    }

    void sortedWithAtoZFolded()
    {
        QStringList lines = {u"beta"_s, u"Alfa 2"_s, u"ALFA 1"_s, u"alfa"_s, u"_x"_s, u"Zeta"_s, u"Alfa 1"_s, u"éclair"_s};
        // Only A to Z are folded, so é keeps its code of 233, which is above every ASCII letter,
        // and éclair sorts after Zeta.
        ResultList::sortFolded(lines);
        // Letters fold to lower case, so '_' comes before them; equal lines keep their order.
        QCOMPARE(lines, (QStringList{u"_x"_s, u"alfa"_s, u"ALFA 1"_s, u"Alfa 1"_s, u"Alfa 2"_s, u"beta"_s,
                                     u"Zeta"_s, u"éclair"_s}));
    }
};

QTEST_MAIN(TestQuickFind)
#include "tst_quickfind.moc"
