#include "ui/courses/Corsi.h"

#include "core/ArchiveError.h"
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
#include "ui/shell/Guida.h"
#include "ui/students/TrovaStudenti.h"
#include "ui/widgets/EnterOrder.h"
#include "ui/widgets/FieldLeave.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/HintLine.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WorkspaceParts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using LR = LessonRecord::FieldIndex;

namespace {

constexpr int kBarY = 30;

// The edits of the lesson, with their captions and places; the participants box and the check
// box are built apart.
struct EditSpec {
    LR field;
    const char16_t *caption;
    QRect place;
    bool centred;
};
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

bool isKey(const QKeyEvent *key, std::initializer_list<int> keys)
{
    return std::find(keys.begin(), keys.end(), key->key()) != keys.end();
}

bool isEnter(const QKeyEvent *key) { return isKey(key, {Qt::Key_Return, Qt::Key_Enter}); }

} // namespace

std::span<const Corsi::ButtonSpec> Corsi::buttonSpecs()
{
    static const ButtonSpec kButtons[] = {
    {&Corsi::cmdNuovo, "cmdNuovo", "Nuovo", {24, kBarY, 37, 39}, "Prepara la schermata per l'inserimento di una nuova scheda.", &Corsi::cmdNuovoClick, "studenti/cmdNuovo"},
    {&Corsi::cmdDuplica, "cmdDuplica", "Duplica", {64, kBarY, 37, 39}, "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.", &Corsi::cmdDuplicaClick, "studenti/cmdDuplica"},
    {&Corsi::cmdSalva, "cmdSalva", "Salva", {104, kBarY, 37, 39}, "Salva la scheda corrente in archivio.", &Corsi::cmdSalvaClick, "studenti/cmdSalva"},
    {&Corsi::cmdTrova, "cmdTrova", "Trova", {144, kBarY, 37, 39}, "Trova schede in archivio.", &Corsi::cmdTrovaClick, "studenti/cmdTrova"},
    {&Corsi::cmdAnteprima, "cmdAnteprima", "Anteprima", {200, kBarY + 4, 148, 32}, "Visualizza l'anteprima di stampa della scheda.", &Corsi::cmdAnteprimaClick, "studenti/cmdAnteprima"},
    {&Corsi::cmdStampa, "cmdStampa", "Stampa", {364, kBarY + 4, 148, 32}, "Stampa la scheda.", &Corsi::cmdStampaClick, "studenti/cmdStampa"},
    {&Corsi::cmdPrimo, "cmdPrimo", "Prima scheda", {534, kBarY, 37, 39}, "Visualizza la prima scheda in archivio.", &Corsi::cmdPrimoClick, "studenti/cmdPrimo"},
    {&Corsi::cmdIndietro, "cmdIndietro", "Scheda precedente", {574, kBarY, 37, 39}, "Visualizza la scheda precedente in archivio.", &Corsi::cmdIndietroClick, "studenti/cmdIndietro"},
    {&Corsi::cmdAvanti, "cmdAvanti", "Scheda successiva", {706, kBarY, 37, 39}, "Visualizza la scheda successiva in archivio.", &Corsi::cmdAvantiClick, "studenti/cmdAvanti"},
    {&Corsi::cmdUltimo, "cmdUltimo", "Ultima scheda", {746, kBarY, 37, 39}, "Visualizza l'ultima scheda in archivio.", &Corsi::cmdUltimoClick, "studenti/cmdUltimo"},
    {&Corsi::cmdExcel, "cmdExcel", "Esporta in Excel", {804, kBarY, 37, 39}, "Esporta l'archivio in un file di Microsoft Excel.", &Corsi::cmdExcelClick},
    {&Corsi::cmdDaConfermare, "cmdDaConfermare", "Lezioni da confermare", {844, kBarY, 37, 39}, "Visualizza il riepilogo delle lezioni da confermare.", &Corsi::cmdDaConfermareClick},
    {&Corsi::cmdGuida, "cmdGuida", "Guida", {896, kBarY, 37, 39}, "Visualizza la pagina della guida sensibile al contesto.", &Corsi::cmdGuidaClick, "studenti/cmdGuida"},
    {&Corsi::cmdEsci, "cmdEsci", "Esci", {936, kBarY, 37, 39}, "Esci da questa schermata di lavoro.", nullptr, "studenti/cmdEsci"},
    {&Corsi::btnData, "btnData", "Data odierna", {458, 157, 26, 26}, "Inserisci la data odierna.", &Corsi::btnDataClick},
    {&Corsi::btnImpPartecipanti, "btnImpPartecipanti", "Importa partecipanti", {924, 203, 34, 24}, "Importa i partecipanti dall'archivio degli iscritti.", &Corsi::btnImpPartecipantiClick},
    };
    return kButtons;
}

Corsi::Corsi(Context &context, QWidget *parent)
    : Workspace(u"frmCorsi"_s, u" Lievitora - Prenotazione Lezioni"_s, Look::kWorkspaceTop, parent)
    , m_context(context)
{
    Formats::applyToProcess();
    auto *panel = new CentredPanel(u"panCorsi"_s, {996, 692}, this);
    buildFrame(panel);
    buildFields(panel);
    buildButtons(panel);
}

void Corsi::buildFrame(QWidget *panel)
{
    QList<QWidget *> blanks{this, panel, WorkspaceParts::frame(panel)};
    blanks << WorkspaceParts::buttonBars(panel, {QRect(18, 22, 170, 55), QRect(194, 22, 326, 55),
                                                 QRect(526, 22, 264, 55), QRect(796, 22, 92, 55),
                                                 QRect(892, 22, 86, 55)});

    lblNome = new QLabel(u"Nome Corso"_s, panel);
    lblNome->setObjectName(u"lblNome"_s);
    lblNome->setGeometry(16, 84, 962, 36);
    lblNome->setAlignment(Qt::AlignCenter);
    lblNome->setFont(Look::font(u"Verdana"_s, 18, true));
    lblNome->setStyleSheet(u"QLabel { background: #0000CD; color: #FFFF00; border-radius: 4px; }"_s);
    blanks << lblNome;

    blanks << styledArea(panel, "bkgScheda", {16, 126, 962, 510}, u"background: white;"_s);
    blanks << styledArea(panel, "shpPartecipanti", {24, 198, 946, 34},
                         u"background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0000CD, stop:1 #87CEEB);"
                         u" border-radius: 4px;"_s);
    auto *heading = new QLabel(u"Partecipanti:"_s, panel);
    heading->setObjectName(u"lblPartecipanti"_s);
    heading->setGeometry(36, 205, 400, 20);
    heading->setFont(Look::font(u"Verdana"_s, 12, true));
    heading->setStyleSheet(u"color: white;"_s);
    blanks << heading;

    panInfo = WorkspaceParts::hintBar(panel, QColor(0x00, 0x00, 0xCD));

    lblFile = new QLabel(panel);
    lblFile->setObjectName(u"lblFile"_s);
    lblFile->hide();

    m_hints = new HintLine(panInfo);
    for (QWidget *w : blanks)
        m_hints->addBlank(w);
}

void Corsi::buildFields(QWidget *panel)
{
    const QFont font = Look::font(u"Verdana"_s, 12, true);
    for (const EditSpec &row : kEdits) {
        const QString field = LessonRecord::fieldName(row.field);
        auto *caption = new QLabel(QString::fromUtf16(row.caption), panel);
        caption->setObjectName(u"lbl"_s + field);
        caption->setGeometry(row.place.x(), row.place.y() - 20, row.place.width() + 40, 18);
        caption->setFont(Look::font(u"Verdana"_s, 11));
        m_hints->addBlank(caption);

        auto *edit = new QLineEdit(panel);
        edit->setObjectName(LessonRecord::controlName(row.field));
        edit->setGeometry(row.place);
        edit->setFont(font);
        edit->setMaxLength(LessonRecord::kFields[row.field].capacity);
        edit->setAccessibleName(caption->text().chopped(1));
        if (row.centred)
            edit->setAlignment(Qt::AlignCenter);
        caption->setBuddy(edit);
        new FocusFrame(u"eff"_s + field, edit);
        m_edits[size_t(row.field)] = edit;
    }

    txtPartecipanti = new ParticipantsBox(LessonRecord::kFields[LessonRecord::Partecipanti].capacity, panel);
    txtPartecipanti->setObjectName(u"txtPartecipanti"_s);
    txtPartecipanti->setGeometry(32, 240, 930, 324);
    txtPartecipanti->setFont(font);
    txtPartecipanti->setAccessibleName(u"Partecipanti"_s);
    new FocusFrame(u"effPartecipanti"_s, txtPartecipanti);

    chkConfermata = new QCheckBox(u"Confermata"_s, panel);
    chkConfermata->setObjectName(u"chkConfermata"_s);
    chkConfermata->setGeometry(824, 596, 140, 24);
    chkConfermata->setFont(Look::font(u"Verdana"_s, 12, true));
    m_hints->addHint(chkConfermata, u"Spunta questa casella per annotare che la lezione è confermata."_s);

    auto *enter = new EnterOrder(this);
    for (const auto &[from, to] : kEnterOrder)
        enter->link(edit(from), to == LessonRecord::Partecipanti ? static_cast<QWidget *>(txtPartecipanti) : edit(to));

    QLineEdit *date = edit(LessonRecord::Data);
    date->setReadOnly(true);
    date->installEventFilter(this);
    QLineEdit *total = edit(LessonRecord::Totale);
    total->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), total));
    total->installEventFilter(this);
    FieldLeave::refillWhenLeftEmpty(edit(LessonRecord::OraInizio), u"0:00"_s);
    FieldLeave::refillWhenLeftEmpty(edit(LessonRecord::OraFine), u"0:00"_s);
    FieldLeave::refillWhenLeftEmpty(total, u"0"_s);

    lblPosizione = new QLabel(panel);
    lblPosizione->setObjectName(u"lblPosizione"_s);
    lblPosizione->setGeometry(613, kBarY + 5, 91, 28);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(Look::font(u"Verdana"_s, 16, true));
    lblPosizione->setAccessibleName(u"Numero scheda"_s);
}

void Corsi::buildButtons(QWidget *panel)
{
    buildPictureButtons(this, panel, *m_hints, u"lessons", buttonSpecs());
    connect(cmdEsci, &PictureButton::clicked, this, &QWidget::close);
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
            return !allowed;
        }
    }
    return Workspace::eventFilter(watched, event);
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

QString Corsi::courseFile() const { return Text::trimmed(lblFile->text()); }
QString Corsi::courseName() const { return Text::trimmed(lblNome->text()); }

Lesson Corsi::lesson() const
{
    Lesson l;
    for (int i = 0; i < LessonRecord::kFieldCount; ++i)
        if (m_edits[size_t(i)])
            l.texts[size_t(i)] = m_edits[size_t(i)]->text();
    l[LessonRecord::Partecipanti] = txtPartecipanti->storedText();
    l[LessonRecord::Confermata] = LessonRecord::confirmedText(chkConfermata->isChecked());
    return l;
}

void Corsi::showLesson(qint64 number, const Lesson &lesson)
{
    for (int i = 0; i < LessonRecord::kFieldCount; ++i)
        if (m_edits[size_t(i)])
            m_edits[size_t(i)]->setText(lesson.texts[size_t(i)]);
    txtPartecipanti->setStoredText(lesson[LessonRecord::Partecipanti]);
    if (const std::optional<bool> confirmed = LessonRecord::confirmedFrom(lesson[LessonRecord::Confermata]))
        chkConfermata->setChecked(*confirmed);
    lblPosizione->setText(QString::number(number));
}

void Corsi::appendParticipant(const QString &entry)
{
    txtPartecipanti->setStoredText(StudentSearch::addParticipant(txtPartecipanti->storedText(), entry));
}

void Corsi::showEvent(QShowEvent *event)
{
    Workspace::showEvent(event);
    // Opening a course starts on a new lesson; the window coming back from being minimised keeps
    // the lesson on screen.
    if (!event->spontaneous())
        cmdNuovoClick();
}

void Corsi::cmdNuovoClick()
{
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
    if (Text::trimmed(lblPosizione->text()).isEmpty()) {
        m_context.prompter.message(this, MessageKind::Warning, LessonArchive::duplicateNeedsStoredRecordMessage());
        return;
    }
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
        edit(LR(LessonRecord::indexOf(QLatin1StringView(missing->field.toLatin1()))))->setFocus(Qt::OtherFocusReason);
        return;
    }
    const LessonArchive::Outcome saved = LessonArchive::save(courseFile(), lblPosizione->text(), current);
    lblPosizione->setText(saved.label);
    if (saved.failed)
        m_context.prompter.message(this, MessageKind::Plain, Messages::archiveAccess());
    else
        m_context.prompter.message(this, MessageKind::Information, saved.messageText());
}

void Corsi::applyBrowse(const LessonArchive::Outcome &outcome)
{
    if (outcome.shown)
        showLesson(outcome.shown->number, outcome.shown->lesson);
    lblPosizione->setText(outcome.label);
    if (outcome.failed)
        m_context.prompter.message(this, MessageKind::Error, Messages::archiveAccess());
    else if (const QString text = outcome.messageText(); !text.isEmpty())
        m_context.prompter.message(this, MessageKind::Information, text);
}

void Corsi::cmdPrimoClick() { applyBrowse(LessonArchive::first(courseFile(), lblPosizione->text())); }
void Corsi::cmdIndietroClick() { applyBrowse(LessonArchive::previous(courseFile(), lblPosizione->text())); }
void Corsi::cmdAvantiClick() { applyBrowse(LessonArchive::next(courseFile(), lblPosizione->text())); }
void Corsi::cmdUltimoClick() { applyBrowse(LessonArchive::last(courseFile(), lblPosizione->text())); }

void Corsi::cmdGuidaClick()
{
    openHelp(m_context, this, CourseHelp::lessons());
}

void Corsi::btnDataClick()
{
    edit(LessonRecord::Data)->setText(m_context.clock.now().date().toString(u"dd/MM/yyyy"_s));
}

void Corsi::openCalendar()
{
    Calendario window(m_context, this);
    window.lblMemory->setText(callerTagText(CallerTag::CorsiData));
    connect(&window, &Calendario::dateChosen, edit(LessonRecord::Data), &QLineEdit::setText);
    m_context.prompter.runModal(window);
}

void Corsi::btnImpPartecipantiClick()
{
    TrovaStudenti window(m_context, this);
    window.lblMemory->setText(callerTagText(CallerTag::Corsi));
    connect(&window, &TrovaStudenti::participantChosen, this, &Corsi::appendParticipant);
    m_context.prompter.runModal(window);
}

void Corsi::cmdTrovaClick()
{
    TrovaLezioni window(m_context, courseFile(), this);
    window.lblMemory->setText(callerTagText(CallerTag::Corsi));
    connect(&window, &TrovaLezioni::lessonChosen, this, &Corsi::showLesson);
    m_context.prompter.runModal(window);
}

void Corsi::cmdDaConfermareClick()
{
    DaConfermare window(m_context, courseFile(), courseName(), this);
    connect(&window, &DaConfermare::lessonChosen, this, &Corsi::showLesson);
    m_context.prompter.runModal(window);
}

void Corsi::cmdExcelClick()
{
    ExpCorso window(m_context, courseFile(), this);
    m_context.prompter.runModal(window);
}

Report::LessonSheetTexts Corsi::sheetTexts() const
{
    const Lesson l = lesson();
    return {lblNome->text(), lblPosizione->text(), l[LessonRecord::Tipo], l[LessonRecord::Data],
            l[LessonRecord::OraInizio], l[LessonRecord::OraFine], l[LessonRecord::Istruttore],
            l[LessonRecord::Partecipanti], l[LessonRecord::Totale], l[LessonRecord::Location],
            l[LessonRecord::Note]};
}

void Corsi::cmdAnteprimaClick()
{
    AnteprimaLezione window(m_context, sheetTexts(), this);
    m_context.prompter.runModal(window);
}

void Corsi::cmdStampaClick()
{
    StampaLezione window(m_context, sheetTexts(), this);
    m_context.prompter.runModal(window);
}
