// The border catalogue: only the ten exact identifiers have a picture on screen; the page falls
// back to the first design.
#include "certificates/CertificateBorders.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestCertificateBorders : public QObject
{
    Q_OBJECT

private slots:
    // Three valid identifiers and seven near misses: out of range, one digit, a capital letter, a
    // leading blank, a relative path.
    void identifiers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("page");
        // The page picture every unknown identifier falls back to.
        const QString first = u":/certificates/bordo_01.svg"_s;
        QTest::newRow("first") << u"bordo_01"_s << true << first;
        QTest::newRow("tenth") << u"bordo_10"_s << true << u":/certificates/bordo_10.svg"_s;
        QTest::newRow("seventh") << u"bordo_07"_s << true << u":/certificates/bordo_07.svg"_s;
        QTest::newRow("empty") << QString() << false << first;
        QTest::newRow("eleventh") << u"bordo_11"_s << false << first;
        QTest::newRow("zero") << u"bordo_00"_s << false << first;
        QTest::newRow("one digit") << u"bordo_1"_s << false << first;
        QTest::newRow("capital") << u"Bordo_03"_s << false << first;
        QTest::newRow("blank before") << u" bordo_03"_s << false << first;
        QTest::newRow("a path") << u"../bordo_03"_s << false << first;
    }
    void identifiers()
    {
        QFETCH(QString, id);
        QFETCH(bool, known);
        QFETCH(QString, page);
        QCOMPARE(CertificateBorders::isKnown(id), known);
        // picture() is empty for an unknown identifier, while pagePicture() always returns a file,
        // falling back to the first design.
        QCOMPARE(CertificateBorders::picture(id), known ? page : QString());
        QCOMPARE(CertificateBorders::pagePicture(id), page);
    }

    void catalogue()
    {
        QCOMPARE(CertificateBorders::defaultId(), u"bordo_01"_s);
        QStringList ids;
        // Designs are numbered from 1 to kCount inclusive.
        for (int design = 1; design <= CertificateBorders::kCount; ++design)
            ids << CertificateBorders::id(design);
        QCOMPARE(ids.size(), 10);
        QCOMPARE(ids.last(), u"bordo_10"_s);
        // Each identifier is 8 characters long, so it fits the Bordo field without being cut.
        for (const QString &id : std::as_const(ids))
            QCOMPARE(id.size(), 8); // the capacity of the Bordo field
    }
};

QTEST_GUILESS_MAIN(TestCertificateBorders)
#include "tst_certificateborders.moc"
