/*
 * Builds the lesson workspace for one course on the record workspace base. The constructor builds
 * the sheet, then the lesson's edits from kEdits plus the participants box and check box, then the
 * toolbar from buttonSpecs. lesson and showValues move a Lesson between the widgets and the
 * record. Browsing, saving and the child windows all work on the course file held in the hidden
 * lblFile. Child windows are run modally; they get a caller tag where they need one and hand their
 * result back through a signal connected to this window.
 */
#include "ui/courses/Corsi.h"

#include "core/Formats.h"
#include "core/Text.h"
#include "courses/CourseHelp.h"
#include "courses/LessonArchive.h"
#include "reports/LessonSheet.h"
#include "students/StudentSearch.h"
#include "ui/CallerTag.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/courses/Calendario.h"
#include "ui/courses/DaConfermare.h"
#include "ui/courses/ExpCorso.h"
#include "ui/courses/LessonSheetWindows.h"
#include "ui/courses/ParticipantsBox.h"
#include "ui/courses/TrovaLezioni.h"
#include "ui/students/TrovaStudenti.h"
#include "ui/widgets/ControlName.h"
#include "ui/widgets/EnterOrder.h"
#include "ui/widgets/FieldLeave.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/HintLine.h"
#include "ui/widgets/Look.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;
using LR = LessonRecord::FieldIndex;

namespace {

// The shared top edge of the toolbar's buttons. The taller text buttons sit 4 pixels lower.
constexpr int kBarY = 30;

// The five background bars behind the toolbar's button groups.
constexpr QRect kBars[] = {{18, 22, 170, 55}, {194, 22, 326, 55}, {526, 22, 264, 55}, {796, 22, 92, 55}, {892, 22, 86, 55}};

// The position label sits in the gap between the "previous" and "next" buttons, and the help
// button opens the lessons page.
const WorkspaceFrame kFrame{
    .name = u"frmCorsi",
    .caption = u" Lievitora - Prenotazione Lezioni",
    .panel = u"panCorsi",
    .bars = kBars,
    .hintFill = 0xFF0000CD,
    .position = {613, kBarY + 5, 91, 28},
    .help = &CourseHelp::lessons,
};

// The edits of the lesson, with their captions and places; the participants box and the check
// box are built apart.
struct EditSpec {
    // Index of the record field that this edit shows.
    LR field;
    // The caption, whose last character is dropped for the accessible name.
    const char16_t *caption;
    // The edit's rectangle. Its caption goes 20 pixels above it and 40 pixels wider.
    QRect place;
    // True for the short numeric fields, whose text is centred.
    bool centred;
};
// Data has no pair in kEnterOrder because eventFilter handles its Enter and moves to OraInizio.
constexpr EditSpec kEdits[] = {
    {LessonRecord::Tipo, u"Tipo lezione:", {32, 158, 300, 24}, false},
    {LessonRecord::Data, u"Data:", {344, 158, 110, 24}, false},
    {LessonRecord::OraInizio, u"Ora inizio:", {498, 158, 90, 24}, true},
    {LessonRecord::OraFine, u"Ora fine:", {600, 158, 90, 24}, true},
    {LessonRecord::Istruttore, u"Istruttore:", {702, 158, 260, 24}, false},
    {LessonRecord::Totale, u"Totale presenti:", {32, 596, 130, 24}, true},
    {LessonRecord::Location, u"Location:", {174, 596, 250, 24}, false},
    {LessonRecord::Note, u"Note:", {436, 596, 370, 24}, false},
};

// Enter moves on in this order; the participants box takes Enter as a new line.
constexpr std::pair<LR, LR> kEnterOrder[] = {
    {LessonRecord::Tipo, LessonRecord::Data},
    {LessonRecord::OraInizio, LessonRecord::OraFine},
    {LessonRecord::OraFine, LessonRecord::Istruttore},
    {LessonRecord::Istruttore, LessonRecord::Partecipanti},
    {LessonRecord::Totale, LessonRecord::Location},
    {LessonRecord::Location, LessonRecord::Note},
    {LessonRecord::Note, LessonRecord::Tipo},
};

// Tests the event's key against a short list of key codes.
bool isKey(const QKeyEvent *key, std::initializer_list<int> keys)
{
    return std::find(keys.begin(), keys.end(), key->key()) != keys.end();
}

bool isEnter(const QKeyEvent *key) { return isKey(key, {Qt::Key_Return, Qt::Key_Enter}); }

} // namespace

// The table is built once, on the first call, and the same span is returned afterwards. Shared
// tools go through Workspace::tool; the window's own buttons name their member, object name,
// caption, place, hint and click slot.
std::span<const Corsi::ButtonSpec> Corsi::buttonSpecs()
{
    const auto tool = &Workspace::tool<Corsi>;
    static const ButtonSpec kButtons[] = {
    tool(Tool::Nuovo, {24, kBarY, 37, 39}, "Nuovo", "Prepara la schermata per l'inserimento di una nuova scheda."),
    {&Corsi::cmdDuplica, "cmdDuplica", "Duplica", {64, kBarY, 37, 39}, "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.", &Corsi::cmdDuplicaClick, "studenti/cmdDuplica"},
    tool(Tool::Salva, {104, kBarY, 37, 39}, "Salva", "Salva la scheda corrente in archivio."),
    tool(Tool::Trova, {144, kBarY, 37, 39}, "Trova", "Trova schede in archivio."),
    tool(Tool::Anteprima, {200, kBarY + 4, 148, 32}, "Anteprima", "Visualizza l'anteprima di stampa della scheda."),
    tool(Tool::Stampa, {364, kBarY + 4, 148, 32}, "Stampa", "Stampa la scheda."),
    tool(Tool::Primo, {534, kBarY, 37, 39}, "Prima scheda", "Visualizza la prima scheda in archivio."),
    tool(Tool::Indietro, {574, kBarY, 37, 39}, "Scheda precedente", "Visualizza la scheda precedente in archivio."),
    tool(Tool::Avanti, {706, kBarY, 37, 39}, "Scheda successiva", "Visualizza la scheda successiva in archivio."),
    tool(Tool::Ultimo, {746, kBarY, 37, 39}, "Ultima scheda", "Visualizza l'ultima scheda in archivio."),
    {&Corsi::cmdExcel, "cmdExcel", "Esporta in Excel", {804, kBarY, 37, 39}, "Esporta l'archivio in un file di Microsoft Excel.", &Corsi::cmdExcelClick},
    {&Corsi::cmdDaConfermare, "cmdDaConfermare", "Lezioni da confermare", {844, kBarY, 37, 39}, "Visualizza il riepilogo delle lezioni da confermare.", &Corsi::cmdDaConfermareClick},
    tool(Tool::Guida, {896, kBarY, 37, 39}, "Guida", "Visualizza la pagina della guida sensibile al contesto."),
    tool(Tool::Esci, {936, kBarY, 37, 39}, "Esci", "Esci da questa schermata di lavoro."),
    {&Corsi::btnData, "btnData", "Data odierna", {458, 157, 26, 26}, "Inserisci la data odierna.", &Corsi::btnDataClick},
    {&Corsi::btnImpPartecipanti, "btnImpPartecipanti", "Importa partecipanti", {924, 203, 34, 24}, "Importa i partecipanti dall'archivio degli iscritti.", &Corsi::btnImpPartecipantiClick},
    };
    return kButtons;
}

Corsi::Corsi(Context &context, QWidget *parent) : RecordWorkspace(context, kFrame, parent)
{
    // The order matters: siblings stack in creation order, so the sheet's backgrounds and labels
    // must exist before the fields to stay behind them. The buttons need the panel ready as well.
    buildSheet();
    buildFields();
    buildButtons(buttonSpecs(), u"lessons");
}

// The title bar with the course's name, the sheet behind the fields and the participants' strip.
void Corsi::buildSheet()
{
    QWidget *p = panel();
    lblNome = new QLabel(u"Nome Corso"_s, p);
    lblNome->setObjectName(u"lblNome"_s);
    lblNome->setGeometry(16, 84, 962, 36);
    lblNome->setAlignment(Qt::AlignCenter);
    lblNome->setFont(Look::font(u"Verdana"_s, 18, true));
    lblNome->setStyleSheet(u"QLabel { background: #0000CD; color: #FFFF00; border-radius: 4px; }"_s);
    hints().addBlank(lblNome);

    hints().addBlank(styledArea(p, "bkgScheda", {16, 126, 962, 510}, u"background: white;"_s));
    hints().addBlank(styledArea(p, "shpPartecipanti", {24, 198, 946, 34},
                                u"background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0000CD, stop:1 #87CEEB);"
                                u" border-radius: 4px;"_s));
    auto *heading = new QLabel(u"Partecipanti:"_s, p);
    heading->setObjectName(u"lblPartecipanti"_s);
    heading->setGeometry(36, 205, 400, 20);
    heading->setFont(Look::font(u"Verdana"_s, 12, true));
    heading->setStyleSheet(u"color: white;"_s);
    hints().addBlank(heading);

    lblFile = new QLabel(p);
    lblFile->setObjectName(u"lblFile"_s);
    lblFile->hide();
}

void Corsi::buildFields()
{
    QWidget *panel = this->panel();
    const QFont font = Look::font(u"Verdana"_s, 12, true);
    for (const EditSpec &row : kEdits) {
        const QString field = LessonRecord::fieldName(row.field);
        auto *caption = new QLabel(QString::fromUtf16(row.caption), panel);
        caption->setObjectName(ControlName::label(field));
        // For example, the Tipo edit at y 158 gets its caption at y 138, 340 pixels wide.
        caption->setGeometry(row.place.x(), row.place.y() - 20, row.place.width() + 40, 18);
        caption->setFont(Look::font(u"Verdana"_s, 11));
        hints().addBlank(caption);

        auto *edit = new QLineEdit(panel);
        edit->setObjectName(ControlName::text(field));
        edit->setGeometry(row.place);
        edit->setFont(font);
        // The edit's limit is the record field's capacity, so a saved value always fits.
        edit->setMaxLength(LessonRecord::kFields[row.field].capacity);
        // For example, the caption "Data:" gives the accessible name "Data".
        edit->setAccessibleName(caption->text().chopped(1));
        if (row.centred)
            edit->setAlignment(Qt::AlignCenter);
        caption->setBuddy(edit);
        new FocusFrame(ControlName::focusFrame(field), edit);
        // Slots are indexed by field. lesson and showValues skip the slots of fields that have no
        // edit here.
        m_edits[size_t(row.field)] = edit;
    }

    txtPartecipanti = new ParticipantsBox(LessonRecord::kFields[LessonRecord::Partecipanti].capacity, panel);
    txtPartecipanti->setObjectName(ControlName::text(LessonRecord::fieldName(LessonRecord::Partecipanti)));
    txtPartecipanti->setGeometry(32, 240, 930, 324);
    txtPartecipanti->setFont(font);
    txtPartecipanti->setAccessibleName(u"Partecipanti"_s);
    new FocusFrame(u"effPartecipanti"_s, txtPartecipanti);

    chkConfermata = new QCheckBox(u"Confermata"_s, panel);
    chkConfermata->setObjectName(ControlName::checkBox(LessonRecord::fieldName(LessonRecord::Confermata)));
    chkConfermata->setGeometry(824, 596, 140, 24);
    chkConfermata->setFont(Look::font(u"Verdana"_s, 12, true));
    hints().addHint(chkConfermata, u"Spunta questa casella per annotare che la lezione è confermata."_s);

    auto *enter = new EnterOrder(this);
    for (const auto &[from, to] : kEnterOrder)
        enter->link(edit(from), to == LessonRecord::Partecipanti ? static_cast<QWidget *>(txtPartecipanti) : edit(to));

    QLineEdit *date = edit(LessonRecord::Data);
    // Read-only so that typed characters never reach it; eventFilter decides what each key does.
    date->setReadOnly(true);
    date->installEventFilter(this);
    QLineEdit *total = edit(LessonRecord::Totale);
    // The validator keeps pasted text to digits, and eventFilter filters the keys.
    total->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), total));
    total->installEventFilter(this);
    // A field left empty is filled with this default when focus leaves it.
    FieldLeave::refillWhenLeftEmpty(edit(LessonRecord::OraInizio), u"0:00"_s);
    FieldLeave::refillWhenLeftEmpty(edit(LessonRecord::OraFine), u"0:00"_s);
    FieldLeave::refillWhenLeftEmpty(total, u"0"_s);
}

bool Corsi::eventFilter(QObject *watched, QEvent *event)
{
    QLineEdit *date = edit(LessonRecord::Data);
    QLineEdit *total = edit(LessonRecord::Totale);
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == date) {
            // Tab and the modifier keys alone still move or do nothing, as in every field.
            if (isKey(key, {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                            Qt::Key_Meta, Qt::Key_AltGr}))
                return false;
            // On the date field, Backspace and Delete clear it, Enter moves to OraInizio, and any
            // other key opens the calendar. Each of these is consumed.
            if (isKey(key, {Qt::Key_Backspace, Qt::Key_Delete}))
                date->clear();
            else if (isEnter(key))
                edit(LessonRecord::OraInizio)->setFocus(Qt::OtherFocusReason);
            else
                openCalendar();
            return true;
        }
        if (watched == total) {
            // Digits and the editing keys; Tab and Shift+Tab still move on, as from the date field,
            // so that no field holds a keyboard user.
            const bool allowed = isEnter(key) || isKey(key, {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                                             Qt::Key_Right, Qt::Key_Tab, Qt::Key_Backtab})
                                 || (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 && key->text().size() == 1);
            // Allowed keys pass to the edit, and all others are swallowed. A digit key counts only
            // when its text is a single character, so a key carrying no text is refused.
            return !allowed;
        }
    }
    // Every other event and widget goes through the base's filtering.
    return RecordWorkspace::eventFilter(watched, event);
}

QLineEdit *Corsi::edit(LessonRecord::FieldIndex field) const
{
    return m_edits[size_t(field)];
}

void Corsi::openCourse(const CourseCatalogue::OpenCourse &course)
{
    lblFile->setText(course.path);
    lblNome->setText(course.name);
}

// Trimmed so that stray blanks in the label never reach a file path.
QString Corsi::courseFile() const { return Text::trimmed(lblFile->text()); }
QString Corsi::courseName() const { return Text::trimmed(lblNome->text()); }

Lesson Corsi::lesson() const
{
    Lesson l;
    // Edits fill their own fields first. The participants box and the check box then write their
    // two fields.
    for (int i = 0; i < LessonRecord::kFieldCount; ++i)
        if (m_edits[size_t(i)])
            l.texts[size_t(i)] = m_edits[size_t(i)]->text();
    l[LessonRecord::Partecipanti] = txtPartecipanti->storedText();
    // The check box is stored as LessonRecord's text for confirmed or not.
    l[LessonRecord::Confermata] = LessonRecord::confirmedText(chkConfermata->isChecked());
    return l;
}

void Corsi::showValues(const Lesson &lesson)
{
    for (int i = 0; i < LessonRecord::kFieldCount; ++i)
        if (m_edits[size_t(i)])
            m_edits[size_t(i)]->setText(lesson.texts[size_t(i)]);
    txtPartecipanti->setStoredText(lesson[LessonRecord::Partecipanti]);
    // When the stored text does not parse, the check box keeps its previous state.
    if (const std::optional<bool> confirmed = LessonRecord::confirmedFrom(lesson[LessonRecord::Confermata]))
        chkConfermata->setChecked(*confirmed);
}

void Corsi::showLesson(qint64 number, const Lesson &lesson)
{
    // The slot that TrovaLezioni and DaConfermare connect to when a lesson is picked.
    showRecord(number, lesson);
}

void Corsi::appendParticipant(const QString &entry)
{
    // The chosen student is merged into the current text by StudentSearch::addParticipant rather
    // than appended blindly.
    txtPartecipanti->setStoredText(StudentSearch::addParticipant(txtPartecipanti->storedText(), entry));
}

Corsi::Outcome Corsi::browse(RecordBrowse::Arrow arrow, const QString &label)
{
    // The move is worked out by LessonArchive on this course's file, starting from the given
    // label.
    return LessonArchive::go(arrow, courseFile(), label);
}

// Opening a course, the same or another, starts on a new lesson.
void Corsi::formShow()
{
    // Each show resets the sheet, so a course always opens on a blank lesson.
    cmdNuovoClick();
}

void Corsi::cmdNuovoClick()
{
    // Text fields are emptied, while the times and the total get their starting values. Clearing
    // lblPosizione marks the sheet as not yet stored.
    for (LR field : {LessonRecord::Tipo, LessonRecord::Data, LessonRecord::Istruttore, LessonRecord::Location,
                     LessonRecord::Note})
        edit(field)->clear();
    txtPartecipanti->clear();
    edit(LessonRecord::OraInizio)->setText(u"00:00"_s);
    edit(LessonRecord::OraFine)->setText(u"00:00"_s);
    edit(LessonRecord::Totale)->setText(u"0"_s);
    chkConfermata->setChecked(false);
    lblPosizione->clear();
    edit(LessonRecord::Tipo)->setFocus(Qt::OtherFocusReason);
}

void Corsi::cmdDuplicaClick()
{
    // An empty position means the sheet is not a stored lesson, so there is nothing to duplicate.
    if (Text::trimmed(lblPosizione->text()).isEmpty()) {
        m_context.prompter.message(this, MessageKind::Warning, LessonArchive::duplicateNeedsStoredRecordMessage());
        return;
    }
    // The other fields are kept. The position, date and confirmation are cleared so the copy is
    // entered as a new lesson with its own date.
    lblPosizione->clear();
    edit(LessonRecord::Data)->clear();
    chkConfermata->setChecked(false);
    edit(LessonRecord::Data)->setFocus(Qt::OtherFocusReason);
    m_context.prompter.message(this, MessageKind::Information, LessonArchive::duplicateReadyMessage());
}

void Corsi::cmdSalvaClick()
{
    const Lesson current = lesson();
    if (const auto missing = LessonArchive::missingMandatory(current)) {
        m_context.prompter.message(this, MessageKind::Warning, missing->message);
        // The missing field comes back as a name and is turned into its index to find its edit.
        edit(LR(LessonRecord::indexOf(QLatin1StringView(missing->field.toLatin1()))))->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The base supplies the expected record version to the lambda. The lambda saves the lesson
    // read before the check, at the current position, in this course's file.
    saveAsking(
        [&](const RecordVersion &expected) {
            return LessonArchive::save(courseFile(), lblPosizione->text(), current, expected);
        },
        MessageKind::Plain);
}

void Corsi::btnDataClick()
{
    // Same day-month-year order as the date Calendario hands back.
    edit(LessonRecord::Data)->setText(m_context.clock.now().date().toString(u"dd/MM/yyyy"_s));
}

void Corsi::openCalendar()
{
    Calendario window(m_context, this);
    // The calendar only imports for this tag, so it must be written before the window runs.
    window.lblMemory->setText(callerTagText(CallerTag::CorsiData));
    // The chosen date goes straight into the date edit, bypassing its key filter.
    connect(&window, &Calendario::dateChosen, edit(LessonRecord::Data), &QLineEdit::setText);
    m_context.prompter.runModal(window);
}

void Corsi::btnImpPartecipantiClick()
{
    TrovaStudenti window(m_context, this);
    // Tells the student search that its result goes back to the lesson workspace.
    window.lblMemory->setText(callerTagText(CallerTag::Corsi));
    connect(&window, &TrovaStudenti::participantChosen, this, &Corsi::appendParticipant);
    m_context.prompter.runModal(window);
}

void Corsi::cmdTrovaClick()
{
    // The search runs over this course's file only.
    TrovaLezioni window(m_context, courseFile(), this);
    window.lblMemory->setText(callerTagText(CallerTag::Corsi));
    connect(&window, &TrovaLezioni::lessonChosen, this, &Corsi::showLesson);
    m_context.prompter.runModal(window);
}

void Corsi::cmdDaConfermareClick()
{
    // Given the course's file and name, so the summary covers this course.
    DaConfermare window(m_context, courseFile(), courseName(), this);
    connect(&window, &DaConfermare::lessonChosen, this, &Corsi::showLesson);
    m_context.prompter.runModal(window);
}

void Corsi::cmdExcelClick()
{
    // The export window gets the course file to export.
    runModal<ExpCorso>(courseFile());
}

Report::LessonSheetTexts Corsi::sheetTexts() const
{
    const Lesson l = lesson();
    // The sheet texts follow the report's fixed order. The confirmation is not part of them.
    return {lblNome->text(), lblPosizione->text(), l[LessonRecord::Tipo], l[LessonRecord::Data],
            l[LessonRecord::OraInizio], l[LessonRecord::OraFine], l[LessonRecord::Istruttore],
            l[LessonRecord::Partecipanti], l[LessonRecord::Totale], l[LessonRecord::Location],
            l[LessonRecord::Note]};
}

void Corsi::cmdAnteprimaClick()
{
    // Preview and print share the same texts from sheetTexts.
    runModal<AnteprimaLezione>(sheetTexts());
}

void Corsi::cmdStampaClick()
{
    runModal<StampaLezione>(sheetTexts());
}
