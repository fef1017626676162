/*
 * Runs the certificate search window: a QuickFindBox filled with one line per stored certificate
 * each time the program shows the window, with buttons to close, print the list, or preview the
 * certificates of the listed lines. A double-click resolves the selected line to its record, emits
 * certificateChosen and accepts; when that fails the window is just rejected. The bulk preview
 * reads every matching record, builds one page each with its stored logo and shows them together,
 * turning archive and preview errors into messages. done clears the list on every close, so each
 * showing starts afresh.
 */
#include "ui/certificates/TrovaAttestati.h"

#include "certificates/CertificateSearch.h"
#include "certificates/LogoFile.h"
#include "core/ArchiveError.h"
#include "core/Formats.h"
#include "core/QuickFind.h"
#include "reports/CertificateReport.h"
#include "reports/PreparedReport.h"
#include "reports/ResultListReport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/certificates/CertificatePages.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/WindowSetup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kPanelSize(833, 529);
const QString kArt = u":/assets/trovaattestati/"_s;

// The logo of a stored certificate as the workspace shows it: its file, or else the placeholder.
QImage storedLogo(qint64 recordNumber)
{
    const QImage logo = kLogoFiles.read(recordNumber);
    // Same placeholder resource and size as the workspace's, turned from a pixmap into an image
    // for the page.
    return logo.isNull() ? svgPixmap(u":/certificates/imgBianco.svg"_s, {78, 80}).toImage() : logo;
}

// The one preview of the listed lines' certificates, named apart from the preview of the single
// certificate on the workspace (" Attestato").
QString bulkPreviewCaption()
{
    return u" Lievitora - Anteprima attestati"_s;
}

QString previewFailure()
{
    return u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine."_s;
}

} // namespace

TrovaAttestati::TrovaAttestati(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmTrovaAttestati"_s);
    WindowSetup::fixedDialog(*this, u" Ricerca attestati in archivio"_s, {862, 560});
    setStyleSheet(u"#frmTrovaAttestati { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  u"stop: 0 %1, stop: 1 white); }"_s.arg(Look::kSteelBlue.name()));

    auto *panel = new CentredPanel(u"panContainer"_s, kPanelSize, this);
    ListWindow::picture(panel, "icoIntestazione", {8, 8, 817, 53}, kArt + u"intestazione.svg"_s);
    ListWindow::picture(panel, "icoIstruzioni", {8, 66, 642, 32}, kArt + u"istruzioni.svg"_s);
    list = new QuickFindBox(m_context.prompter, panel,
                            {104, {8, 168, 817, 313}, {16, 176, 801, 273}, {16, 455, 801, 20}, true,
                             u"Fare doppio clic su una voce in elenco per richiamare la scheda"_s});

    btnChiudi = ListWindow::button(panel, "btnChiudi", {8, 488, 150, 30}, u"Chiudi"_s);
    btnStampaAttestati = ListWindow::button(panel, "btnStampaAttestati", {341, 488, 150, 30}, u"Stampa attestati"_s);
    btnStampaAttestati->setToolTip(
        u"Stampa in un'unica anteprima gli attestati delle voci in elenco che contengono il testo da cercare "
        u"(tutte le voci se la casella è vuota), un foglio per attestato."_s);
    btnStampaAttestati->setAccessibleName(u"Stampa attestati delle voci in elenco"_s);
    btnStampa = ListWindow::button(panel, "btnStampa", {675, 488, 150, 30}, u"Stampa"_s);

    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &TrovaAttestati::btnStampaClick);
    connect(btnStampaAttestati, &QPushButton::clicked, this, &TrovaAttestati::btnStampaAttestatiClick);
    connect(list, &QuickFindBox::listDoubleClicked, this, &TrovaAttestati::lstRecordsDblClick);
}

void TrovaAttestati::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example restoring a minimised
    // window; only a show by the program reloads the lines, so re-exposing keeps the list and the
    // typed text.
    if (event->spontaneous())
        return;
    // The box is restarted before the fresh lines are loaded, then typing starts in the Trova box.
    list->restart();
    list->setLines(CertificateSearch::lines());
    list->txtTrova->setFocus(Qt::OtherFocusReason);
}

void TrovaAttestati::done(int result)
{
    // Every way of closing, accept, reject or Chiudi, passes through here and empties the list.
    list->clear();
    QDialog::done(result);
}

void TrovaAttestati::btnStampaClick()
{
    // Prints the lines now in the list under the search title, stamped with the context clock's
    // time.
    const auto document = Report::prepareResultList(CertificateSearch::printTitle(), list->lines(), {},
                                                    m_context.clock.now());
    m_context.prompter.print(this, *document);
}

void TrovaAttestati::btnStampaAttestatiClick()
{
    // The lines that hold the Trova text are chosen; an empty text selects every listed line.
    const QStringList chosen = CertificateSearch::linesToPrint(list->lines(), list->txtTrova->text());
    QList<LineMatch> records;
    try {
        // An archive error while reading the records shows the archive access message and nothing
        // is previewed.
        records = CertificateSearch::recordsForLines(chosen);
    } catch (const ArchiveError &) {
        m_context.prompter.message(this, MessageKind::Plain, Messages::archiveAccess());
        return;
    }
    // No matching records shows the empty-list message instead of an empty preview.
    if (records.isEmpty()) {
        m_context.prompter.message(this, MessageKind::Plain, QuickFind::emptyListMessage());
        return;
    }
    QList<Report::CertificateData> pages;
    pages.reserve(records.size());
    // std::as_const keeps the range loop from detaching the QList.
    for (const LineMatch &record : std::as_const(records))
        pages << certificatePage(CertificateValues::loadFrom(record.record), storedLogo(record.number));
    // Any std::exception from preparing or showing the pages becomes the preview failure warning.
    try {
        const auto certificates = Report::prepareCertificates(pages);
        m_context.prompter.preview(this, *certificates, bulkPreviewCaption());
    } catch (const std::exception &) {
        m_context.prompter.message(this, MessageKind::Warning, previewFailure());
    }
}

void TrovaAttestati::lstRecordsDblClick()
{
    // Number 0 and an empty record of the certificate layout, filled in by recordForLine when the
    // line resolves.
    LineMatch picked{0, Record(CertificateRecord::kLayout)};
    try {
        // No selected row, a line that does not resolve, or an archive error all reject the window
        // without emitting.
        if (list->selectedRow() < 0 || !CertificateSearch::recordForLine(list->selectedLine(), picked)) {
            reject();
            return;
        }
    } catch (const ArchiveError &) {
        reject();
        return;
    }
    // The signal is emitted before accept, so the workspace shows the certificate before done
    // clears the list.
    emit certificateChosen(picked.number, CertificateValues::loadFrom(picked.record));
    accept();
}
