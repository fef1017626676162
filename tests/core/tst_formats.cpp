/*
 * Checks that Formats writes dates as dd/MM/yyyy and times as HH:mm:ss both before and after
 * Formats::applyToProcess(), and that applyToProcess() leaves the default QLocale using a decimal
 * comma. Every slot runs in one process, so once any slot has called applyToProcess() its effect
 * stays for the rows and slots that follow.
 */
#include "core/Formats.h"

#include <QLocale>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestFormats : public QObject
{
    Q_OBJECT

private slots:
    void dates_data();
    void dates();
    void longTimes_data();
    void longTimes();
    void processUsesDecimalComma();
};

void TestFormats::dates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");

    QTest::newRow("two-digit day and month") << QDate(2026, 12, 13) << u"13/12/2026"_s;
    QTest::newRow("leading zeros") << QDate(2024, 1, 5) << u"05/01/2024"_s;
    QTest::newRow("leap day") << QDate(2028, 2, 29) << u"29/02/2028"_s;
    // An invalid QDate must give empty text rather than a placeholder.
    QTest::newRow("no date") << QDate() << QString();
}

void TestFormats::dates()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(Formats::date(date), text);
    // Comparing again after applyToProcess() shows the output does not follow the process locale.
    Formats::applyToProcess();
    QCOMPARE(Formats::date(date), text);
}

void TestFormats::longTimes_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");

    QTest::newRow("morning") << QTime(9, 5, 7) << u"09:05:07"_s;
    QTest::newRow("midnight") << QTime(0, 0, 0) << u"00:00:00"_s;
    // 23:59:59 with no AM/PM suffix shows a 24-hour clock.
    QTest::newRow("afternoon, 24 hours") << QTime(23, 59, 59) << u"23:59:59"_s;
}

void TestFormats::longTimes()
{
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(Formats::longTime(time), text);
    Formats::applyToProcess();
    QCOMPARE(Formats::longTime(time), text);
}

void TestFormats::processUsesDecimalComma()
{
    Formats::applyToProcess();
    // QLocale() is the default locale, so this only passes if applyToProcess() changed the
    // process-wide default.
    QCOMPARE(QLocale().decimalPoint(), u","_s);
    QCOMPARE(QLocale().toString(2.5, 'f', 1), u"2,5"_s);
}

QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
