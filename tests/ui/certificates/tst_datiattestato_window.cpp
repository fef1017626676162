// The certificate's data-entry dialog: ten edits in their places with their limits, colours, the
// Enter ring, the focus on "Applica e chiudi", and what the two buttons hand back.
#include "tests/support/CertificateFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/certificates/DatiAttestato.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The order in which Enter moves focus from edit to edit. The last entry wraps back to the first.
const char *const kOrder[] = {"DenominazioneEnte", "RecapitiEnte", "NomeAttestato", "NomeIntestatario",
                              "DatiIntestatario", "MotivazioneRigo01", "MotivazioneRigo02", "Data",
                              "Firma01", "Firma02"};

QColor fillOf(QLineEdit *edit)
{
    // Grabs the edit's rendering and reads the pixel 3 px inside the right edge at mid-height,
    // taken as the background fill the focus colours set.
    return edit->grab().toImage().pixelColor(edit->width() - 3, edit->height() / 2);
}

} // namespace

class TestDatiAttestatoWindow : public QObject, private WindowFixture<DatiAttestato>
{
    Q_OBJECT

private slots:
    void init()
    {
        start();
        // Every test starts from the dialog already filled from the fixture and shown.
        showWindow([](DatiAttestato &dialog) { dialog.setTexts(CertificateFixtures::certificate(u"Holder"_s)); });
    }
    void cleanup() { finish(); }

    void frame()
    {
        QCOMPARE(window->windowTitle(), u" Inserimento dati attestato"_s);
        QCOMPARE(window->size(), QSize(647, 608));
        QCOMPARE(window->btnStampa->text(), u"Applica e chiudi"_s);
        QCOMPARE(window->btnStampa->geometry(), QRect(464, 560, 168, 33));
        QCOMPARE(window->btnChiudi->text(), u"Annulla"_s);
        QCOMPARE(window->btnChiudi->pos(), QPoint(14, 560));
    }

    void edits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("centred");
        // Data is the only centred edit, and its 10-character limit is the smallest. The rectangle
        // height of 0 is unused because only the top-left corner and the width are compared.
        const struct { const char *field; const char *caption; int x, y, width, max; bool centred; } rows[] = {
            {"DenominazioneEnte", "Denominazione Ente:", 34, 78, 550, 250, false},
            {"RecapitiEnte", "Recapiti Ente:", 34, 128, 550, 250, false},
            {"NomeAttestato", "Nome attestato:", 34, 178, 550, 250, false},
            {"NomeIntestatario", "Nome intestatario attestato:", 34, 228, 550, 250, false},
            {"DatiIntestatario", "Altri dati intestatario:", 34, 278, 550, 250, false},
            {"MotivazioneRigo01", "Informazioni aggiuntive (rigo 1):", 34, 328, 550, 250, false},
            {"MotivazioneRigo02", "Informazioni aggiuntive (rigo 2):", 34, 378, 550, 250, false},
            {"Data", "Data conferimento:", 224, 428, 170, 10, true},
            {"Firma01", "Nome di chi firma:", 34, 478, 232, 120, false},
            {"Firma02", "Nome di chi firma:", 352, 478, 232, 120, false},
        };
        for (const auto &r : rows)
            QTest::newRow(r.field) << QString::fromLatin1(r.field) << QString::fromUtf8(r.caption)
                                   << QRect(r.x, r.y, r.width, 0) << r.max << r.centred;
    }
    void edits()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(int, maxLength);
        QFETCH(bool, centred);
        QLineEdit *edit = window->findChild<QLineEdit *>(u"txt"_s + field);
        QVERIFY(edit);
        QCOMPARE(edit->pos(), place.topLeft());
        QCOMPARE(edit->width(), place.width());
        QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(bool(edit->alignment() & Qt::AlignHCenter), centred);
        QCOMPARE(edit->font().family(), u"Verdana"_s);
        QVERIFY(edit->font().bold());
        QLabel *label = window->findChild<QLabel *>(u"lbl"_s + field);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        // Each caption label sits above its edit.
        QVERIFY(label->y() < edit->y());
        // A text longer than the capacity cannot be typed.
        edit->clear();
        // Types five characters past the limit. For Data, 15 'k' characters are typed and exactly
        // 10 must remain.
        type(edit, QString(maxLength + 5, u'k'));
        QCOMPARE(edit->text().size(), maxLength);
    }

    void focusStartsOnApply()
    {
        // Focus opens on the apply button, so Return accepts at once without any edit being
        // touched.
        QCOMPARE(QApplication::focusWidget(), window->btnStampa);
        QTest::keyClick(window->btnStampa, Qt::Key_Return);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        // The handed-back texts must equal the fixture built with an empty second argument.
        QCOMPARE(window->texts(), CertificateFixtures::certificate(u"Holder"_s, u""_s));
    }

    void enterRing()
    {
        // Enter in edit i must move focus to edit (i + 1) % 10. At i = 9, Firma02 wraps to
        // DenominazioneEnte.
        for (size_t i = 0; i < std::size(kOrder); ++i) {
            QLineEdit *from = window->edit(QLatin1StringView(kOrder[i]));
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), window->edit(QLatin1StringView(kOrder[(i + 1) % std::size(kOrder)])));
        }
        // Enter in an edit only moves focus, so the dialog must still be open after ten presses.
        QVERIFY(window->isVisible()); // Enter in an edit never applies
    }

    void colours()
    {
        QLineEdit *data = window->edit("Data"_L1);
        QLineEdit *name = window->edit("NomeIntestatario"_L1);
        name->setFocus();
        // The focused edit fills yellow (FF FF 00) and the others fill F0 F8 FF. Moving focus to
        // Data swaps the two colours.
        QCOMPARE(fillOf(name), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(fillOf(data), QColor(0xF0, 0xF8, 0xFF));
        data->setFocus();
        QCOMPARE(fillOf(name), QColor(0xF0, 0xF8, 0xFF));
        QCOMPARE(fillOf(data), QColor(0xFF, 0xFF, 0x00));
    }

    // Blanks around a typed text go; the date is any text.
    void applyHandsBackTrimmedTexts()
    {
        // Both the leading spaces and the trailing tab must be dropped.
        window->edit("NomeIntestatario"_L1)->setText(u"   Verdi Luca \t"_s);
        window->edit("Data"_L1)->setText(u"primavera"_s);
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(window->texts()["NomeIntestatario"_L1], u"Verdi Luca"_s);
        QCOMPARE(window->texts()["Data"_L1], u"primavera"_s);
    }

    void cancelRejects()
    {
        // The cancel button rejects and hides the dialog.
        QTest::mouseClick(window->btnChiudi, Qt::LeftButton);
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestDatiAttestatoWindow)
#include "tst_datiattestato_window.moc"
