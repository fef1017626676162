/*
 * Dialog listing the unconfirmed lessons of one course. Each opening restarts the quick find box
 * and fills it from UnconfirmedList::lines for the course path, and done empties it again.
 * Printing passes the box's lines, a title built from the course name and the context clock's time
 * to a ResultListReport. A double click looks up the lessons of the selected line and emits
 * lessonChosen for each before accepting; no selection or an ArchiveError rejects instead.
 */
#include "ui/courses/DaConfermare.h"

#include "core/ArchiveError.h"
#include "core/Formats.h"
#include "courses/LessonSearch.h"
#include "courses/UnconfirmedList.h"
#include "reports/PreparedReport.h"
#include "reports/ResultListReport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/SearchPanels.h"
#include "ui/widgets/WindowSetup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

DaConfermare::DaConfermare(Context &context, const QString &coursePath, const QString &courseName, QWidget *parent)
    : QDialog(parent), m_context(context), m_coursePath(coursePath), m_courseName(courseName)
{
    setObjectName(u"frmDaConfermare"_s);
    WindowSetup::fixedDialog(*this, u" Riepilogo lezioni da confermare"_s, {862, 560});
    setStyleSheet(u"#frmDaConfermare { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  u"stop: 0 %1, stop: 1 white); }"_s.arg(Look::kSteelBlue.name()));

    const SearchPanels::ResultPanel panel = SearchPanels::resultPanel(
        *this, m_context.prompter, u":/assets/lessonlists/daconfermare/intestazione.svg"_s,
        u"Fare doppio clic su una voce in elenco per richiamare la scheda"_s, false);
    list = panel.list;
    btnChiudi = panel.btnChiudi;
    btnStampa = panel.btnStampa;
    connect(btnStampa, &QPushButton::clicked, this, &DaConfermare::btnStampaClick);
    connect(list, &QuickFindBox::listDoubleClicked, this, &DaConfermare::lstRecordsDblClick);
}

void DaConfermare::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example after restoring a minimised
    // window; skipping them keeps the list and the typed search from being reloaded while in use.
    if (event->spontaneous())
        return;
    list->restart();
    list->setLines(UnconfirmedList::lines(m_coursePath));
    list->txtTrova->setFocus(Qt::OtherFocusReason);
}

void DaConfermare::done(int result)
{
    // Runs for accept, reject and close alike, so the lines of this opening are dropped on every
    // way out.
    list->clear();
    QDialog::done(result);
}

void DaConfermare::btnStampaClick()
{
    Report::ResultListReport report;
    report.setName(Report::kUnconfirmedLessonsListName.toString());
    const auto document = report.prepare(UnconfirmedList::printTitle(m_courseName), list->lines(), {},
                                         m_context.clock.now());
    m_context.prompter.print(this, *document);
}

void DaConfermare::lstRecordsDblClick()
{
    // A negative row means no line is selected; the dialog then closes as rejected rather than
    // staying open.
    if (list->selectedRow() < 0) {
        reject();
        return;
    }
    try {
        LessonSearch::showLessonsWithLine(m_coursePath, list->selectedLine(), [this](qint64 number, const Lesson &lesson) {
            emit lessonChosen(number, lesson);
        });
    } catch (const ArchiveError &) {
        reject();
        return;
    }
    accept();
}
