/*
 * Builds a search dialog from a Design: a filter panel and a hidden result panel, both made by
 * SearchPanels, plus an invisible memory label. Cerca collects the filter texts in order and
 * passes them to the subclass's search. On success it swaps the filter panel for the result panel
 * and focuses the quick find; on an ArchiveError it keeps the filter panel and shows a message. A
 * program-driven show restarts the list and focuses the first filter, done empties the list on
 * every way out, and Stampa prints the lines shown.
 */
#include "ui/widgets/FilterSearchWindow.h"

#include "core/ArchiveError.h"
#include "core/Formats.h"
#include "reports/PreparedReport.h"
#include "reports/ResultListReport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/SearchPanels.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using WindowSetup::place;

FilterSearchWindow::FilterSearchWindow(Context &context, const Design &design, QWidget *parent)
    : QDialog(parent), m_context(context), m_printTitle(design.printTitle)
{
    const QString name = QString::fromLatin1(design.windowName);
    setObjectName(name);
    WindowSetup::fixedDialog(*this, design.caption, {862, 560});
    // The object-name selector limits the gradient to the dialog itself, so child widgets do not
    // inherit it as their background.
    setStyleSheet(u"#%1 { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %2, stop: 1 white); }"_s
                      .arg(name, Look::kSteelBlue.name()));

    // A zero-sized, hidden label: it takes up no room and is never seen.
    lblMemory = place<QLabel>(this, "lblMemory", {0, 0, 0, 0});
    lblMemory->hide();

    const SearchPanels::FilterPanel filters = SearchPanels::filterPanel(
        *this, design.pictureFolder + u"istruzioni.svg"_s, design.pictureFolder + u"decorazione.svg"_s,
        design.filters, design.filterRows);
    panAvvio = filters.panAvvio;
    m_filters = filters.edits;
    btnAnnulla = filters.btnAnnulla;
    lblAttendere = filters.lblAttendere;
    btnCerca = filters.btnCerca;
    connect(btnCerca, &QPushButton::clicked, this, &FilterSearchWindow::btnCercaClick);

    const SearchPanels::ResultPanel results = SearchPanels::resultPanel(
        *this, m_context.prompter, design.pictureFolder + u"intestazione.svg"_s,
        u"Fare doppio clic sulla voce in elenco per richiamare la scheda"_s, true);
    panContainer = results.panContainer;
    list = results.list;
    btnChiudi = results.btnChiudi;
    lblTrovate = results.lblTrovate;
    btnStampa = results.btnStampa;
    list->setCountLine(lblTrovate, design.countText);
    connect(btnStampa, &QPushButton::clicked, this, &FilterSearchWindow::btnStampaClick);
    connect(list, &QuickFindBox::listDoubleClicked, this, &FilterSearchWindow::lstRecordsDblClick);
    // The result panel stays hidden until a search succeeds.
    panContainer->hide();
}

void FilterSearchWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised. Only
    // a show the program asks for starts over, and it needs at least one filter.
    if (event->spontaneous())
        return;
    list->restart();
    m_filters.first()->setFocus(Qt::OtherFocusReason);
}

void FilterSearchWindow::done(int result)
{
    // Done handles accept, reject and close alike, so the next opening finds an empty list
    // whichever way the dialog was left.
    list->clear();
    lblAttendere->hide();
    QDialog::done(result);
}

void FilterSearchWindow::btnCercaClick()
{
    QStringList texts;
    for (const QLineEdit *filter : std::as_const(m_filters))
        texts.append(filter->text());
    // The list is cleared before searching, so a failed search leaves no lines from the previous
    // one.
    list->clear();
    QStringList lines;
    try {
        lines = search(texts);
    } catch (const ArchiveError &) {
        // The search did not run: the waiting line must not stay on screen as if it did.
        lblAttendere->hide();
        m_context.prompter.message(this, MessageKind::Plain, Messages::archiveAccess());
        return;
    }
    // The lines are set before restart, so the quick find starts on the new result.
    list->setLines(lines);
    panAvvio->hide();
    panContainer->show();
    list->restart();
    list->txtTrova->setFocus(Qt::OtherFocusReason);
}

void FilterSearchWindow::btnStampaClick()
{
    // The print uses the lines the list holds now, dated by the context's clock.
    const auto document = Report::prepareResultList(m_printTitle, list->lines(), {}, m_context.clock.now());
    m_context.prompter.print(this, *document);
}
