/*
 * A dialog with two panels of the same size in the same place. The list panel shows a trainee's
 * tests with search, a count and buttons; the entry panel has five edits. Showing the dialog loads
 * the list. Aggiungi and Modifica switch to the entry panel, filled blank or from the selected
 * test. Salva checks the mandatory fields and saves against the version that was loaded, asking
 * what to do when the record changed elsewhere. The hidden lblPosizione holds the test number
 * being edited, empty for a new test, and m_loaded holds the version as loaded.
 */
#include "ui/students/Prove_Sostenute.h"

#include "core/ArchiveError.h"
#include "core/Formats.h"
#include "reports/PreparedReport.h"
#include "reports/ResultListReport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/ChangedElsewhere.h"
#include "ui/widgets/DataEntryForm.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/WindowSetup.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace {

// Both panels share this size, so one covers exactly the place of the other.
constexpr QSize kPanelSize(833, 585);
const QString kArt = u":/assets/prove_sostenute/"_s;

// The entry panel's edits, in their Enter order; their captions stand right-aligned to their left.
constexpr EditSpec kEdits[] = {
    {"Data", "Data:", 144, 410, 122},
    {"Prova", "Tipo prova:", 144, 442, 492},
    {"Docente", "Docente:", 144, 474, 250},
    {"Aula", "Aula:", 144, 506, 250},
    {"Esito", "Esito:", 144, 538, 150},
};
// values() and showEntryPanel index the edits 0 to kFieldCount - 1, so the table must have exactly
// one row per field, in field order.
static_assert(std::size(kEdits) == TestRecords::kFieldCount);

// A black bar with white text.
QLabel *blackBar(QWidget *parent, const char *name, const QRect &geometry, const QString &text, int pixelSize,
                 Qt::Alignment alignment)
{
    auto *bar = place<QLabel>(parent, name, geometry, text);
    bar->setFont(Look::font(u"Verdana"_s, pixelSize, true));
    bar->setStyleSheet(u"background: black; color: white; padding: 0 8px;"_s);
    // The given horizontal alignment is always combined with vertical centring.
    bar->setAlignment(alignment | Qt::AlignVCenter);
    return bar;
}

} // namespace

Prove_Sostenute::Prove_Sostenute(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmProve_Sostenute"_s);
    WindowSetup::fixedDialog(*this, u" Riepilogo prove sostenute"_s, {863, 616});
    setStyleSheet(u"#frmProve_Sostenute { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  u"stop: 0 %1, stop: 1 white); }"_s.arg(Look::kWorkspaceTop.name()));
    buildListPanel();
    buildEntryPanel();
}

void Prove_Sostenute::buildListPanel()
{
    panContainer = new CentredPanel(u"panContainer"_s, kPanelSize, this);
    // The title bar starts empty; showEvent fills it from m_name.
    lblTitolo = blackBar(panContainer, "lblTitolo", {8, 8, 817, 34}, {}, 18, Qt::AlignHCenter);
    lblRigo01 = place<QLabel>(panContainer, "lblRigo01", {8, 52, 817, 18},
                              u"Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                              u"premere il pulsante Trova."_s);
    lblRigo01->setFont(Look::font(u"Verdana"_s, 11, true));
    lblRigo01->setStyleSheet(u"color: #1F3B57;"_s);

    list = new QuickFindBox(m_context.prompter, panContainer,
                            {72, {8, 136, 817, 369}, {16, 144, 801, 329}, {16, 480, 801, 18}, false,
                             u"Per modificare una voce in elenco, selezionarla con un clic e premere il pulsante "
                             u"Modifica prova."_s});

    blackBar(panContainer, "lblTotaleProve", {8, 511, 817, 26}, u"TOTALE PROVE:"_s, 12, Qt::AlignLeft);
    // Laid over the "TOTALE PROVE:" bar in the same row and right-aligned, so the caption shows at
    // the left and the count at the right, white on the black bar.
    lblTotale = place<QLabel>(panContainer, "lblTotale", {16, 511, 801, 26}, u"0"_s);
    lblTotale->setFont(Look::font(u"Verdana"_s, 12, true));
    lblTotale->setStyleSheet(u"color: white;"_s);
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The count follows the list's line count as a plain number. btnStampaClick reads this text
    // for the report's closing lines.
    list->setCountLine(lblTotale, [](qsizetype count) { return QString::number(count); });

    btnChiudi = ListWindow::button(panContainer, "btnChiudi", {8, 544, 160, 30}, u"Chiudi"_s);
    btnAggiungi = ListWindow::button(panContainer, "btnAggiungi", {261, 544, 150, 30}, u"Aggiungi prova"_s);
    btnModifica = ListWindow::button(panContainer, "btnModifica", {424, 544, 150, 30}, u"Modifica prova"_s);
    btnStampa = ListWindow::button(panContainer, "btnStampa", {665, 544, 160, 30}, u"Stampa riepilogo"_s);
    // The hands stand at the left end of the two middle buttons: the 13 pixels between them leave
    // no room for a picture of their own.
    const QIcon hand(svgPixmap(kArt + u"mano.svg"_s, {24, 24}, devicePixelRatioF()));
    for (QPushButton *button : {btnAggiungi, btnModifica}) {
        button->setIcon(hand);
        button->setIconSize({24, 24});
    }

    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAggiungi, &QPushButton::clicked, this, &Prove_Sostenute::btnAggiungiClick);
    connect(btnModifica, &QPushButton::clicked, this, &Prove_Sostenute::btnModificaClick);
    connect(btnStampa, &QPushButton::clicked, this, &Prove_Sostenute::btnStampaClick);
}

void Prove_Sostenute::buildEntryPanel()
{
    panCosti = new CentredPanel(u"panCosti"_s, kPanelSize, this);
    ListWindow::pictureBox(panCosti, "icoTitolo", {24, 16, 785, 62}, kArt + u"titolo.svg"_s, {32, 24, 769, 46});
    ListWindow::pictureBox(panCosti, "icoDecorazione", {24, 86, 785, 270}, kArt + u"decorazione.svg"_s,
                           {32, 94, 769, 254});
    blackBar(panCosti, "lblIstruzioni", {24, 367, 785, 26}, u"Immettere i dati nei campi sottostanti e premere Salva."_s,
             12, Qt::AlignLeft);

    // The form builds the edits and their captions. Each caption is then set to x 32 and width
    // 100, so its right edge at 132 stands 12 px left of the edits at x 144.
    m_form = new DataEntryForm(panCosti, kEdits, TestRecords::kLayout);
    for (const EditSpec &row : kEdits) {
        QLabel *caption = m_form->caption(QLatin1StringView(row.field));
        caption->setGeometry(32, row.y, 100, 22);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    impOggi = new PictureButton(u"impOggi"_s, kArt + u"impOggi.svg"_s, u"Oggi"_s, {272, 410, 22, 22}, panCosti);
    impOggi->setHint(u"Data di oggi"_s);

    // Hidden holder of the test number being edited, written by showEntryPanel and by each save.
    lblPosizione = place<QLabel>(panCosti, "lblPosizione", {0, 0, 0, 0});
    lblPosizione->hide();

    btnSalva = ListWindow::button(panCosti, "btnSalva", {663, 488, 150, 30}, u"Salva"_s);
    cmdClose = ListWindow::button(panCosti, "cmdClose", {663, 534, 150, 30}, u"Chiudi"_s);

    connect(impOggi, &PictureButton::clicked, this, &Prove_Sostenute::impOggiClick);
    connect(btnSalva, &QPushButton::clicked, this, &Prove_Sostenute::btnSalvaClick);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Only the list panel is visible at first.
    panCosti->hide();
}

QLineEdit *Prove_Sostenute::edit(QLatin1StringView field) const
{
    return m_form->edit(field);
}

TestRecords::TestValues Prove_Sostenute::values() const
{
    TestRecords::TestValues v;
    for (int i = 0; i < TestRecords::kFieldCount; ++i)
        v.texts[size_t(i)] = m_form->edits()[i]->text();
    return v;
}

void Prove_Sostenute::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window comes back
    // from being minimised. Skipping them means the list is reloaded only when the dialog is shown
    // by the program.
    if (event->spontaneous())
        return;
    list->restart();
    // The count is reset to 0 before the new lines arrive.
    lblTotale->setText(u"0"_s);
    lblTitolo->setText(TestRecords::title(m_name));
    // A failure leaves the list with what was read, without a message. Without a record number
    // there is no test file to open.
    list->setLines(hasTrainee() ? TestRecords::open(m_trainee).lines : QStringList());
    list->txtTrova->setFocus(Qt::OtherFocusReason);
}

void Prove_Sostenute::done(int result)
{
    // reject and accept both end in done, so the list is emptied on every close.
    list->clear();
    QDialog::done(result);
}

void Prove_Sostenute::showEntryPanel(const TestRecords::TestValues &values, const QString &testNumber)
{
    for (int i = 0; i < TestRecords::kFieldCount; ++i)
        m_form->edits()[i]->setText(values.texts[size_t(i)]);
    lblPosizione->setText(testNumber);
    // This is the version the next save expects to find on disk.
    m_loaded = RecordVersion(values.texts);
    panContainer->hide();
    panCosti->show();
    edit("Data"_L1)->setFocus(Qt::OtherFocusReason);
}

void Prove_Sostenute::btnAggiungiClick()
{
    // Blank values and an empty test number mean a new test.
    showEntryPanel({}, {});
}

void Prove_Sostenute::btnModificaClick()
{
    // An empty list gets an information message, and a missing selection gets a warning.
    if (list->lines().isEmpty()) {
        m_context.prompter.message(this, MessageKind::Information, TestRecords::modifyEmptyListMessage());
        return;
    }
    if (list->selectedRow() < 0) {
        m_context.prompter.message(this, MessageKind::Warning, TestRecords::modifyNoSelectionMessage());
        return;
    }
    std::optional<TestRecords::FoundTest> found;
    try {
        found = TestRecords::findByLine(m_trainee, list->selectedLine());
    } catch (const ArchiveError &) {
        // An archive error closes the dialog with no message from this window.
        reject();
        return;
    }
    // When no test matches the line, the panel opens blank, as for Aggiungi.
    if (found)
        showEntryPanel(found->values, QString::number(found->number));
    else
        showEntryPanel({}, {});
}

void Prove_Sostenute::btnStampaClick()
{
    // The report takes the title, the list's lines, closing lines built from the total shown, and
    // the current time.
    const auto document = Report::prepareResultList(TestRecords::title(m_name), list->lines(),
                                                    TestRecords::closingLines(lblTotale->text()), m_context.clock.now());
    m_context.prompter.print(this, *document);
}

void Prove_Sostenute::btnSalvaClick()
{
    const TestRecords::TestValues current = values();
    // The missing field's name is converted to Latin-1 to find its edit, which then takes focus.
    if (const auto missing = TestRecords::missingMandatory(current)) {
        m_context.prompter.message(this, MessageKind::Warning, missing->message);
        edit(QLatin1StringView(missing->field.toLatin1()))->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The trainee is checked only after the mandatory fields, so the missing-field warning comes
    // first.
    if (!hasTrainee()) {
        m_context.prompter.message(this, MessageKind::Warning, Messages::archiveAccess());
        return;
    }
    // The loop repeats only after Overwrite, with expected set to the version found on disk; every
    // other path returns. Example: loaded version A, file now at B. The save reports B as changed
    // elsewhere, Overwrite sets expected to B, and the second pass saves over it.
    for (RecordVersion expected = m_loaded;;) {
        const SaveResult result = TestRecords::save(m_trainee, lblPosizione->text(), current, expected);
        if (result.changedElsewhere) {
            switch (askChangedElsewhere(m_context.prompter, this)) {
            case ChangedElsewhereAnswer::Overwrite:
                expected = RecordVersion(*result.changedElsewhere);
                continue;
            case ChangedElsewhereAnswer::ShowOther:
                // The other version and its label fill the panel, and m_loaded becomes that
                // version through showEntryPanel.
                showEntryPanel(TestRecords::TestValues::loadFrom(*result.changedElsewhere), result.label);
                return;
            case ChangedElsewhereAnswer::Cancel:
                return;
            }
        }
        // The label is written before the failure check, so the returned label is kept even when
        // the save failed.
        lblPosizione->setText(result.label);
        if (result.failed) {
            m_context.prompter.message(this, MessageKind::Warning, Messages::archiveAccess());
            return;
        }
        // A later save from the same panel then expects the version just written.
        m_loaded = result.written;
        m_context.prompter.message(this, MessageKind::Information, result.successMessage());
        return;
    }
}

void Prove_Sostenute::impOggiClick()
{
    // Fills the date edit with today's date from the context's clock, formatted by Formats::date.
    edit("Data"_L1)->setText(Formats::date(m_context.clock.now().date()));
}
