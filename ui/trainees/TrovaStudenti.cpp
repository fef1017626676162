/*
 * The trainee search dialog. The constructor builds a filter panel of ten edits and a hidden
 * result panel through SearchPanels. A search reads the edits in StudentSearch::kFilters order,
 * runs StudentSearch::search, fills the quick-find list and swaps the panels. A double-click looks
 * up every record behind the chosen line and emits one signal per record, chosen by the hidden
 * caller tag in lblMemory, then accepts. Every close passes through done, which clears the list.
 */
#include "ui/trainees/TrovaStudenti.h"

#include "ui/CallerTag.h"

#include "core/ArchiveError.h"
#include "ui/Context.h"
#include "core/Formats.h"
#include "ui/widgets/Look.h"
#include "reports/PreparedReport.h"
#include "ui/Prompter.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/SearchPanels.h"
#include "reports/ResultListReport.h"
#include "core/Text.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace {

// Y positions of five rows holding two filters each; the assert checks 2 × 5 = 10, so a filter
// added without a row fails to compile.
constexpr int kFilterRows[] = {141, 211, 281, 351, 421};
static_assert(2 * std::size(kFilterRows) == StudentSearch::kFilterCount);

const QString kArt = u":/assets/trovastudenti/"_s;

} // namespace

TrovaStudenti::TrovaStudenti(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmTrovaStudenti"_s);
    WindowSetup::fixedDialog(*this, u" Trova schede iscritti in archivio"_s, {862, 560});
    setStyleSheet(u"#frmTrovaStudenti { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  u"stop: 0 %1, stop: 1 white); }"_s.arg(Look::kSteelBlue.name()));

    lblMemory = place<QLabel>(this, "lblMemory", {0, 0, 0, 0});
    lblMemory->hide();

    buildFilterPanel();
    buildResultPanel();
}

void TrovaStudenti::buildFilterPanel()
{
    QList<SearchPanels::Filter> filters;
    // Each focus frame is named with a two-digit, one-based index: filter 0 gives "effCampo01" and
    // filter 9 gives "effCampo10".
    for (int i = 0; i < StudentSearch::kFilterCount; ++i)
        filters.append({QString::fromLatin1(StudentSearch::kFilters[i].field),
                        QString::fromUtf16(StudentSearch::kFilters[i].caption),
                        u"effCampo%1"_s.arg(i + 1, 2, 10, QChar(u'0'))});
    const SearchPanels::FilterPanel panel = SearchPanels::filterPanel(
        *this, kArt + u"istruzioni.svg"_s, kArt + u"decorazione.svg"_s, filters, kFilterRows);
    panAvvio = panel.panAvvio;
    // The edits follow kFilters order, and both filter() and btnCercaClick index them by that
    // order.
    m_filters = panel.edits;
    btnAnnulla = panel.btnAnnulla;
    lblAttendere = panel.lblAttendere;
    btnCerca = panel.btnCerca;
    connect(btnCerca, &QPushButton::clicked, this, &TrovaStudenti::btnCercaClick);
}

void TrovaStudenti::buildResultPanel()
{
    const SearchPanels::ResultPanel panel = SearchPanels::resultPanel(
        *this, m_context.prompter, kArt + u"intestazione.svg"_s,
        u"Fare doppio clic sulla voce in elenco per richiamare la scheda"_s, true);
    panContainer = panel.panContainer;
    list = panel.list;
    btnChiudi = panel.btnChiudi;
    lblTrovate = panel.lblTrovate;
    btnStampa = panel.btnStampa;
    list->setCountLine(lblTrovate, StudentSearch::countText);
    connect(btnStampa, &QPushButton::clicked, this, &TrovaStudenti::btnStampaClick);
    connect(list->lstRecords, &QListWidget::itemDoubleClicked, this, &TrovaStudenti::lstRecordsDblClick);
    // Only the filter panel shows at first; btnCercaClick swaps the two panels.
    panContainer->hide();
}

QLineEdit *TrovaStudenti::filter(QLatin1StringView field) const
{
    // A linear match on the field name; an unknown name returns nullptr.
    for (int i = 0; i < StudentSearch::kFilterCount; ++i)
        if (field == QLatin1StringView(StudentSearch::kFilters[i].field))
            return m_filters[i];
    return nullptr;
}

void TrovaStudenti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event from the window system leaves the dialog as it was; only one sent by the
    // application restarts the list and focuses the first filter.
    if (event->spontaneous())
        return;
    list->restart();
    m_filters.first()->setFocus(Qt::OtherFocusReason);
}

void TrovaStudenti::done(int result)
{
    // accept and reject both end here, so the next opening starts with an empty list and no
    // waiting line.
    list->clear();
    lblAttendere->hide();
    QDialog::done(result);
}

void TrovaStudenti::btnCercaClick()
{
    StudentSearch::FilterTexts texts;
    for (int i = 0; i < StudentSearch::kFilterCount; ++i)
        texts[size_t(i)] = m_filters[i]->text();
    // Cleared before searching, so when the search throws the list stays empty and the filter
    // panel stays on screen.
    list->clear();
    QStringList lines;
    try {
        lines = StudentSearch::search(texts);
    } catch (const ArchiveError &) {
        // The search did not run: the waiting line must not stay on screen as if it did.
        lblAttendere->hide();
        m_context.prompter.message(this, MessageKind::Plain, Messages::archiveAccess());
        return;
    }
    // Panels swap only after a search that did not throw; focus goes to the quick-find box.
    list->setLines(lines);
    panAvvio->hide();
    panContainer->show();
    list->restart();
    list->txtTrova->setFocus(Qt::OtherFocusReason);
}

void TrovaStudenti::btnStampaClick()
{
    // Prints the lines the list currently holds, stamped with the context clock's current time.
    const auto document = Report::prepareResultList(StudentSearch::printTitle(), list->lines(), {},
                                                    m_context.clock.now());
    m_context.prompter.print(this, *document);
}

void TrovaStudenti::lstRecordsDblClick()
{
    const QString line = list->selectedLine();
    QList<LineMatch> records;
    try {
        // With no row selected, records stays empty and the dialog is rejected below.
        if (list->selectedRow() >= 0)
            records = StudentSearch::recordsForLine(line);
    } catch (const ArchiveError &) {
        // An archive error closes the dialog as cancelled without a message, unlike the failed
        // search in btnCercaClick.
        reject();
        return;
    }
    if (records.isEmpty()) {
        reject();
        return;
    }
    // Every record with that line is handed back, in file order: the workspace keeps the last one
    // on screen, the participants list gets each of them.
    const CallerTag caller = callerTagFromText(Text::trimmed(lblMemory->text()));
    for (const LineMatch &picked : std::as_const(records)) {
        const StudentValues values = StudentValues::loadFrom(picked.record);
        if (caller == CallerTag::Studenti)
            emit traineeChosen(picked.number, values);
        else if (caller == CallerTag::Corsi)
            emit participantChosen(StudentSearch::participantEntry(values));
    }
    accept();
}
