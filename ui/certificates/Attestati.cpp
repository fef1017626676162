#include "ui/certificates/Attestati.h"

#include "certificates/CertificateBorders.h"
#include "certificates/LogoFile.h"
#include "core/ArchiveError.h"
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
#include "ui/shell/Guida.h"
#include "ui/widgets/HintLine.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PhotoBox.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"
#include "ui/widgets/WorkspaceParts.h"

#include <QLabel>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {

// The ten labels of the mock-up, in record order: place, font and colour as on paper.
struct MockUpLabel {
    const char *field;
    QRect place;
    int pixelSize;
    bool bold;
    bool italic;
    const char *colour;
};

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
static_assert(std::size(kLabels) == CertificateRecord::kTextCount);

const QString kLogoTitle = u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s;
const QString kLogoFilter = u"Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"_s;
const QString kLogoExtensions = u"JPG,JPEG,BMP"_s;

QLabel *picture(QWidget *parent, const char *name, const QRect &place, const QString &resource)
{
    auto *label = WindowSetup::place<QLabel>(parent, name, place);
    label->setPixmap(svgPixmap(resource, place.size(), parent->devicePixelRatioF()));
    return label;
}

} // namespace

std::span<const Attestati::ButtonSpec> Attestati::buttonSpecs()
{
    // The toolbar icons the two workspaces share are the trainee workspace's pictures (the
    // default folder); the others are this workspace's own.
    static const ButtonSpec kButtons[] = {
    {&Attestati::cmdNuovo, "cmdNuovo", "Nuovo", {24, 26, 37, 39}, "Crea un nuovo attestato.", &Attestati::cmdNuovoClick},
    {&Attestati::cmdSalva, "cmdSalva", "Salva", {81, 26, 37, 39}, "Salva l'attestato corrente in archivio.", &Attestati::cmdSalvaClick},
    {&Attestati::cmdTrova, "cmdTrova", "Trova", {138, 26, 37, 39}, "Trova attestati in archivio.", &Attestati::cmdTrovaClick},
    {&Attestati::cmdAnteprima, "cmdAnteprima", "Anteprima", {194, 28, 148, 32}, "Visualizza l'anteprima di stampa dell'attestato corrente.", &Attestati::cmdAnteprimaClick},
    {&Attestati::cmdStampa, "cmdStampa", "Stampa", {361, 28, 148, 32}, "Stampa l'attestato corrente.", &Attestati::cmdStampaClick},
    {&Attestati::cmdPrimo, "cmdPrimo", "Primo attestato", {529, 26, 37, 39}, "Visualizza il primo attestato in archivio.", &Attestati::cmdPrimoClick},
    {&Attestati::cmdIndietro, "cmdIndietro", "Attestato precedente", {571, 26, 37, 39}, "Visualizza l'attestato precedente in archivio.", &Attestati::cmdIndietroClick},
    {&Attestati::cmdAvanti, "cmdAvanti", "Attestato successivo", {691, 26, 37, 39}, "Visualizza l'attestato successivo in archivio.", &Attestati::cmdAvantiClick},
    {&Attestati::cmdUltimo, "cmdUltimo", "Ultimo attestato", {733, 26, 37, 39}, "Visualizza l'ultimo attestato in archivio.", &Attestati::cmdUltimoClick},
    {&Attestati::cmdLogo, "cmdLogo", "Logo", {789, 28, 68, 32}, "Carica il logo dell'Ente.", &Attestati::cmdLogoClick, "awards/cmdLogo"},
    {&Attestati::cmdGuida, "cmdGuida", "Guida", {877, 26, 37, 39}, "Visualizza la pagina della guida sensibile al contesto.", &Attestati::cmdGuidaClick},
    {&Attestati::cmdEsci, "cmdEsci", "Esci", {934, 26, 37, 39}, "Esci da questo ambiente di lavoro.", nullptr},
    {&Attestati::btnTest, "btnTest", "Testo", {860, 128, 96, 27}, "Modifica i dati testuali presenti nell'attestato.", &Attestati::btnTestClick, "awards/btnTest"},
    {&Attestati::btnBordo, "btnBordo", "Bordo", {860, 168, 96, 27}, "Imposta il bordo dell'attestato.", &Attestati::btnBordoClick, "awards/btnBordo"},
    };
    return kButtons;
}

Attestati::Attestati(Context &context, QWidget *parent)
    : Workspace(u"frmAttestati"_s, u" Lievitora - Stampa Attestati"_s, Look::kWorkspaceTop, parent)
    , m_context(context)
{
    Formats::applyToProcess();
    auto *panel = new CentredPanel(u"panAttestati"_s, {994, 692}, this);
    buildFrame(panel);
    buildMockUp(panel);
    buildButtons(panel);
}

void Attestati::buildFrame(QWidget *panel)
{
    auto *frame = new GradientBackground(Look::kWorkspaceTop, panel);
    frame->setObjectName(u"bkgCornice"_s);
    frame->setGeometry(6, 6, 982, 680);

    QList<QWidget *> blanks{this, panel, frame};
    blanks << WorkspaceParts::buttonBars(panel, {QRect(16, 16, 168, 57), QRect(186, 16, 331, 57),
                                                 QRect(521, 16, 256, 57), QRect(781, 16, 197, 57)});
    blanks << styledArea(panel, "bkgArea", {16, 80, 962, 554}, u"background: #C8D6E3;"_s);
    auto *banner = picture(panel, "icoIstruzioni", {24, 88, 946, 24}, u":/assets/awards/banner.svg"_s);
    banner->setAccessibleName(u"Premere Nuovo, regolare logo, testo e bordo, infine premere Salva"_s);
    auto *sheet = new GradientBackground(Look::kSteelBlue, panel);
    sheet->setObjectName(u"bkgAttestato"_s);
    sheet->setGeometry(24, 120, 946, 508);
    blanks << sheet;

    blanks << styledArea(panel, "shpInfo", {16, 642, 962, 32}, u"background: #3030DD;"_s);
    panInfo = new QLabel(u"Pronto per archiviare un nuovo attestato..."_s, panel);
    panInfo->setObjectName(u"panInfo"_s);
    panInfo->setGeometry(24, 650, 946, 20);
    panInfo->setFont(Look::font(u"Tahoma"_s, 12));
    panInfo->setStyleSheet(u"color: white;"_s);
    panInfo->setWordWrap(false);

    m_hints = new HintLine(panInfo);
    for (QWidget *w : std::as_const(blanks))
        m_hints->addBlank(w);

    lblPosizione = WindowSetup::place<QLabel>(panel, "lblPosizione", {606, 33, 86, 24});
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(Look::font(u"Verdana"_s, 16, true));
    lblPosizione->setAccessibleName(u"Numero attestato"_s);
}

void Attestati::buildMockUp(QWidget *panel)
{
    imgSfondo = new PhotoBox(u"imgSfondo"_s, {150, 128, 696, 492}, panel);
    imgSfondo->setAccessibleName(u"Bordo dell'attestato"_s);
    imgSfondo->setImage(svgImage(CertificateBorders::picture(CertificateBorders::defaultId()),
                                 CertificateBorders::kMediumSize));
    m_hints->addBlank(imgSfondo);
    txtBordo = new QLabel(CertificateBorders::defaultId(), panel);
    txtBordo->setObjectName(u"txtBordo"_s);
    txtBordo->hide();

    m_placeholder = svgImage(u":/certificates/imgBianco.svg"_s, {78, 80});
    imgBianco = new PhotoBox(u"imgBianco"_s, {248, 164, 78, 80}, panel);
    imgBianco->setImage(m_placeholder);
    imgBianco->hide();
    imgLogo = new PhotoBox(u"imgLogo"_s, {248, 164, 505, 80}, panel);
    imgLogo->setImage(m_placeholder);
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->setAccessibleName(u"Logo"_s);
    m_hints->addHint(imgLogo, u"Carica il logo dell'Ente."_s);
    connect(imgLogo, &PhotoBox::clicked, this, &Attestati::cmdLogoClick);

    auto *line = styledArea(panel, "icoLineaEnte", {386, 296, 225, 2}, u"background: #00A2E8;"_s);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture(panel, "icoConferito", {442, 350, 115, 19}, u":/certificates/conferito_a.svg"_s)
        ->setAccessibleName(u"conferito a"_s);
    picture(panel, "icoData", {410, 486, 181, 41}, u":/certificates/icoData.svg"_s)
        ->setAccessibleName(u"Data conferimento"_s);
    for (const QRect &place : {QRect(242, 558, 225, 2), QRect(530, 558, 225, 2)})
        styledArea(panel, place.x() < 500 ? "icoLineaFirma01" : "icoLineaFirma02", place, u"background: black;"_s)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (const MockUpLabel &row : kLabels) {
        auto *label = WindowSetup::place<QLabel>(panel, "", row.place);
        label->setObjectName(u"txt"_s + QLatin1StringView(row.field));
        QFont font = Look::font(u"Arial"_s, row.pixelSize, row.bold);
        font.setItalic(row.italic);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        label->setStyleSheet(u"color: "_s + QLatin1StringView(row.colour) + u"; background: transparent;"_s);
        m_labels << label;
    }
    m_hints->addBlank(label("NomeAttestato"_L1));
    setTexts(CertificateArchive::defaults());
}

void Attestati::buildButtons(QWidget *panel)
{
    buildPictureButtons(this, panel, *m_hints, u"studenti", buttonSpecs());
    connect(cmdEsci, &PictureButton::clicked, this, &QWidget::close);
}

QLabel *Attestati::label(QLatin1StringView field) const
{
    const int i = CertificateRecord::indexOf(field);
    return i >= 0 && i < CertificateRecord::kTextCount ? m_labels[i] : nullptr;
}

CertificateValues Attestati::values() const
{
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

void Attestati::applyBorder(const QString &id)
{
    txtBordo->setText(id);
    if (CertificateBorders::isKnown(id))
        imgSfondo->setImage(svgImage(CertificateBorders::picture(id), CertificateBorders::kMediumSize));
}

void Attestati::showCertificate(qint64 number, const CertificateValues &values, const QImage &logo)
{
    setTexts(values);
    // A stored identifier outside the catalogue is kept, with the picture on screen left as it is.
    applyBorder(Text::trimmed(values.texts[CertificateRecord::kBordo]));
    lblPosizione->setText(QString::number(number));
    imgLogo->setImage(logo.isNull() ? m_placeholder : logo);
}

void Attestati::resetToDefaults()
{
    setTexts(CertificateArchive::defaults());
    imgLogo->setImage(m_placeholder);
    lblPosizione->clear();
}

void Attestati::showEvent(QShowEvent *event)
{
    Workspace::showEvent(event);
    // Shown from the start screen, not restored from the task bar: that would lose what is typed.
    if (!event->spontaneous())
        FormShow();
}

void Attestati::FormShow()
{
    const CertificateArchive::Outcome opened = CertificateArchive::open();
    if (opened.shown)
        showCertificate(opened.shown->number, opened.shown->values, opened.logo.value_or(QImage()));
    else
        resetToDefaults();
}

void Attestati::apply(const CertificateArchive::Outcome &outcome, MessageKind failure)
{
    if (outcome.shown) {
        setTexts(outcome.shown->values);
        applyBorder(Text::trimmed(outcome.shown->values.texts[CertificateRecord::kBordo]));
    }
    lblPosizione->setText(outcome.label);
    if (outcome.logo)
        imgLogo->setImage(outcome.logo->isNull() ? m_placeholder : *outcome.logo);
    if (outcome.failed)
        m_context.prompter.message(this, failure, Messages::archiveAccess());
    else if (const QString text = outcome.messageText(); !text.isEmpty())
        m_context.prompter.message(this, MessageKind::Information, text);
}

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
    if (const auto missing = CertificateArchive::missingRequired(current)) {
        m_context.prompter.message(this, MessageKind::Warning, missing->message);
        return;
    }
    apply(CertificateArchive::save(lblPosizione->text(), current, imgLogo->image()), MessageKind::Plain);
}

void Attestati::cmdPrimoClick() { apply(CertificateArchive::go(RecordBrowse::Arrow::First, lblPosizione->text()), MessageKind::Error); }
void Attestati::cmdIndietroClick() { apply(CertificateArchive::go(RecordBrowse::Arrow::Previous, lblPosizione->text()), MessageKind::Error); }
void Attestati::cmdAvantiClick() { apply(CertificateArchive::go(RecordBrowse::Arrow::Next, lblPosizione->text()), MessageKind::Error); }
void Attestati::cmdUltimoClick() { apply(CertificateArchive::go(RecordBrowse::Arrow::Last, lblPosizione->text()), MessageKind::Error); }

void Attestati::cmdLogoClick()
{
    const QString path = m_context.prompter.openFileName(this, {kLogoTitle, kLogoFilter, {}, kLogoExtensions});
    if (path.isEmpty())
        return;
    const QImage logo(path);
    imgLogo->setImage(logo.isNull() ? m_placeholder : logo);
}

void Attestati::btnBordoClick()
{
    MenuBordi window(m_context, this);
    if (m_context.prompter.runModal(window) == QDialog::Accepted)
        applyBorder(window.chosenBorder());
}

void Attestati::cmdGuidaClick()
{
    openHelp(m_context, this, HelpTexts::certificates());
}

void Attestati::cmdTrovaClick()
{
    TrovaAttestati window(m_context, this);
    // The chosen certificate is shown as a record read from the archive, with its stored logo.
    connect(&window, &TrovaAttestati::certificateChosen, this, [this](qint64 number, const CertificateValues &chosen) {
        showCertificate(number, chosen, kLogoFiles.read(number));
    });
    m_context.prompter.runModal(window);
}

// What is printed is what the workspace shows now, saved or not.
void Attestati::cmdAnteprimaClick()
{
    AnteprimaAttestato window(m_context, certificatePage(values(), imgLogo->image()), this);
    m_context.prompter.runModal(window);
}

void Attestati::cmdStampaClick()
{
    StampaAttestato window(m_context, certificatePage(values(), imgLogo->image()), this);
    m_context.prompter.runModal(window);
}
