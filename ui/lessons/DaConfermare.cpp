/*
 * A dialog that lists the unconfirmed lessons of one course, with a quick-find box, a print button
 * and a close button. The lines are loaded from UnconfirmedList each time the program shows the
 * dialog and are cleared whenever it closes, so every opening reads the archive afresh. Printing
 * sends the lines the list currently holds to a result-list report titled with the course name. A
 * double-click looks up the lessons behind the selected line and emits lessonChosen for each one
 * before accepting.
 */
#include "ui/lessons/DaConfermare.h"

#include "core/ArchiveError.h"
#include "core/Formats.h"
#include "courses/LessonSearch.h"
#include "courses/UnconfirmedList.h"
#include "reports/PreparedReport.h"
#include "reports/ResultListReport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/lessons/LessonListsArt.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/WindowSetup.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

DaConfermare::DaConfermare(Context &context, const QString &coursePath, const QString &courseName, QWidget *parent)
    : QDialog(parent), m_context(context), m_coursePath(coursePath), m_courseName(courseName)
{
    // Must run before any picture from the lessonlists resources is loaded, such as the header
    // below.
    loadLessonListsArt();
    setObjectName(u"frmDaConfermare"_s);
    WindowSetup::fixedDialog(*this, u" Riepilogo lezioni da confermare"_s, {862, 560});
    setStyleSheet(u"#frmDaConfermare { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  u"stop: 0 %1, stop: 1 white); }"_s.arg(Look::kSteelBlue.name()));

    auto *panel = new CentredPanel(u"panContainer"_s, {833, 529}, this);
    ListWindow::picture(panel, "icoIntestazione", {8, 8, 817, 53},
                        u":/assets/lessonlists/daconfermare/intestazione.svg"_s);
    ListWindow::picture(panel, "icoIstruzioniTrova", {8, 66, 645, 31}, u":/assets/trovastudenti/istruzioni_trova.svg"_s);
    list = new QuickFindBox(m_context.prompter, panel,
                            {104, {8, 168, 817, 313}, {16, 176, 801, 273}, {16, 455, 801, 20}, true,
                             u"Fare doppio clic su una voce in elenco per richiamare la scheda"_s});
    btnChiudi = ListWindow::button(panel, "btnChiudi", {8, 488, 150, 30}, u"Chiudi"_s);
    btnStampa = ListWindow::button(panel, "btnStampa", {675, 488, 150, 30}, u"Stampa"_s);

    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &DaConfermare::btnStampaClick);
    connect(list->lstRecords, &QListWidget::itemDoubleClicked, this, &DaConfermare::lstRecordsDblClick);
}

void DaConfermare::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from minimised. Reloading then would wipe the user's quick-find state, so only a show() from
    // the program reloads the list.
    if (event->spontaneous())
        return;
    list->restart();
    list->setLines(UnconfirmedList::lines(m_coursePath));
    // Focus goes to the quick-find box so the user can type straight away.
    list->txtTrova->setFocus(Qt::OtherFocusReason);
}

void DaConfermare::done(int result)
{
    // Every way out (accept, reject, the Chiudi button) passes through done, so the list never
    // keeps lines from an earlier opening.
    list->clear();
    QDialog::done(result);
}

void DaConfermare::btnStampaClick()
{
    Report::ResultListReport report;
    report.setName(Report::kUnconfirmedLessonsListName.toString());
    // The report is stamped with the current time from the context clock and holds exactly the
    // lines now in the list.
    const auto document = report.prepare(UnconfirmedList::printTitle(m_courseName), list->lines(), {},
                                         m_context.clock.now());
    m_context.prompter.print(this, *document);
}

void DaConfermare::lstRecordsDblClick()
{
    // A double-click with no selected row closes the dialog as rejected.
    if (list->selectedRow() < 0) {
        reject();
        return;
    }
    try {
        // lessonChosen fires once for each lesson that showLessonsWithLine finds for the line, in
        // the order it reports them.
        LessonSearch::showLessonsWithLine(m_coursePath, list->selectedLine(), [this](int number, const Lesson &lesson) {
            emit lessonChosen(number, lesson);
        });
    } catch (const ArchiveError &) {
        // An archive error while reading the lessons closes the dialog as rejected instead of
        // accepted.
        reject();
        return;
    }
    accept();
}
