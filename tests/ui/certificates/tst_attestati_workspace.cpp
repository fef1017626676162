// The certificate workspace: opening, New, Edit texts, Save, the arrows, logo and border on screen,
// hints and help.
#include "certificates/CertificateBorders.h"
#include "certificates/LogoFile.h"
#include "core/ArchiveError.h"
#include "reports/PreparedReport.h"
#include "tests/support/CertificateFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/certificates/Attestati.h"
#include "ui/certificates/CertificatePrintWindows.h"
#include "ui/certificates/DatiAttestato.h"
#include "ui/certificates/MenuBordi.h"
#include "ui/certificates/TrovaAttestati.h"
#include "ui/widgets/Guida.h"
#include "ui/widgets/PhotoBox.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QApplication>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;

// Registers the prompter's Kind with the meta-type system so it can serve as a QTest data column
// and a QFETCH type.
Q_DECLARE_METATYPE(FakePrompter::Kind)

namespace {

// Expected texts for a first save, an overwrite and navigation on an empty archive; the access
// message is taken from Messages instead of being spelled out here.
const QString kInserted = u"L'attestato corrente è stato inserito in archivio."_s;
const QString kUpdated = u"Le modifiche apportate all'attestato corrente sono state salvate in archivio."_s;
const QString kEmpty = u"L'archivio non contiene nessuna scheda."_s;
const QString kArchiveAccess = Messages::archiveAccess();

QImage border(const QString &id)
{
    // The expected picture for a border id, rendered from its SVG at the medium size, so comparing
    // it with imgSfondo's image checks every pixel.
    return svgImage(CertificateBorders::picture(id), CertificateBorders::kMediumSize);
}

// Any pixel of the widget within a small distance of the colour.
bool paintsColour(QWidget *widget, const QColor &colour)
{
    // Every pixel of the grabbed widget is tested. The match is a summed red, green and blue
    // distance under 30: a pixel (80,130,175) against 0x4682B4 = (70,130,180) gives 10+0+5 = 15,
    // so it counts, which lets anti-aliased text pass.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 30)
                return true;
        }
    return false;
}

} // namespace

class TestAttestatiWorkspace : public QObject, private WindowFixture<Attestati>
{
    Q_OBJECT

private:
    // Labels are looked up through the window by field name; click sends a left click to the
    // widget's centre.
    QLabel *label(const char *field) { return window->label(QLatin1StringView(field)); }
    QString text(const char *field) { return label(field)->text(); }
    void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The next data-entry dialog: `drive` looks at it and fills it; then "Applica e chiudi".
    void onDataEntry(const std::function<void(DatiAttestato &)> &drive, bool apply = true)
    {
        // Queued before the click that opens the dialog. A dialog that is not a DatiAttestato is
        // rejected without being driven.
        prompter.modalHandlers.enqueue([drive, apply](QDialog &dialog) {
            auto *entry = qobject_cast<DatiAttestato *>(&dialog);
            if (!entry)
                return int(QDialog::Rejected);
            drive(*entry);
            // With apply false, btnChiudi closes the dialog so none of its texts reach the window;
            // either way the dialog's own result is handed back.
            QTest::mouseClick(apply ? entry->btnStampa : entry->btnChiudi, Qt::LeftButton);
            return entry->result();
        });
    }

    void open()
    {
        // What the window shows on opening depends on the archive already written, so each test
        // prepares the archive before calling open().
        build();
        showAndActivate(*window);
    }

private slots:
    void init() { start(); }
    void cleanup() { finish(); }

    // First use and an empty archive: the defaults, the placeholder logo, the default border, no
    // number; the archive file exists and is empty.
    void opensOnTheDefaults_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("no archive file") << false;
        QTest::newRow("empty archive file") << true;
    }
    void opensOnTheDefaults()
    {
        QFETCH(bool, fileExists);
        // Opening for write creates an empty archive file, which is closed when the QFile leaves
        // the block, before the window reads it.
        if (fileExists) {
            QFile file(CertificateRecord::path());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        open();
        QCOMPARE(text("DenominazioneEnte"), u"DENOMINAZIONE ENTE"_s);
        QCOMPARE(text("NomeIntestatario"), u"Nome intestatario attestato"_s);
        QCOMPARE(text("Data"), u"gg/mm/aaaa"_s);
        QCOMPARE(text("Firma02"), u"Nome di chi firma"_s);
        // The expected values are the archive defaults plus the default border id.
        QCOMPARE(window->values(), [] {
            CertificateValues v = CertificateArchive::defaults();
            v["Bordo"_L1] = u"bordo_01"_s;
            return v;
        }());
        QCOMPARE(window->imgLogo->image(), window->placeholderLogo());
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_01"_s));
        QCOMPARE(window->txtBordo->objectName(), u"txtBordo"_s);
        QVERIFY(!window->txtBordo->isVisible());
        QCOMPARE(window->lblPosizione->text(), QString());
        // A size of 0 means opening wrote no record.
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 0);
        QVERIFY(prompter.calls.isEmpty());
        QCOMPARE(window->windowTitle(), u" Lievitora - Stampa Attestati"_s);
    }

    void opensOnTheLastCertificate()
    {
        // Two filler records and then a third with its own border and a blue logo, so the window
        // must open on record 3, not on the first.
        CertificateFixtures::fillArchive(2);
        QVERIFY(!CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Ultimo"_s, u"bordo_09"_s),
                                          CertificateFixtures::logo(Qt::blue)).failed);
        open();
        QCOMPARE(window->lblPosizione->text(), u"3"_s);
        QCOMPARE(window->values(), CertificateFixtures::certificate(u"Ultimo"_s, u"bordo_09"_s));
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_09"_s));
        // Logos are stored as JPEG, so the blue logo is checked at one inside pixel with a margin
        // instead of by exact comparison.
        QVERIFY(qBlue(window->imgLogo->image().pixel(30, 15)) > 200);
        QVERIFY(prompter.calls.isEmpty());

        // Shown again, it reloads the last certificate whatever it showed before.
        click(window->cmdPrimo);
        window->hide();
        showAndActivate(*window);
        QCOMPARE(window->lblPosizione->text(), u"3"_s);
    }

    // An empty archive resets the texts, the logo and the number, never the border.
    void resetKeepsTheBorder()
    {
        open();
        window->applyBorder(u"bordo_04"_s);
        // Setting the number by hand fakes a shown record without writing anything, so the archive
        // is still empty when the window is shown again.
        window->lblPosizione->setText(u"7"_s);
        window->hide();
        showAndActivate(*window);
        QCOMPARE(window->txtBordo->text(), u"bordo_04"_s);
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_04"_s));
        QCOMPARE(window->lblPosizione->text(), QString());
    }

    void mockUpLabels_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        // Each row gives the label's geometry in the content panel, its pixel size, bold, italic,
        // and a colour that must appear among its painted pixels.
        QTest::newRow("DenominazioneEnte") << u"DenominazioneEnte"_s << QRect(184, 250, 626, 23) << 18 << true << false << QColor(0x4682B4);
        QTest::newRow("RecapitiEnte") << u"RecapitiEnte"_s << QRect(184, 272, 626, 22) << 14 << false << false << QColor(0x4682B4);
        QTest::newRow("NomeAttestato") << u"NomeAttestato"_s << QRect(184, 312, 626, 29) << 24 << true << false << QColor(0xDC143C);
        QTest::newRow("NomeIntestatario") << u"NomeIntestatario"_s << QRect(184, 372, 626, 34) << 26 << true << true << QColor(Qt::black);
        QTest::newRow("DatiIntestatario") << u"DatiIntestatario"_s << QRect(184, 404, 626, 22) << 14 << false << false << QColor(Qt::black);
        QTest::newRow("MotivazioneRigo01") << u"MotivazioneRigo01"_s << QRect(184, 430, 626, 23) << 14 << false << true << QColor(0xA52A2A);
        QTest::newRow("MotivazioneRigo02") << u"MotivazioneRigo02"_s << QRect(184, 450, 626, 23) << 14 << false << true << QColor(0xA52A2A);
        QTest::newRow("Data") << u"Data"_s << QRect(432, 500, 140, 22) << 12 << true << false << QColor(Qt::white);
        QTest::newRow("Firma01") << u"Firma01"_s << QRect(242, 562, 225, 20) << 12 << false << false << QColor(Qt::black);
        QTest::newRow("Firma02") << u"Firma02"_s << QRect(530, 562, 225, 20) << 12 << false << false << QColor(Qt::black);
    }
    void mockUpLabels()
    {
        QFETCH(QString, field);
        QFETCH(QRect, place);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        open();
        // Labels carry a txt prefix on the field name, e.g. field Data gives txtData.
        QLabel *l = window->findChild<QLabel *>(u"txt"_s + field);
        QVERIFY(l);
        QCOMPARE(l->geometry(), place);
        QCOMPARE(l->font().pixelSize(), size);
        QCOMPARE(l->font().bold(), bold);
        QCOMPARE(l->font().italic(), italic);
        QCOMPARE(l->font().family(), u"Arial"_s);
        QCOMPARE(l->alignment(), Qt::AlignCenter);
        QVERIFY(!l->wordWrap());
        // When no pixel comes close, the message names the expected colour.
        QVERIFY2(paintsColour(l, colour), qPrintable(colour.name()));
    }

    void controlPlaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        // The geometry each control must have relative to its parent, the centred content panel.
        const struct { const char *name; QRect place; } rows[] = {
            {"cmdNuovo", {24, 26, 37, 39}}, {"cmdSalva", {81, 26, 37, 39}}, {"cmdTrova", {138, 26, 37, 39}},
            {"cmdAnteprima", {194, 28, 148, 32}}, {"cmdStampa", {361, 28, 148, 32}},
            {"cmdPrimo", {529, 26, 37, 39}}, {"cmdIndietro", {571, 26, 37, 39}},
            {"lblPosizione", {606, 33, 86, 24}}, {"cmdAvanti", {691, 26, 37, 39}},
            {"cmdUltimo", {733, 26, 37, 39}}, {"cmdLogo", {789, 28, 68, 32}}, {"cmdGuida", {877, 26, 37, 39}},
            {"cmdEsci", {934, 26, 37, 39}}, {"btnTest", {860, 128, 96, 27}}, {"btnBordo", {860, 168, 96, 27}},
            {"imgSfondo", {150, 128, 696, 492}}, {"imgLogo", {248, 164, 505, 80}},
            {"icoConferito", {442, 350, 115, 19}}, {"icoData", {410, 486, 181, 41}},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.place;
    }
    // Places in the centred content panel; picture buttons are real buttons with a name to read.
    void controlPlaces()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        open();
        QWidget *w = window->findChild<QWidget *>(control);
        QVERIFY(w);
        QCOMPARE(w->geometry(), place);
        // Every control must sit directly on the 994 by 692 panel, so its geometry is in panel
        // coordinates.
        QCOMPARE(w->parentWidget()->size(), QSize(994, 692));
        // Only picture buttons get the extra checks of icon, accessible name and hand cursor;
        // labels and pictures are checked on geometry alone.
        if (auto *button = qobject_cast<PictureButton *>(w)) {
            QVERIFY(!button->icon().isNull());
            QVERIFY(!button->accessibleName().isEmpty());
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void requiredTextStopsSave()
    {
        open();
        // Blanks count as empty. With DatiIntestatario blank and Firma01 empty, a single warning
        // comes, and it names the holder's data.
        label("DatiIntestatario")->setText(u"   "_s);
        label("Firma01")->clear();
        click(window->cmdSalva);
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages()[0].kind, Kind::Warning);
        QCOMPARE(prompter.messages()[0].text,
                 u"Attenzione: per salvare la scheda è necessario indicare i dati identificativi dell'intestatario dell'attestato."_s);
        // When the check stops the save, the file stays empty and no number is given.
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 0);
        QCOMPARE(window->lblPosizione->text(), QString());
    }

    // The untouched defaults are saved as record 1 with the placeholder as its logo; a second save
    // of the record shown overwrites it.
    void saveAppendsThenOverwrites()
    {
        open();
        click(window->cmdSalva);
        QCOMPARE(prompter.onlyMessage(), kInserted);
        QCOMPARE(prompter.messages()[0].kind, Kind::Information);
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        // One record makes the archive 2019 bytes long; an overwrite keeps that size, and each
        // append adds another 2019.
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 2019);
        // Record 1's logo has its own file, written as JPEG even when it is the placeholder, at
        // the placeholder's size.
        QCOMPARE(QImageReader(kLogoFiles.path(1)).format(), QByteArray("jpeg"));
        QCOMPARE(kLogoFiles.read(1).size(), window->placeholderLogo().size());

        // Emptying the recorded calls lets onlyMessage check the second save alone.
        prompter.clear();
        label("NomeIntestatario")->setText(u"Rossi Mario"_s);
        click(window->cmdSalva);
        QCOMPARE(prompter.onlyMessage(), kUpdated);
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 2019);
        // Reading the archive back shows the overwritten holder in record 1.
        QCOMPARE(CertificateArchive::open().shown->values["NomeIntestatario"_L1], u"Rossi Mario"_s);
    }

    // A failed save: the archive access message in a plain box; the number stays empty.
    void saveFailureIsAPlainMessage()
    {
        open();
        // With the folder read-only and the archive file removed, the save cannot create the file.
        // Write permission is restored right after the click, so later steps and cleanup can use
        // the folder.
        folder->makeReadOnly();
        QFile::remove(CertificateRecord::path());
        click(window->cmdSalva);
        folder->makeWritable();
        QCOMPARE(prompter.onlyMessage(), kArchiveAccess);
        QCOMPARE(prompter.messages()[0].kind, Kind::Plain);
        QCOMPARE(window->lblPosizione->text(), QString());
    }

    // New: the number goes at once; the dialog brings the issuer, title, additional lines and
    // signers, an empty holder and today's date. Annulla, then Save, appends a copy.
    void newCancelledThenSavedAppendsACopy()
    {
        CertificateFixtures::fillArchive(1);
        open();
        CertificateValues seen;
        // The dialog is only read here, then closed without applying.
        onDataEntry([&seen](DatiAttestato &dialog) { seen = dialog.texts(); }, false);
        click(window->cmdNuovo);
        QCOMPARE(window->lblPosizione->text(), QString());
        // The expected dialog texts are a certificate with an empty holder and border, its holder
        // data cleared, and the date from the fixed clock.
        CertificateValues expected = CertificateFixtures::certificate(u""_s, u""_s);
        expected["DatiIntestatario"_L1].clear();
        expected["Data"_L1] = u"07/03/2026"_s;
        QCOMPARE(seen, expected);
        QCOMPARE(text("NomeIntestatario"), u"Holder 1"_s); // Annulla copies nothing

        // With no number shown, Save appends record 2. Its bytes equal record 1's because the
        // window still holds record 1's texts, logo and border.
        click(window->cmdSalva);
        QCOMPARE(prompter.onlyMessage(), kInserted);
        QCOMPARE(window->lblPosizione->text(), u"2"_s);
        const QByteArray bytes = CertificateFixtures::archiveBytes();
        QCOMPARE(bytes.size(), 2 * 2019);
        QCOMPARE(bytes.mid(2019), bytes.left(2019));
    }

    // New, then typing the holder with blanks around: the labels get the trimmed texts; logo and
    // border stay for the next certificate of the course.
    void newAppliesTrimmedTexts()
    {
        open();
        window->applyBorder(u"bordo_04"_s);
        // Border and logo are changed on screen only, so what New keeps comes from the window and
        // not from the archive.
        window->imgLogo->setImage(CertificateFixtures::logo(Qt::blue));
        onDataEntry([](DatiAttestato &dialog) {
            dialog.edit("NomeIntestatario"_L1)->setText(u"  Bianchi Anna  "_s);
            dialog.edit("DatiIntestatario"_L1)->setText(u"nata a Salerno"_s);
        });
        click(window->cmdNuovo);
        QCOMPARE(text("NomeIntestatario"), u"Bianchi Anna"_s);
        QCOMPARE(text("DatiIntestatario"), u"nata a Salerno"_s);
        QCOMPARE(text("Data"), u"07/03/2026"_s);
        // The title is not edited in the dialog, so it keeps the default text.
        QCOMPARE(text("NomeAttestato"), u"NOME ATTESTATO"_s);
        QCOMPARE(window->lblPosizione->text(), QString());
        QCOMPARE(window->txtBordo->text(), u"bordo_04"_s);
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_04"_s));
        QCOMPARE(window->imgLogo->image(), CertificateFixtures::logo(Qt::blue));
    }

    // Edit texts: all ten texts in the dialog; the number stays, so Save overwrites.
    void editTextsKeepsTheNumber()
    {
        CertificateFixtures::fillArchive(2);
        open();
        // Showing record 1 makes the dialog open on Holder 1's texts and leaves number 1 for the
        // overwrite.
        click(window->cmdPrimo);
        CertificateValues seen;
        onDataEntry([&seen](DatiAttestato &dialog) {
            seen = dialog.texts();
            dialog.edit("Firma02"_L1)->setText(u"Nuovo Direttore "_s);
        });
        click(window->btnTest);
        QCOMPARE(seen, CertificateFixtures::certificate(u"Holder 1"_s, u""_s));
        // The trailing blank typed in the dialog is trimmed on the label.
        QCOMPARE(text("Firma02"), u"Nuovo Direttore"_s);
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        click(window->cmdSalva);
        QCOMPARE(prompter.messages().last().text, kUpdated);
        // Still two records long, so the save overwrote record 1 instead of appending.
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 2 * 2019);
    }

    void navigationMessages_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelAfter");
        QTest::addColumn<QString>("message"); // empty: none
        // label is what lblPosizione holds before the click, labelAfter what it holds after. On an
        // empty archive every arrow gives the empty-archive message; Next clears a stale number
        // while Previous leaves it.
        QTest::newRow("first on empty") << 0 << u"cmdPrimo"_s << u""_s << u""_s << kEmpty;
        QTest::newRow("last on empty") << 0 << u"cmdUltimo"_s << u""_s << u""_s << kEmpty;
        QTest::newRow("next on empty") << 0 << u"cmdAvanti"_s << u"3"_s << u""_s << kEmpty;
        QTest::newRow("previous on empty") << 0 << u"cmdIndietro"_s << u"3"_s << u"3"_s << kEmpty;
        // At the ends the arrows stay put without a message: Previous on 1 keeps 1, and Next on 2
        // of 2 keeps 2.
        QTest::newRow("previous on 1") << 2 << u"cmdIndietro"_s << u"1"_s << u"1"_s << QString();
        QTest::newRow("next on the last") << 2 << u"cmdAvanti"_s << u"2"_s << u"2"_s << QString();
        // From a new, unnumbered certificate both arrows go to record 1.
        QTest::newRow("previous from new shows 1") << 2 << u"cmdIndietro"_s << u""_s << u"1"_s << QString();
        QTest::newRow("next from new shows 1") << 2 << u"cmdAvanti"_s << u""_s << u"1"_s << QString();
        QTest::newRow("last") << 2 << u"cmdUltimo"_s << u"1"_s << u"2"_s << QString();
    }
    void navigationMessages()
    {
        QFETCH(int, records);
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, labelAfter);
        QFETCH(QString, message);
        CertificateFixtures::fillArchive(records);
        open();
        // The number is set by hand because navigation starts from whatever lblPosizione shows.
        window->lblPosizione->setText(label);
        click(window->findChild<PictureButton *>(button));
        QCOMPARE(window->lblPosizione->text(), labelAfter);
        if (message.isEmpty()) {
            QVERIFY(prompter.messages().isEmpty());
        } else {
            QCOMPARE(prompter.onlyMessage(), message);
            QCOMPARE(prompter.messages()[0].kind, Kind::Information);
        }
        // fillArchive names record n's holder "Holder n", so a moved number must bring that
        // holder.
        if (labelAfter != label && !labelAfter.isEmpty()) // a record was shown
            QCOMPARE(text("NomeIntestatario"), u"Holder "_s + labelAfter);
    }

    void navigationFailureIsAnError()
    {
        CertificateFixtures::fillArchive(2);
        open();
        // A number that cannot be read as a record makes Avanti fail, and that failure is reported
        // as an error with the access text.
        window->lblPosizione->setText(u"x"_s);
        click(window->cmdAvanti);
        QCOMPARE(prompter.onlyMessage(), kArchiveAccess);
        QCOMPARE(prompter.messages()[0].kind, Kind::Error);
    }

    // A stored border outside the catalogue is taken into txtBordo but leaves the picture, and a
    // later Save stores it back unchanged.
    void unknownBorderKeepsThePicture()
    {
        QVERIFY(!CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Uno"_s, u"bordo_05"_s),
                                          CertificateFixtures::logo()).failed);
        QVERIFY(!CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Due"_s, u"bordo_99"_s),
                                          CertificateFixtures::logo()).failed);
        // The window opens on record 2, so txtBordo takes bordo_99, but the picture stays on the
        // default border it already showed.
        open();
        QCOMPARE(window->txtBordo->text(), u"bordo_99"_s);
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_01"_s));
        click(window->cmdPrimo);
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_05"_s));
        // Going from record 1 to record 2 changes txtBordo but keeps record 1's picture, bordo_05.
        click(window->cmdAvanti);
        QCOMPARE(text("NomeIntestatario"), u"Due"_s);
        QCOMPARE(window->txtBordo->text(), u"bordo_99"_s);
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_05"_s));
        click(window->cmdSalva);
        // Save stores txtBordo, not the picture, so the unknown id survives.
        QCOMPARE(CertificateArchive::open().shown->values["Bordo"_L1], u"bordo_99"_s);
    }

    void missingLogoFileShowsThePlaceholder()
    {
        CertificateFixtures::fillArchive(2);
        // Only record 1's logo file is removed; record 2, shown on opening, still has its own.
        QVERIFY(QFile::remove(kLogoFiles.path(1)));
        open();
        QVERIFY(window->imgLogo->image() != window->placeholderLogo());
        click(window->cmdPrimo);
        // Record 1 falls back to the placeholder with no message to the user.
        QCOMPARE(window->imgLogo->image(), window->placeholderLogo());
        QVERIFY(prompter.messages().isEmpty());
    }

    // The logo dialog, from the button and from the logo itself; a BMP is shown and then stored as
    // JPEG; a file that is no picture gives the placeholder; cancelling changes nothing.
    void chooseLogo_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("cmdLogo") << u"cmdLogo"_s;
        QTest::newRow("imgLogo") << u"imgLogo"_s;
    }
    void chooseLogo()
    {
        QFETCH(QString, opener);
        open();
        // The queued path answers the next file request; the later cmdLogo click, with nothing
        // queued, is the cancelled one.
        prompter.fileAnswers.enqueue(testDataPath(u"certificates_logo.bmp"_s));
        click(window->findChild<QWidget *>(opener));
        QCOMPARE(prompter.fileRequests.size(), 1);
        QCOMPARE(prompter.fileRequests[0].title, u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s);
        QCOMPARE(prompter.fileRequests[0].filter,
                 u"Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"_s);
        QCOMPARE(window->imgLogo->image().size(), QSize(24, 16));
        QVERIFY(!QFileInfo::exists(kLogoFiles.path(1))); // only Save writes it

        click(window->cmdLogo); // cancelled
        QCOMPARE(window->imgLogo->image().size(), QSize(24, 16));

        click(window->cmdSalva);
        // Record 1's logo file, written by Save as JPEG at the BMP's 24 by 16 size.
        QImageReader stored(kLogoFiles.path(1));
        QCOMPARE(stored.format(), QByteArray("jpeg"));
        QCOMPARE(stored.size(), QSize(24, 16));

        // A file named like a picture that holds no picture resets the logo to the placeholder
        // instead of keeping the last one.
        prompter.fileAnswers.enqueue(testDataPath(u"photos_not_a_picture.jpg"_s));
        click(window->cmdLogo);
        QCOMPARE(window->imgLogo->image(), window->placeholderLogo());
    }

    // The chooser: "Applica e chiudi" at once sets "bordo_01"; a thumbnail then applies its
    // design; "Annulla" keeps the border.
    void borderChooser()
    {
        open();
        // A border other than the default comes first, so a plain close is seen to reset it to
        // bordo_01.
        window->applyBorder(u"bordo_06"_s);
        prompter.modalHandlers.enqueue([](QDialog &dialog) {
            auto *menu = qobject_cast<MenuBordi *>(&dialog);
            QTest::mouseClick(menu->btnChiudi, Qt::LeftButton);
            return menu->result();
        });
        click(window->btnBordo);
        QCOMPARE(window->txtBordo->text(), u"bordo_01"_s);
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_01"_s));

        prompter.modalHandlers.enqueue([](QDialog &dialog) {
            auto *menu = qobject_cast<MenuBordi *>(&dialog);
            // icoBordo is zero-based: index 7 is bordo_08.
            QTest::mouseClick(menu->icoBordo[7], Qt::LeftButton);
            QTest::mouseClick(menu->btnChiudi, Qt::LeftButton);
            return menu->result();
        });
        click(window->btnBordo);
        QCOMPARE(window->txtBordo->text(), u"bordo_08"_s);
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_08"_s));

        prompter.modalHandlers.enqueue([](QDialog &dialog) {
            auto *menu = qobject_cast<MenuBordi *>(&dialog);
            QTest::mouseClick(menu->icoBordo[2], Qt::LeftButton);
            // Button1 closes the chooser without applying, so the thumbnail at index 2 (bordo_03)
            // is discarded and bordo_08 stays.
            QTest::mouseClick(menu->Button1, Qt::LeftButton);
            return menu->result();
        });
        click(window->btnBordo);
        QCOMPARE(window->txtBordo->text(), u"bordo_08"_s);

        // Saving stores the border id the chooser left.
        click(window->cmdSalva);
        QCOMPARE(CertificateArchive::open().shown->values["Bordo"_L1], u"bordo_08"_s);
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("cmdNuovo") << u"cmdNuovo"_s << u"Crea un nuovo attestato."_s;
        QTest::newRow("cmdSalva") << u"cmdSalva"_s << u"Salva l'attestato corrente in archivio."_s;
        QTest::newRow("cmdTrova") << u"cmdTrova"_s << u"Trova attestati in archivio."_s;
        QTest::newRow("cmdAnteprima") << u"cmdAnteprima"_s << u"Visualizza l'anteprima di stampa dell'attestato corrente."_s;
        QTest::newRow("cmdStampa") << u"cmdStampa"_s << u"Stampa l'attestato corrente."_s;
        QTest::newRow("cmdPrimo") << u"cmdPrimo"_s << u"Visualizza il primo attestato in archivio."_s;
        QTest::newRow("cmdIndietro") << u"cmdIndietro"_s << u"Visualizza l'attestato precedente in archivio."_s;
        QTest::newRow("cmdAvanti") << u"cmdAvanti"_s << u"Visualizza l'attestato successivo in archivio."_s;
        QTest::newRow("cmdUltimo") << u"cmdUltimo"_s << u"Visualizza l'ultimo attestato in archivio."_s;
        QTest::newRow("cmdLogo") << u"cmdLogo"_s << u"Carica il logo dell'Ente."_s;
        QTest::newRow("imgLogo") << u"imgLogo"_s << u"Carica il logo dell'Ente."_s;
        QTest::newRow("btnTest") << u"btnTest"_s << u"Modifica i dati testuali presenti nell'attestato."_s;
        QTest::newRow("btnBordo") << u"btnBordo"_s << u"Imposta il bordo dell'attestato."_s;
        QTest::newRow("cmdGuida") << u"cmdGuida"_s << u"Visualizza la pagina della guida sensibile al contesto."_s;
        QTest::newRow("cmdEsci") << u"cmdEsci"_s << u"Esci da questo ambiente di lavoro."_s;
    }
    // The hint over the control, then emptied over the border picture and the certificate's name.
    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        open();
        // The idle text shown before the pointer enters anything.
        QCOMPARE(window->panInfo->text(), u"Pronto per archiviare un nuovo attestato..."_s);
        QWidget *w = window->findChild<QWidget *>(control);
        QVERIFY(w);
        // Enter events are sent by hand because the fixture keeps the real pointer away from every
        // window.
        QEvent enter(QEvent::Enter);
        // Each blank area gets its own hint-then-blank pass, so both the border picture and the
        // certificate's name are seen to empty the line.
        for (QWidget *blank : {static_cast<QWidget *>(window->imgSfondo), static_cast<QWidget *>(label("NomeAttestato"))}) {
            QApplication::sendEvent(w, &enter);
            QCOMPARE(window->panInfo->text(), hint);
            QApplication::sendEvent(blank, &enter);
            QCOMPARE(window->panInfo->text(), QString());
        }
        // Over another text of the mock-up the line stays.
        QApplication::sendEvent(w, &enter);
        QApplication::sendEvent(label("NomeIntestatario"), &enter);
        QCOMPARE(window->panInfo->text(), hint);
    }

    void help()
    {
        open();
        QString title;
        QString body;
        // The help dialog's title and text are read, then it is rejected so the click returns.
        prompter.modalHandlers.enqueue([&](QDialog &dialog) {
            auto *guida = qobject_cast<Guida *>(&dialog);
            title = guida->lblTitolo->text();
            body = guida->findChild<QPlainTextEdit *>()->toPlainText();
            return int(QDialog::Rejected);
        });
        click(window->cmdGuida);
        QCOMPARE(title, u"App Stampa Attestati"_s);
        // Only the opening words of the help text are checked.
        QVERIFY(body.startsWith(u"L'app Stampa Attestati serve"_s));
    }

    // A double-clicked line of the search brings its certificate: texts, border, number and its
    // stored logo; Save then overwrites that record.
    void searchHandsBackACertificate()
    {
        QVERIFY(!CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Bianchi Rosa"_s, u"bordo_06"_s),
                                          CertificateFixtures::logo(Qt::green)).failed);
        QVERIFY(!CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Verdi Anna"_s, u"bordo_02"_s),
                                          CertificateFixtures::logo(Qt::blue)).failed);
        open();
        int listed = 0;
        // The row count is read inside the handler and kept for the check after the click.
        prompter.modalHandlers.enqueue([&listed](QDialog &dialog) {
            dialog.show(); // as running it modally would
            QListView *lines = qobject_cast<TrovaAttestati *>(&dialog)->list->lstRecords;
            listed = rowCount(lines);
            doubleClickRow(lines, 0); // Bianchi comes first
            return dialog.result();
        });
        click(window->cmdTrova);
        QCOMPARE(listed, 2);
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        QCOMPARE(text("NomeIntestatario"), u"Bianchi Rosa"_s);
        QCOMPARE(window->txtBordo->text(), u"bordo_06"_s);
        QCOMPARE(window->imgSfondo->image(), border(u"bordo_06"_s));
        // A strong green channel at one pixel, with a margin for JPEG, shows record 1's own logo
        // was loaded and not record 2's blue one.
        QVERIFY(qGreen(window->imgLogo->image().pixel(30, 15)) > 200);
        label("Firma01")->setText(u"Altro docente"_s);
        click(window->cmdSalva);
        QCOMPARE(prompter.messages().last().text, kUpdated);
        // Still two records long: the number brought by the search made Save overwrite.
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 2 * 2019);
    }

    // Preview and print take what is on screen, saved or not, and leave the archive alone.
    void previewAndPrintTakeTheScreen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Kind>("delivery");
        QTest::newRow("cmdAnteprima") << u"cmdAnteprima"_s << u" Anteprima di stampa"_s << Kind::Preview;
        QTest::newRow("cmdStampa") << u"cmdStampa"_s << u" Stampa documento"_s << Kind::Print;
    }
    void previewAndPrintTakeTheScreen()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(Kind, delivery);
        open();
        // The holder is changed on screen only, never saved.
        label("NomeIntestatario")->setText(u"Non salvato"_s);
        QString printedHolder;
        // The prompter hands over the document it is asked to preview or print; the holder is read
        // from the report's txtNomeIntestatario element.
        prompter.onDocument = [&printedHolder](const Report::Document &document) {
            const auto *report = dynamic_cast<const Report::PreparedReport *>(&document);
            QVERIFY(report);
            printedHolder = report->find(0, u"txtNomeIntestatario").value(0)->joinedText();
        };
        // The modal options dialog opened first is confirmed with its btnStampa button.
        prompter.modalHandlers.enqueue([](QDialog &dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnStampa"_s), Qt::LeftButton);
            return dialog.result();
        });
        click(window->findChild<PictureButton *>(button));
        // The first call is that modal dialog with its caption; the last is the preview or print
        // delivery.
        QCOMPARE(prompter.calls.first().kind, Kind::Modal);
        QCOMPARE(prompter.calls.first().text, caption);
        QCOMPARE(prompter.calls.last().kind, delivery);
        QCOMPARE(printedHolder, u"Non salvato"_s);
        // Size 0: neither preview nor print saved the certificate.
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 0);
    }

    void exitCloses()
    {
        open();
        // The spy counts closed signals: Esci emits one and hides the window.
        QSignalSpy closed(window.get(), &Workspace::closed);
        click(window->cmdEsci);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!window->isVisible());
    }
};

// QTEST_MAIN creates the application object the widget tests need and runs every private slot,
// data rows included.
QTEST_MAIN(TestAttestatiWorkspace)
#include "tst_attestati_workspace.moc"
