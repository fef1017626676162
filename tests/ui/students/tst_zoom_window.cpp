/*
 * Checks the zoom window, which shows a picture over a background panel while maximised and closes
 * on a left click on the picture or the panel. init builds the window without showing it, so each
 * test calls setPicture and show itself, and cleanup tears the fixture down. photo returns a fixed
 * 1200 by 900 dark green image to compare with what the picture box keeps.
 */
#include "tests/support/WindowFixture.h"
#include "ui/students/Zoom.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/PhotoBox.h"

#include <QScreen>

using namespace Qt::StringLiterals;

class TestZoomWindow : public QObject, private WindowFixture<Zoom>
{
    Q_OBJECT

private:
    static QImage photo()
    {
        QImage picture(1200, 900, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        return picture;
    }

private slots:
    void init()
    {
        start();
        build();
    }

    void cleanup() { finish(); }

    void framed()
    {
        QCOMPARE(window->objectName(), u"frmZoom"_s);
        QCOMPARE(window->windowTitle(), u" Fai clic sulla foto per chiudere questa finestra"_s);
        QVERIFY(window->windowState() & Qt::WindowMaximized);
    }

    // The panel and the picture fill the screen less 60 by 90, the panel centred in the window,
    // and the picture is kept at its own size for the painting to scale.
    void sizedToTheScreenOnShow()
    {
        window->setPicture(photo());
        window->show();

        // On a 1920 by 1080 screen this is 1860 by 990; the panel and the picture must match it as
        // soon as show returns.
        const QSize expected = window->screen()->geometry().size() - QSize(60, 90);
        QCOMPARE(window->panFoto->size(), expected);
        QCOMPARE(window->imgFoto->geometry(), QRect(QPoint(), expected));
        QCOMPARE(window->imgFoto->image(), photo());

        // Maximising arrives from the window system.
        QTRY_VERIFY(window->width() > expected.width());
        const QWidget *background = window->panFoto->parentWidget();
        QCOMPARE(background->size(), window->size());
        QCOMPARE(window->panFoto->geometry().center(), background->rect().center());
    }

    void clickCloses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("picture") << u"imgFoto"_s;
        QTest::newRow("panel") << u"panFoto"_s;
    }

    void clickCloses()
    {
        QFETCH(QString, control);
        window->setPicture(photo());
        window->show();
        // The qualified name reaches the fixture's control helper, which the local QString named
        // control hides.
        auto *target = ::control<QWidget>(*window, control);
        QVERIFY(target);
        // The click lands at 5,5 inside the target, a point any nonempty control contains.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!window->isVisible());
    }

    void otherButtonsDoNotClose()
    {
        window->show();
        // Right clicks on both controls, with no picture set, must leave the window open.
        QTest::mouseClick(window->imgFoto, Qt::RightButton);
        QTest::mouseClick(window->panFoto, Qt::RightButton);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(TestZoomWindow)
#include "tst_zoom_window.moc"
