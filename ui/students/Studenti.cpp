/*
 * Implements the trainee workspace on RecordWorkspace. The constructor draws the sheet and lays
 * out the edits from kEdits through DataEntryForm. It then adds one hidden label for each
 * remaining record field and builds the button rows. values and showValues map the record, in
 * field order, onto the edits and then the labels; browsing, saving and searching go through them.
 * The position label marks a stored record: it is empty for a new one, and duplicating, saving and
 * the tests window all read it. Child windows run modally and hand data back through connected
 * signals.
 */
#include "ui/students/Studenti.h"

#include "core/HelpTexts.h"
#include "core/PositionLabel.h"
#include "core/ShellOpen.h"
#include "core/Text.h"
#include "students/PhotoFile.h"
#include "students/StudentArchive.h"
#include "ui/CallerTag.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/checks/IdentifierChecks.h"
#include "ui/students/AllegaCartella.h"
#include "ui/students/Prove_Sostenute.h"
#include "ui/students/Slideshow_Studenti.h"
#include "ui/students/StudentSheetWindows.h"
#include "ui/students/TrovaStudenti.h"
#include "ui/students/WebCam.h"
#include "ui/students/Zoom.h"
#include "ui/widgets/ControlName.h"
#include "ui/widgets/DataEntryForm.h"
#include "ui/widgets/HintLine.h"
#include "ui/widgets/PhotoBox.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/PictureToDisk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The 26 edits in record order, which is also the Enter order.
constexpr EditSpec kEdits[] = {
    {"Studente", "Cognome e nome:", 364, 164, 240, TypingRule::Free, true},
    {"Sesso", "Sesso:", 610, 164, 64, TypingRule::UpperTrimmed, false, true},
    {"DataNasc", "Data nascita:", 680, 164, 108},
    {"Cittadinanza", "Cittadinanza:", 794, 164, 170},
    {"LuogoNasc", "Luogo nascita:", 364, 212, 240},
    {"Indirizzo", "Indirizzo residenza:", 610, 212, 354},
    {"Citta", "Città:", 364, 260, 240},
    {"Cap", "CAP:", 610, 260, 90},
    {"Nazione", "Nazione:", 706, 260, 258},
    {"CodFisc", "Codice fiscale:", 364, 308, 214, TypingRule::UpperTrimmed},
    {"Civile", "Stato civile:", 610, 308, 154},
    {"Esercente", "Estremi documento:", 770, 308, 194},
    {"Studio", "Titolo di studio:", 364, 356, 240},
    {"Lingue", "Lingue conosciute:", 610, 356, 354},
    {"Email", "E-mail:", 364, 404, 214, TypingRule::Trimmed},
    {"Tel", "Tel. casa:", 610, 404, 174},
    {"Cel", "Tel. cellulare:", 790, 404, 174},
    {"Corso", "Corso:", 364, 452, 240, TypingRule::Free, true},
    {"Classe", "Classe:", 610, 452, 122, TypingRule::Free, true},
    {"Inizio", "Data inizio:", 738, 452, 110, TypingRule::Free, true},
    {"Fine", "Data fine:", 854, 452, 110, TypingRule::Free, true},
    {"Assenze", "Assenze:", 364, 500, 600},
    {"Commissione", "Commissione esame finale:", 364, 548, 297},
    {"DataEsame", "Data esame:", 667, 548, 145},
    {"Esito", "Esito:", 818, 548, 146},
    {"Note", "Note:", 32, 596, 708},
};
// Ties the table to the record layout: edits()[i] is taken as field i in values, showValues and
// sheetData, so a row added here without the record changing fails to compile.
static_assert(std::size(kEdits) == StudentRecord::kEditCount);

constexpr int kBarY = 30;
// The bars, the buttons and the position label are placed from kBarY, so changing it moves the
// whole top row together.
constexpr QRect kBars[] = {{18, 22, 210, 55}, {232, 22, 328, 55}, {566, 22, 260, 55}, {832, 22, 146, 55}};

const WorkspaceFrame kFrame{
    .name = u"frmStudenti",
    .caption = u" Lievitora - Archivio Iscritti",
    .panel = u"panStudenti",
    .bars = kBars,
    .position = {649, kBarY + 5, 91, 28},
    .help = &HelpTexts::students,
};

} // namespace

std::span<const Studenti::ButtonSpec> Studenti::buttonSpecs()
{
    // Rows made by tool stand for tools the base workspace knows; the rows written out in full
    // name their own member pointer and click handler.
    const auto tool = &Workspace::tool<Studenti>;
    // Static, so the table is built once and the returned span stays valid after the call.
    static const ButtonSpec kButtons[] = {
    tool(Tool::Nuovo, {24, kBarY, 37, 39}, "Nuovo", "Prepara la schermata per l'inserimento di una nuova scheda."),
    {&Studenti::cmdDuplica, "cmdDuplica", "Duplica", {64, kBarY, 37, 39}, "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.", &Studenti::cmdDuplicaClick},
    tool(Tool::Salva, {104, kBarY, 37, 39}, "Salva", "Salva la scheda in archivio."),
    tool(Tool::Trova, {144, kBarY, 37, 39}, "Trova", "Trova una scheda in archivio."),
    {&Studenti::cmdFile, "cmdFile", "Allega file", {184, kBarY, 37, 39}, "Allega file alla scheda.", &Studenti::cmdFileClick},
    tool(Tool::Anteprima, {238, kBarY + 4, 148, 32}, "Anteprima", "Visualizza l'anteprima di stampa della scheda."),
    tool(Tool::Stampa, {405, kBarY + 4, 148, 32}, "Stampa", "Stampa la scheda."),
    tool(Tool::Primo, {572, kBarY, 37, 39}, "Prima scheda", "Visualizza la prima scheda in archivio."),
    tool(Tool::Indietro, {614, kBarY, 37, 39}, "Scheda precedente", "Visualizza la scheda precedente in archivio."),
    tool(Tool::Avanti, {740, kBarY, 37, 39}, "Scheda successiva", "Visualizza la scheda successiva in archivio."),
    tool(Tool::Ultimo, {782, kBarY, 37, 39}, "Ultima scheda", "Visualizza l'ultima scheda in archivio."),
    {&Studenti::cmdSlideshow, "cmdSlideshow", "Slide show", {838, kBarY, 37, 39}, "Esegui lo slide show.", &Studenti::cmdSlideshowClick},
    tool(Tool::Guida, {894, kBarY, 37, 39}, "Guida", "Visualizza la guida in linea."),
    tool(Tool::Esci, {936, kBarY, 37, 39}, "Esci", "Esci da questa schermata di lavoro."),
    {&Studenti::btnCaricaFoto, "btnCaricaFoto", "Carica foto", {38, 523, 108, 40}, "Carica una foto esistente.", &Studenti::btnCaricaFotoClick},
    {&Studenti::btnWebcam, "btnWebcam", "Webcam", {154, 523, 42, 40}, "Cattura la foto con una webcam.", &Studenti::btnWebcamClick},
    {&Studenti::btnSalvaFoto, "btnSalvaFoto", "Salva foto", {204, 523, 42, 40}, "Salva la foto su disco.", &Studenti::btnSalvaFotoClick},
    {&Studenti::btnCancFoto, "btnCancFoto", "Cancella foto", {254, 523, 42, 40}, "Cancella la foto.", &Studenti::btnCancFotoClick},
    {&Studenti::btnZoomFoto, "btnZoomFoto", "Zoom foto", {304, 523, 42, 40}, "Visualizza la foto nelle sue dimensioni reali.", &Studenti::btnZoomFotoClick},
    {&Studenti::btnCodFisc, "btnCodFisc", "Controlla codice fiscale", {582, 308, 22, 22}, "Controlla il codice fiscale.", &Studenti::btnCodFiscClick},
    {&Studenti::btnEmail, "btnEmail", "Invia e-mail", {582, 404, 22, 22}, "Invia una e-mail all'indirizzo indicato.", &Studenti::btnEmailClick},
    {&Studenti::btnProve, "btnProve", "Prove sostenute", {766, 580, 197, 40}, "Registra le prove sostenute dal frequentatore.", &Studenti::btnProveClick},
    };
    return kButtons;
}

Studenti::Studenti(Context &context, QWidget *parent) : RecordWorkspace(context, kFrame, parent)
{
    buildSheet();
    m_form = new DataEntryForm(panel(), kEdits, StudentRecord::kLayout);
    // One hidden label for each field from kEditCount up to kFieldCount, kept in field order, so
    // list index i holds field kEditCount + i; these carry attachment texts that have no edit.
    for (int i = StudentRecord::kEditCount; i < StudentRecord::kFieldCount; ++i) {
        auto *label = new QLabel(panel());
        label->setObjectName(ControlName::label(StudentRecord::kFields[i].name));
        label->hide();
        m_attachmentLabels << label;
    }

    // A one-pixel, flat, transparent button that can take focus; cmdSalvaClick moves focus here so
    // it leaves the edits before their texts are read.
    btnFocus = new QPushButton(panel());
    btnFocus->setObjectName(u"btnFocus"_s);
    btnFocus->setGeometry(0, 0, 1, 1);
    btnFocus->setFlat(true);
    btnFocus->setFocusPolicy(Qt::StrongFocus);
    btnFocus->setStyleSheet(u"border: none; background: transparent;"_s);

    buildButtons(buttonSpecs(), u"studenti");
    // The same blank image fills both photo boxes, and showPicture falls back to it for any null
    // picture.
    m_placeholder = svgImage(u":/assets/studenti/imgBianco.svg"_s, {307, 394});
    imgBianco->setImage(m_placeholder);
    imgFoto->setImage(m_placeholder);
}

// The sheet behind the edits, the photo frame and the bar under the photo.
void Studenti::buildSheet()
{
    QWidget *p = panel();
    QList<QWidget *> blanks;
    // Every widget gathered in blanks, the photo box included, is registered with the hint line
    // once all are built; the heading and the gradient line are not.
    blanks << styledArea(p, "bkgArea", {16, 80, 962, 556}, u"background: #C8D6E3;"_s);
    blanks << styledArea(p, "bkgScheda", {24, 88, 946, 538}, u"background: white;"_s);
    blanks << styledArea(p, "shpFoto", {30, 94, 324, 410}, u"background: #E0E9F1;"_s);
    blanks << styledArea(p, "shpBarraFoto", {30, 512, 324, 60}, u"background: #E0E9F1;"_s);

    auto *heading = new QLabel(p);
    heading->setObjectName(u"icoIntestazione"_s);
    heading->setGeometry(364, 94, 600, 32);
    heading->setPixmap(svgPixmap(u":/assets/studenti/intestazione.svg"_s, {600, 32}, devicePixelRatioF()));
    heading->setAccessibleName(u"Scheda iscritto"_s);
    auto *line = styledArea(p, "shpLinea", {364, 132, 600, 6},
                      u"background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4682B4, stop:1 white);"_s);
    // The gradient strip lets mouse events through to whatever lies beneath it.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);

    imgFoto = new PhotoBox(u"imgFoto"_s, {38, 102, 307, 394}, p);
    imgFoto->setAccessibleName(u"Foto"_s);
    blanks << imgFoto;
    // Sits hidden over the same rectangle as imgFoto and only ever holds the placeholder.
    imgBianco = new PhotoBox(u"imgBianco"_s, {38, 102, 307, 394}, p);
    imgBianco->hide();
    for (QWidget *w : std::as_const(blanks))
        hints().addBlank(w);
}

QLineEdit *Studenti::edit(QLatin1StringView field) const
{
    return m_form->edit(field);
}

QLabel *Studenti::attachmentLabel(QLatin1StringView field) const
{
    // A field that comes before the edits gives a negative index and nullptr; with 26 edits, field
    // index 28 gives label 2, and an index past the list also gives nullptr through QList::value.
    const int index = StudentRecord::indexOf(field) - StudentRecord::kEditCount;
    return index >= 0 ? m_attachmentLabels.value(index) : nullptr;
}

StudentValues Studenti::values() const
{
    StudentValues values;
    // Read by position, so the order of the edits and labels must match the record's field order;
    // each text is trimmed.
    for (int i = 0; i < StudentRecord::kEditCount; ++i)
        values.texts[size_t(i)] = Text::trimmed(m_form->edits()[i]->text());
    for (int i = StudentRecord::kEditCount; i < StudentRecord::kFieldCount; ++i)
        values.texts[size_t(i)] = Text::trimmed(m_attachmentLabels[i - StudentRecord::kEditCount]->text());
    return values;
}

void Studenti::showValues(const StudentValues &values)
{
    // Texts go in as given; values trims them again when they are read back.
    for (int i = 0; i < StudentRecord::kEditCount; ++i)
        m_form->edits()[i]->setText(values.texts[size_t(i)]);
    for (int i = StudentRecord::kEditCount; i < StudentRecord::kFieldCount; ++i)
        m_attachmentLabels[i - StudentRecord::kEditCount]->setText(values.texts[size_t(i)]);
}

void Studenti::showPicture(const QImage &picture)
{
    // A null picture, as passed by new, duplicate and delete photo, shows the placeholder instead.
    imgFoto->setImage(picture.isNull() ? m_placeholder : picture);
}

void Studenti::showTrainee(qint64 number, const StudentValues &values)
{
    // The record is shown first, then the photo read by that same number, so the picture belongs
    // to the record just shown.
    showRecord(number, values);
    showPicture(PhotoFile::read(number));
}

void Studenti::setAttachments(const StudentValues &attachments)
{
    for (int i = StudentRecord::kEditCount; i < StudentRecord::kFieldCount; ++i) {
        const QLatin1StringView field(StudentRecord::kFields[i].name);
        // Only the attachment fields are copied over; the edits keep what is on screen.
        attachmentLabel(field)->setText(attachments[field]);
    }
}

Studenti::Outcome Studenti::browse(RecordBrowse::Arrow arrow, const QString &label)
{
    // The archive does the move from the current position label text in the direction of the
    // arrow.
    return StudentArchive::go(arrow, label);
}

// Each opening from the start screen shows a new record; the last one shown is not shown again.
void Studenti::formShow()
{
    cmdNuovoClick();
}

void Studenti::cmdNuovoClick()
{
    // An empty position label marks the record as unsaved, which cmdDuplicaClick and btnProveClick
    // turn away.
    showValues(StudentValues());
    showPicture({});
    lblPosizione->clear();
    edit("Studente"_L1)->setFocus(Qt::OtherFocusReason);
}

void Studenti::cmdDuplicaClick()
{
    // Only a stored record can be duplicated; a label holding only spaces counts as empty.
    if (Text::trimmed(lblPosizione->text()).isEmpty()) {
        m_context.prompter.message(this, MessageKind::Warning, StudentArchive::duplicateNeedsStoredRecordMessage());
        return;
    }
    // The edits keep their texts, but the attachments, the photo and the position are cleared, so
    // the copy starts unsaved with no attachments and no photo.
    for (QLabel *label : std::as_const(m_attachmentLabels))
        label->clear();
    lblPosizione->clear();
    showPicture({});
    edit("Studente"_L1)->setFocus(Qt::OtherFocusReason);
    m_context.prompter.message(this, MessageKind::Information, StudentArchive::duplicateReadyMessage());
}

void Studenti::cmdSalvaClick()
{
    btnFocus->setFocus(Qt::OtherFocusReason);
    const StudentValues current = values();
    // The first missing mandatory field is reported and focused; its name is turned into Latin-1
    // to look up its edit.
    if (const auto missing = StudentArchive::missingMandatory(current)) {
        m_context.prompter.message(this, MessageKind::Warning, missing->message);
        edit(QLatin1StringView(missing->field.toLatin1()))->setFocus(Qt::OtherFocusReason);
        return;
    }
    // saveAsking supplies the stored version it expects; the save uses the trimmed values taken
    // above, the photo on screen and the current position label.
    saveAsking(
        [&](const RecordVersion &expected) {
            return StudentArchive::save(lblPosizione->text(), current, imgFoto->image(), expected);
        },
        MessageKind::Error);
}

Report::StudentSheetData Studenti::sheetData() const
{
    Report::StudentSheetData data;
    // Only the edits reach the sheet, keyed by field name and not trimmed; the attachment labels
    // are left out.
    for (int i = 0; i < StudentRecord::kEditCount; ++i)
        data.fields.insert(QString::fromLatin1(StudentRecord::kFields[i].name), m_form->edits()[i]->text());
    data.photo = imgFoto->image();
    return data;
}

void Studenti::cmdAnteprimaClick()
{
    runModal<AnteprimaStudenti>(sheetData());
}

void Studenti::cmdStampaClick()
{
    runModal<StampaStudenti>(sheetData());
}

void Studenti::cmdSlideshowClick()
{
    runModal<Slideshow_Studenti>();
}

void Studenti::btnWebcamClick()
{
    WebCam window(m_context, this);
    // The caller tag is set before the window runs; an imported photo goes straight into imgFoto
    // without passing through showPicture.
    window.lblMemory->setText(callerTagText(CallerTag::Euro01));
    connect(&window, &WebCam::photoImported, imgFoto, &PhotoBox::setImage);
    m_context.prompter.runModal(window);
}

void Studenti::btnZoomFotoClick()
{
    Zoom window(m_context, this);
    // The image is taken from the photo box, so the placeholder is zoomed when no photo is set.
    window.setPicture(imgFoto->image());
    m_context.prompter.runModal(window);
}

void Studenti::btnCaricaFotoClick()
{
    const QString path = m_context.prompter.openFileName(
        this, {u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s,
               u"Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"_s, {}, {}});
    // A cancelled dialog gives an empty path and leaves the photo alone; a file that fails to load
    // gives a null QImage, which shows the placeholder.
    if (path.isEmpty())
        return;
    showPicture(QImage(path));
}

void Studenti::btnSalvaFotoClick()
{
    // The user asked for this copy: a failure is told, and the picture stays on screen.
    if (PictureToDisk::save(m_context.prompter, this, imgFoto->image()) == PictureToDisk::Outcome::Failed)
        m_context.prompter.message(this, MessageKind::Warning,
                                   u"Attenzione: non è stato possibile salvare la foto nel file indicato."_s);
}

void Studenti::btnCancFotoClick()
{
    showPicture({});
}

void Studenti::btnCodFiscClick()
{
    openIdentifierCheck(m_context, this, edit("CodFisc"_L1)->text());
}

void Studenti::btnEmailClick()
{
    // The address is trimmed before the mailto link is built from it.
    m_context.prompter.openExternal(TMisc::urlFor(u"\"mailto:"_s + Text::trimmed(edit("Email"_L1)->text()) + u'"'));
}

void Studenti::btnProveClick()
{
    // Tests are filed under the trainee's record number, so the record must be stored and carry a
    // name before the window opens.
    if (Text::trimmed(lblPosizione->text()).isEmpty()) {
        m_context.prompter.message(this, MessageKind::Warning,
                                   u"Attenzione: la registrazione delle prove sostenute può avvenire soltanto dopo "
                                   u"aver salvato la scheda del frequentatore."_s);
        return;
    }
    if (Text::trimmed(edit("Studente"_L1)->text()).isEmpty()) {
        m_context.prompter.message(this, MessageKind::Warning,
                                   u"Attenzione: per registrare le prove sostenute è necessario indicare il nome "
                                   u"del frequentatore."_s);
        edit("Studente"_L1)->setFocus(Qt::OtherFocusReason);
        return;
    }
    Prove_Sostenute window(m_context, this);
    // A label with no readable number becomes 0, which the tests window treats as no trainee.
    window.setRecordNumber(PositionLabel::number(lblPosizione->text()).value_or(0));
    window.setTraineeName(edit("Studente"_L1)->text());
    m_context.prompter.runModal(window);
}

void Studenti::cmdTrovaClick()
{
    TrovaStudenti window(m_context, this);
    window.lblMemory->setText(callerTagText(CallerTag::Studenti));
    // Each record the search hands back is shown in turn through showTrainee, so the last one
    // stays on screen.
    connect(&window, &TrovaStudenti::traineeChosen, this, &Studenti::showTrainee);
    m_context.prompter.runModal(window);
}

void Studenti::cmdFileClick()
{
    AllegaCartella window(m_context, this);
    window.lblMemory->setText(callerTagText(CallerTag::Studenti));
    // The window starts from all the current texts, but setAttachments takes back only the
    // attachment fields.
    window.setAttachments(values());
    connect(&window, &AllegaCartella::attachmentsApplied, this, &Studenti::setAttachments);
    m_context.prompter.runModal(window);
}
