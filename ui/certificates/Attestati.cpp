/*
 * Builds the certificate workspace: a paper-like mock-up of ten text labels over a border picture
 * and a logo box, driven by the record workspace's toolbar. The constructor lays out the sheet,
 * then the mock-up, then the button row, and buildMockUp ends by loading the archive defaults into
 * the labels. The certificate on screen is held only by the controls, so values() reads it back
 * from the labels and the hidden txtBordo label, and saving, preview and printing all start from
 * that read. Text editing goes through DatiAttestato, border choice through MenuBordi and lookup
 * through TrovaAttestati, each run modally through the prompter, with results coming back through
 * setTexts, applyBorder, showRecord and showPicture.
 */
#include "ui/certificates/Attestati.h"

#include "certificates/CertificateArchive.h"
#include "certificates/CertificateBorders.h"
#include "certificates/LogoFile.h"
#include "core/Formats.h"
#include "core/HelpTexts.h"
#include "core/Text.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/certificates/CertificatePages.h"
#include "ui/certificates/CertificatePrintWindows.h"
#include "ui/certificates/DatiAttestato.h"
#include "ui/certificates/MenuBordi.h"
#include "ui/certificates/TrovaAttestati.h"
#include "ui/widgets/ControlName.h"
#include "ui/widgets/HintLine.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PhotoBox.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The ten labels of the mock-up, in record order: place, font and colour as on paper.
struct MockUpLabel {
    // Record field name; buildMockUp turns it into the label's object name through
    // ControlName::text.
    const char *field;
    QRect place;
    // Passed to Look::font as the size together with bold; italic is set on the font afterwards.
    int pixelSize;
    bool bold;
    bool italic;
    // A CSS colour spliced into the label's style sheet, next to a transparent background so the
    // border picture shows through.
    const char *colour;
};

// Row order must follow the record's text order: m_labels is filled in this order and values() and
// setTexts index it by record position, so swapping two rows would swap their texts between
// fields.
constexpr MockUpLabel kLabels[] = {
    {"DenominazioneEnte", {184, 250, 626, 23}, 18, true, false, "#4682B4"},
    {"RecapitiEnte", {184, 272, 626, 22}, 14, false, false, "#4682B4"},
    {"NomeAttestato", {184, 312, 626, 29}, 24, true, false, "#DC143C"},
    {"NomeIntestatario", {184, 372, 626, 34}, 26, true, true, "#000000"},
    {"DatiIntestatario", {184, 404, 626, 22}, 14, false, false, "#000000"},
    {"MotivazioneRigo01", {184, 430, 626, 23}, 14, false, true, "#A52A2A"},
    {"MotivazioneRigo02", {184, 450, 626, 23}, 14, false, true, "#A52A2A"},
    {"Data", {432, 500, 140, 22}, 12, true, false, "#FFFFFF"},
    {"Firma01", {242, 562, 225, 20}, 12, false, false, "#000000"},
    {"Firma02", {530, 562, 225, 20}, 12, false, false, "#000000"},
};
// Keeps the table and the record in step: a row added or dropped would break the one-to-one
// indexing of m_labels.
static_assert(std::size(kLabels) == CertificateRecord::kTextCount);

const QString kLogoTitle = u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s;
const QString kLogoFilter = u"Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"_s;
// Handed to the prompter's open-file dialog together with the title and filter.
const QString kLogoExtensions = u"JPG,JPEG,BMP"_s;

constexpr QRect kBars[] = {{16, 16, 168, 57}, {186, 16, 331, 57}, {521, 16, 256, 57}, {781, 16, 197, 57}};

// Frame settings handed to RecordWorkspace, including the hint line, the ready message and the
// position label in which the record number is shown.
const WorkspaceFrame kFrame{
    .name = u"frmAttestati",
    .caption = u" Lievitora - Stampa Attestati",
    .panel = u"panAttestati",
    .panelSize = {994, 692},
    .frame = {6, 6, 982, 680},
    .outline = false,
    .bars = kBars,
    .hintBarClears = true,
    .hintLine = {24, 650, 946, 20},
    .ready = u"Pronto per archiviare un nuovo attestato...",
    .position = {606, 33, 86, 24},
    .positionName = u"Numero attestato",
    .help = &HelpTexts::certificates,
};

// Places a label at the given rectangle and fills it with the SVG resource rendered at exactly
// that size, scaled by the parent's device pixel ratio so it stays sharp on high-density screens.
QLabel *picture(QWidget *parent, const char *name, const QRect &place, const QString &resource)
{
    auto *label = WindowSetup::place<QLabel>(parent, name, place);
    label->setPixmap(svgPixmap(resource, place.size(), parent->devicePixelRatioF()));
    return label;
}

} // namespace

// The table is a function-local static, built once, so the returned span stays valid for the rest
// of the program.
std::span<const Attestati::ButtonSpec> Attestati::buttonSpecs()
{
    // tool builds the row of a standard workspace tool; the Logo, Testo and Bordo rows are written
    // out by hand with the member that stores the button and their own click handler.
    const auto tool = &Workspace::tool<Attestati>;
    static const ButtonSpec kButtons[] = {
    tool(Tool::Nuovo, {24, 26, 37, 39}, "Nuovo", "Crea un nuovo attestato."),
    tool(Tool::Salva, {81, 26, 37, 39}, "Salva", "Salva l'attestato corrente in archivio."),
    tool(Tool::Trova, {138, 26, 37, 39}, "Trova", "Trova attestati in archivio."),
    tool(Tool::Anteprima, {194, 28, 148, 32}, "Anteprima", "Visualizza l'anteprima di stampa dell'attestato corrente."),
    tool(Tool::Stampa, {361, 28, 148, 32}, "Stampa", "Stampa l'attestato corrente."),
    tool(Tool::Primo, {529, 26, 37, 39}, "Primo attestato", "Visualizza il primo attestato in archivio."),
    tool(Tool::Indietro, {571, 26, 37, 39}, "Attestato precedente", "Visualizza l'attestato precedente in archivio."),
    tool(Tool::Avanti, {691, 26, 37, 39}, "Attestato successivo", "Visualizza l'attestato successivo in archivio."),
    tool(Tool::Ultimo, {733, 26, 37, 39}, "Ultimo attestato", "Visualizza l'ultimo attestato in archivio."),
    {&Attestati::cmdLogo, "cmdLogo", "Logo", {789, 28, 68, 32}, "Carica il logo dell'Ente.", &Attestati::cmdLogoClick},
    tool(Tool::Guida, {877, 26, 37, 39}, "Guida", "Visualizza la pagina della guida sensibile al contesto."),
    tool(Tool::Esci, {934, 26, 37, 39}, "Esci", "Esci da questo ambiente di lavoro."),
    {&Attestati::btnTest, "btnTest", "Testo", {860, 128, 96, 27}, "Modifica i dati testuali presenti nell'attestato.", &Attestati::btnTestClick},
    {&Attestati::btnBordo, "btnBordo", "Bordo", {860, 168, 96, 27}, "Imposta il bordo dell'attestato.", &Attestati::btnBordoClick},
    };
    return kButtons;
}

Attestati::Attestati(Context &context, QWidget *parent) : RecordWorkspace(context, kFrame, parent)
{
    // The sheet comes first because sibling widgets created later paint above earlier ones, so the
    // mock-up built next lies on top of the gradient sheet.
    buildSheet();
    buildMockUp();
    buildButtons(buttonSpecs(), u"awards");
}

// The body box, the banner across its top and the gradient sheet that holds the mock-up.
void Attestati::buildSheet()
{
    QWidget *p = panel();
    hints().addBlank(styledArea(p, "bkgArea", {16, 80, 962, 554}, u"background: #C8D6E3;"_s));
    auto *banner = picture(p, "icoIstruzioni", {24, 88, 946, 24}, u":/assets/awards/banner.svg"_s);
    banner->setAccessibleName(u"Premere Nuovo, regolare logo, testo e bordo, infine premere Salva"_s);
    auto *sheet = new GradientBackground(Look::kSteelBlue, p);
    sheet->setObjectName(u"bkgAttestato"_s);
    sheet->setGeometry(24, 120, 946, 508);
    hints().addBlank(sheet);
}

void Attestati::buildMockUp()
{
    QWidget *panel = this->panel();
    // The border picture spans the mock-up area and starts on the default design at medium size.
    imgSfondo = new PhotoBox(u"imgSfondo"_s, {150, 128, 696, 492}, panel);
    imgSfondo->setAccessibleName(u"Bordo dell'attestato"_s);
    imgSfondo->setImage(svgImage(CertificateBorders::picture(CertificateBorders::defaultId()),
                                 CertificateBorders::kMediumSize));
    hints().addBlank(imgSfondo);
    // Hidden label holding the border identifier; values() takes the kBordo text from it, so it
    // stays the certificate's border even when no catalogue picture matches it.
    txtBordo = new QLabel(CertificateBorders::defaultId(), panel);
    txtBordo->setObjectName(ControlName::text(CertificateRecord::kFields[CertificateRecord::kBordo].name));
    txtBordo->hide();

    // One placeholder image shared by imgBianco, imgLogo and showPicture when there is no logo;
    // placeholderLogo() returns it.
    m_placeholder = svgImage(u":/certificates/imgBianco.svg"_s, {78, 80});
    imgBianco = new PhotoBox(u"imgBianco"_s, {248, 164, 78, 80}, panel);
    imgBianco->setImage(m_placeholder);
    imgBianco->hide();
    // The logo box shares the placeholder's top-left corner but is wider (505 px against 78) and
    // clickable, running the same handler as the Logo button.
    imgLogo = new PhotoBox(u"imgLogo"_s, {248, 164, 505, 80}, panel);
    imgLogo->setImage(m_placeholder);
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->setAccessibleName(u"Logo"_s);
    hints().addHint(imgLogo, u"Carica il logo dell'Ente."_s);
    connect(imgLogo, &PhotoBox::clicked, this, &Attestati::cmdLogoClick);

    // Decorative lines let mouse events through so they do not block clicks on the widgets
    // beneath.
    auto *line = styledArea(panel, "icoLineaEnte", {386, 296, 225, 2}, u"background: #00A2E8;"_s);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture(panel, "icoConferito", {442, 350, 115, 19}, u":/certificates/conferito_a.svg"_s)
        ->setAccessibleName(u"conferito a"_s);
    picture(panel, "icoData", {410, 486, 181, 41}, u":/certificates/icoData.svg"_s)
        ->setAccessibleName(u"Data conferimento"_s);
    // The x coordinate picks the name: 242 gives icoLineaFirma01, 530 gives icoLineaFirma02.
    for (const QRect &place : {QRect(242, 558, 225, 2), QRect(530, 558, 225, 2)})
        styledArea(panel, place.x() < 500 ? "icoLineaFirma01" : "icoLineaFirma02", place, u"background: black;"_s)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);

    // One label per kLabels row, centred and without word wrap so each text stays on a single
    // line, appended to m_labels in table order, which is record order.
    for (const MockUpLabel &row : kLabels) {
        auto *label = WindowSetup::place<QLabel>(panel, "", row.place);
        label->setObjectName(ControlName::text(row.field));
        QFont font = Look::font(u"Arial"_s, row.pixelSize, row.bold);
        font.setItalic(row.italic);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        label->setStyleSheet(u"color: "_s + QLatin1StringView(row.colour) + u"; background: transparent;"_s);
        m_labels << label;
    }
    hints().addBlank(label("NomeAttestato"_L1));
    // Only the ten texts come from the defaults; the border stays the default design set on
    // txtBordo above.
    setTexts(CertificateArchive::defaults());
}

QLabel *Attestati::label(QLatin1StringView field) const
{
    // Any index outside 0 to kTextCount-1, such as a negative one for an unknown name or the
    // border field, gives nullptr.
    const int i = CertificateRecord::indexOf(field);
    return i >= 0 && i < CertificateRecord::kTextCount ? m_labels[i] : nullptr;
}

CertificateValues Attestati::values() const
{
    // Each label and the border label are trimmed, so what is saved or printed matches what is on
    // screen minus surrounding blanks.
    CertificateValues values;
    for (int i = 0; i < CertificateRecord::kTextCount; ++i)
        values.texts[size_t(i)] = Text::trimmed(m_labels[i]->text());
    values.texts[CertificateRecord::kBordo] = Text::trimmed(txtBordo->text());
    return values;
}

void Attestati::setTexts(const CertificateValues &values)
{
    for (int i = 0; i < CertificateRecord::kTextCount; ++i)
        m_labels[i]->setText(Text::trimmed(values.texts[size_t(i)]));
}

// The identifier is stored even when it is unknown; the picture changes only for catalogue
// designs, so an unknown identifier leaves the previous border picture showing.
void Attestati::applyBorder(const QString &id)
{
    txtBordo->setText(id);
    if (CertificateBorders::isKnown(id))
        imgSfondo->setImage(svgImage(CertificateBorders::picture(id), CertificateBorders::kMediumSize));
}

void Attestati::showValues(const CertificateValues &values)
{
    setTexts(values);
    // A stored identifier outside the catalogue is kept, with the picture on screen left as it is.
    applyBorder(Text::trimmed(values.texts[CertificateRecord::kBordo]));
}

void Attestati::showPicture(const QImage &logo)
{
    // A null image, such as the empty one from resetToDefaults or a file that failed to load,
    // shows the placeholder instead.
    imgLogo->setImage(logo.isNull() ? m_placeholder : logo);
}

// The border label and picture are left as they are; only texts, logo and position are reset.
void Attestati::resetToDefaults()
{
    setTexts(CertificateArchive::defaults());
    showPicture({});
    lblPosizione->clear();
}

Attestati::Outcome Attestati::browse(RecordBrowse::Arrow arrow, const QString &label)
{
    // Navigation is delegated to the archive; label is the current position text, from which it
    // moves.
    return CertificateArchive::go(arrow, label);
}

// Every opening shows the last certificate stored, or the defaults on an empty archive.
void Attestati::formShow()
{
    // The outcome holds the shown record, if any, and an optional stored logo; no logo becomes a
    // null image and so the placeholder.
    const Outcome opened = CertificateArchive::open();
    if (opened.shown) {
        showRecord(opened.shown->number, opened.shown->values);
        showPicture(opened.picture.value_or(QImage()));
    } else {
        resetToDefaults();
    }
}

// Runs the data-entry dialog on the prefilled texts; only when it is accepted are its trimmed
// texts copied into the labels, the border untouched. Returns whether they were.
bool Attestati::editTexts(const CertificateValues &prefilled)
{
    DatiAttestato window(m_context, this);
    window.setTexts(prefilled);
    if (m_context.prompter.runModal(window) != QDialog::Accepted)
        return false;
    setTexts(window.texts());
    return true;
}

void Attestati::cmdNuovoClick()
{
    // From here on the workspace holds a new certificate, even if the dialog is cancelled.
    lblPosizione->clear();
    // Starts from what is on screen, so entity, certificate name, motivation and signatures carry
    // over; holder name and holder data are blanked and the date is set to today by the context
    // clock.
    CertificateValues prefilled = values();
    prefilled["NomeIntestatario"_L1].clear();
    prefilled["DatiIntestatario"_L1].clear();
    prefilled["Data"_L1] = Formats::date(m_context.clock.now().date());
    editTexts(prefilled);
}

void Attestati::btnTestClick()
{
    editTexts(values());
}

void Attestati::cmdSalvaClick()
{
    const CertificateValues current = values();
    // The first missing required field, if any, is reported as a warning and nothing is saved.
    if (const auto missing = CertificateArchive::missingRequired(current)) {
        m_context.prompter.message(this, MessageKind::Warning, missing->message);
        return;
    }
    saveAsking(
        [&](const RecordVersion &expected) {
            // Saves under the current position text, which is empty after Nuovo, with the logo on
            // screen and the record version saveAsking supplies.
            return CertificateArchive::save(lblPosizione->text(), current, imgLogo->image(), expected);
        },
        MessageKind::Plain);
}

void Attestati::cmdLogoClick()
{
    const QString path = m_context.prompter.openFileName(this, {kLogoTitle, kLogoFilter, {}, kLogoExtensions});
    // An empty path means the file dialog was cancelled; the current logo stays.
    if (path.isEmpty())
        return;
    // A file that fails to load yields a null QImage, which showPicture replaces with the
    // placeholder.
    showPicture(QImage(path));
}

void Attestati::btnBordoClick()
{
    MenuBordi window(m_context, this);
    // MenuBordi opens on the first design whatever the current border is; the choice is applied
    // only when the window is accepted.
    if (m_context.prompter.runModal(window) == QDialog::Accepted)
        applyBorder(window.chosenBorder());
}

void Attestati::cmdTrovaClick()
{
    // The window lives on the stack, so the connection below ends with it when this method
    // returns.
    TrovaAttestati window(m_context, this);
    // The chosen certificate is shown as a record read from the archive, with its stored logo.
    connect(&window, &TrovaAttestati::certificateChosen, this, [this](qint64 number, const CertificateValues &chosen) {
        showRecord(number, chosen);
        // The logo is read from its file by record number; a null result shows the placeholder.
        showPicture(kLogoFiles.read(number));
    });
    m_context.prompter.runModal(window);
}

// What is printed is what the workspace shows now, saved or not.
void Attestati::cmdAnteprimaClick()
{
    runModal<AnteprimaAttestato>(certificatePage(values(), imgLogo->image()));
}

void Attestati::cmdStampaClick()
{
    // Like the preview, built from the current values and logo, so unsaved edits print too.
    runModal<StampaAttestato>(certificatePage(values(), imgLogo->image()));
}
