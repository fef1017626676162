/*
 * A dialog that searches the lessons of one course in two stages on the same window. First comes a
 * filter panel with six filter boxes and a search button, then a result panel with the quick-find
 * list, a count line, and print and close buttons. btnCercaClick reads the filters, runs
 * LessonSearch over the course archive and swaps the filter panel for the result panel. The
 * double-click handler emits the chosen lessons only when the caller is the course workspace. The
 * zero-size hidden labels lblMemory and lblConta carry the caller tag and the number of filters
 * used.
 */
#include "ui/lessons/TrovaLezioni.h"

#include "core/ArchiveError.h"
#include "core/Formats.h"
#include "core/Text.h"
#include "courses/LessonSearch.h"
#include "reports/PreparedReport.h"
#include "reports/ResultListReport.h"
#include "ui/CallerTag.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/SearchPanels.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace {

// Each row holds two filters, so three rows give the six filters that the static_assert checks.
constexpr int kFilterRows[] = {171, 271, 371};
static_assert(2 * std::size(kFilterRows) == LessonSearch::kFilterCount);

// The common folder for this window's pictures; the file names are appended to it.
const QString kArt = u":/assets/lessonlists/trovalezioni/"_s;

} // namespace

TrovaLezioni::TrovaLezioni(Context &context, const QString &coursePath, QWidget *parent)
    : QDialog(parent), m_context(context), m_coursePath(coursePath)
{
    setObjectName(u"frmTrovaLezioni"_s);
    WindowSetup::fixedDialog(*this, u" Trova lezioni in archivio"_s, {862, 560});
    setStyleSheet(u"#frmTrovaLezioni { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  u"stop: 0 %1, stop: 1 white); }"_s.arg(Look::kSteelBlue.name()));

    // Zero-size and hidden: these labels carry values for other code and are never seen.
    lblMemory = place<QLabel>(this, "lblMemory", {0, 0, 0, 0});
    lblMemory->hide();
    lblConta = place<QLabel>(this, "lblConta", {0, 0, 0, 0});
    lblConta->hide();

    buildFilterPanel();
    buildResultPanel();
}

void TrovaLezioni::buildFilterPanel()
{
    QList<SearchPanels::Filter> filters;
    for (const LessonSearch::Filter &filter : LessonSearch::kFilters) {
        const QString field = LessonRecord::fieldName(filter.field);
        // Each filter's focus frame is named "eff" followed by the field name.
        filters.append({field, QString::fromUtf16(filter.caption), u"eff"_s + field});
    }
    const SearchPanels::FilterPanel panel = SearchPanels::filterPanel(
        *this, kArt + u"istruzioni.svg"_s, kArt + u"decorazione.svg"_s, filters, kFilterRows);
    panAvvio = panel.panAvvio;
    // The edit boxes keep kFilters order, which filter() and btnCercaClick rely on when they index
    // by position.
    m_filters = panel.edits;
    btnAnnulla = panel.btnAnnulla;
    lblAttendere = panel.lblAttendere;
    btnCerca = panel.btnCerca;
    connect(btnCerca, &QPushButton::clicked, this, &TrovaLezioni::btnCercaClick);
}

void TrovaLezioni::buildResultPanel()
{
    const SearchPanels::ResultPanel panel = SearchPanels::resultPanel(
        *this, m_context.prompter, kArt + u"intestazione.svg"_s,
        u"Fare doppio clic sulla voce in elenco per richiamare la scheda"_s, true);
    panContainer = panel.panContainer;
    list = panel.list;
    btnChiudi = panel.btnChiudi;
    lblTrovate = panel.lblTrovate;
    btnStampa = panel.btnStampa;
    list->setCountLine(lblTrovate, LessonSearch::countText);
    connect(btnStampa, &QPushButton::clicked, this, &TrovaLezioni::btnStampaClick);
    connect(list->lstRecords, &QListWidget::itemDoubleClicked, this, &TrovaLezioni::lstRecordsDblClick);
    // The result panel stays hidden until a search succeeds.
    panContainer->hide();
}

QLineEdit *TrovaLezioni::filter(LessonRecord::FieldIndex field) const
{
    for (int i = 0; i < LessonSearch::kFilterCount; ++i)
        if (LessonSearch::kFilters[i].field == field)
            return m_filters[i];
    return nullptr;
}

void TrovaLezioni::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restore from minimised.
    // The state is reset only when the program itself shows the dialog.
    if (event->spontaneous())
        return;
    list->restart();
    // Needs at least one filter box; kFilterCount is six.
    m_filters.first()->setFocus(Qt::OtherFocusReason);
}

void TrovaLezioni::done(int result)
{
    list->clear();
    // Hides the waiting line so that a later opening does not start with it on screen.
    lblAttendere->hide();
    QDialog::done(result);
}

void TrovaLezioni::btnCercaClick()
{
    LessonSearch::FilterTexts texts;
    for (int i = 0; i < LessonSearch::kFilterCount; ++i)
        texts[size_t(i)] = m_filters[i]->text();
    // The filter count is recorded before the search runs, so it is set even when the search
    // fails.
    lblConta->setText(QString::number(LessonSearch::Matcher(texts).filterCount()));
    // The list is emptied first, so a failed search leaves no stale results behind.
    list->clear();
    QStringList lines;
    try {
        lines = LessonSearch::search(m_coursePath, texts);
    } catch (const ArchiveError &) {
        // The search did not run: the waiting line must not stay on screen as if it did.
        lblAttendere->hide();
        m_context.prompter.message(this, MessageKind::Plain, Messages::archiveAccess());
        return;
    }
    // Only after a successful search are the panels swapped and the quick find restarted with
    // focus in its box.
    list->setLines(lines);
    panAvvio->hide();
    panContainer->show();
    list->restart();
    list->txtTrova->setFocus(Qt::OtherFocusReason);
}

void TrovaLezioni::btnStampaClick()
{
    // The print holds the lines as the list holds them now, stamped with the current time from the
    // context clock.
    const auto document = Report::prepareResultList(LessonSearch::printTitle(), list->lines(), {},
                                                    m_context.clock.now());
    m_context.prompter.print(this, *document);
}

void TrovaLezioni::lstRecordsDblClick()
{
    if (list->selectedRow() < 0) {
        reject();
        return;
    }
    // The hidden memory label holds the caller tag. Only the course workspace (Corsi) receives the
    // lessons; any other caller just sees the dialog accepted.
    const bool forWorkspace = callerTagFromText(Text::trimmed(lblMemory->text())) == CallerTag::Corsi;
    try {
        LessonSearch::showLessonsWithLine(m_coursePath, list->selectedLine(), [&](qint64 number, const Lesson &lesson) {
            if (forWorkspace)
                emit lessonChosen(number, lesson);
        });
    } catch (const ArchiveError &) {
        // On an archive error the dialog closes as rejected. Lessons already emitted before the
        // throw stay emitted.
        reject();
        return;
    }
    accept();
}
