// The border chooser: ten thumbnails in two rows, "bordo_01" pending at every opening, the pending
// choice shown, and the two buttons.
#include "certificates/CertificateBorders.h"
#include "tests/support/WindowFixture.h"
#include "ui/certificates/MenuBordi.h"
#include "ui/widgets/PhotoBox.h"
#include "ui/widgets/PictureButton.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QImage thumbnail(int design)
{
    // Renders the design's SVG at thumbnail size so the test can compare it with what the window
    // shows.
    return svgImage(CertificateBorders::picture(CertificateBorders::id(design)), CertificateBorders::kThumbnailSize);
}

} // namespace

class TestMenuBordiWindow : public QObject, private WindowFixture<MenuBordi>
{
    Q_OBJECT

private slots:
    void init()
    {
        start();
        showWindow([](MenuBordi &) {});
    }
    void cleanup() { finish(); }

    void opensOnTheFirstDesign()
    {
        QCOMPARE(window->windowTitle(), u" Impostazione bordo attestato"_s);
        QCOMPARE(window->size(), QSize(958, 633));
        // Every opening starts with bordo_01 pending, and its text field stays hidden.
        QCOMPARE(window->chosenBorder(), u"bordo_01"_s);
        QVERIFY(!window->txtBordo->isVisible());
        QCOMPARE(window->icoSelezionato->geometry(), QRect(444, 398, 170, 120));
        QCOMPARE(window->icoSelezionato->image(), thumbnail(1));
        QCOMPARE(window->Button1->text(), u"Annulla"_s);
        QCOMPARE(window->Button1->geometry(), QRect(14, 586, 170, 33));
        // The apply caption is on btnChiudi and the cancel caption is on Button1.
        QCOMPARE(window->btnChiudi->text(), u"Applica e chiudi"_s);
        QCOMPARE(window->btnChiudi->geometry(), QRect(775, 586, 170, 33));
    }

    void thumbnails_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<QPoint>("place");
        // Columns step by 180 px. Designs 1–5 sit at y=56 and designs 6–10 at y=192. For example,
        // design 7 is at (xs[1], 192), which is (200, 192).
        const int xs[] = {20, 200, 380, 560, 740};
        for (int design = 1; design <= 10; ++design)
            QTest::addRow("bordo_%02d", design) << design << QPoint(xs[(design - 1) % 5], design <= 5 ? 56 : 192);
    }
    // Each thumbnail at its place, a real button with the hand cursor; a click makes it pending and
    // shows it below, and any number of clicks may follow.
    void thumbnails()
    {
        QFETCH(int, design);
        QFETCH(QPoint, place);
        PictureButton *button = window->icoBordo[design - 1];
        // Names are zero-padded to two digits, for example icoBordo_07.
        QCOMPARE(button->objectName(), u"icoBordo_%1"_s.arg(design, 2, 10, QLatin1Char('0')));
        QCOMPARE(button->geometry(), QRect(place, QSize(170, 120)));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button->accessibleName().isEmpty());
        QVERIFY(!button->icon().isNull());

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window->chosenBorder(), CertificateBorders::id(design));
        QCOMPARE(window->icoSelezionato->image(), thumbnail(design));
        // Index design % 10 is the next design's button, and design 10 wraps to index 0. The
        // pending choice then becomes id(design % 10 + 1), and the window stays open.
        QTest::mouseClick(window->icoBordo[design % 10], Qt::LeftButton);
        QCOMPARE(window->chosenBorder(), CertificateBorders::id(design % 10 + 1));
        QVERIFY(window->isVisible());
    }

    void buttons_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("Applica e chiudi") << true;
        QTest::newRow("Annulla") << false;
    }
    void buttons()
    {
        QFETCH(bool, apply);
        // Picks design 5 first so that both closing buttons are pressed with a choice pending.
        // Each must close the window with its own result.
        QTest::mouseClick(window->icoBordo[4], Qt::LeftButton);
        QTest::mouseClick(apply ? window->btnChiudi : window->Button1, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), apply ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestMenuBordiWindow)
#include "tst_menubordi_window.moc"
