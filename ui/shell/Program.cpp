/*
 * Builds the long-lived windows once, in a fixed order, owns them, and wires their signals so that
 * each request or close shows the next window and hides the one before it. The password window
 * leads to the start screen or the change window. The start screen leads to the students, courses
 * and certificates windows. The course menu leads on to the catalogue windows by the tag it closes
 * with. The workspaces and the catalogue windows hand back to the start screen. start() must
 * follow construction, and end() runs the daily backup before asking to quit.
 */
#include "ui/shell/Program.h"

#include "core/ProgramFolder.h"
#include "ui/Context.h"
#include "ui/certificates/Attestati.h"
#include "ui/courses/ApriCatalogo.h"
#include "ui/courses/Corsi.h"
#include "ui/courses/CreaCatalogo.h"
#include "ui/courses/MenuCorsi.h"
#include "ui/shell/Avvio.h"
#include "ui/shell/CambiaPassword.h"
#include "ui/shell/DailyBackup.h"
#include "ui/shell/Password.h"
#include "ui/shell/StartupRecovery.h"
#include "ui/students/Studenti.h"
#include "ui/widgets/WindowSetup.h"
#include "ui/widgets/Workspace.h"

using namespace Qt::StringLiterals;

// Each window is kept in m_windows, which both owns it, so it is deleted with Program, and records
// the creation order that creationOrder() reports. The typed raw pointer goes to the matching
// member.
template<class W, class... Args>
W *Program::create(Args &&...args)
{
    auto *window = new W(std::forward<Args>(args)...);
    m_windows.emplace_back(window);
    return window;
}

Program::Program(Context &context) : m_context(context)
{
    // The windows that live from start-up to exit, in the program's order. Every secondary window
    // is built afresh by its caller each time it opens.
    m_password = create<Password>(context);
    m_avvio = create<Avvio>(context);
    m_cambiaPassword = create<CambiaPassword>(context);
    m_studenti = create<Studenti>(context);
    m_attestati = create<Attestati>(context);
    m_menuCorsi = create<MenuCorsi>(context);
    m_creaCatalogo = create<CreaCatalogo>(context);
    m_apriCatalogo = create<ApriCatalogo>(context);
    m_corsi = create<Corsi>(context);

    // The start screen is shown maximised; this lambda does not hide the password window.
    connect(m_password, &Password::loggedIn, this, [this] { WindowSetup::showMaximized(*m_avvio); });
    connect(m_password, &Password::changeRequested, this, [this] { m_cambiaPassword->show(); });
    connect(m_password, &Password::exitRequested, this, [this] { end(m_password); });
    // The change window's close goes straight to the password window, which empties its field and
    // takes focus again.
    connect(m_cambiaPassword, &CambiaPassword::closed, m_password, &Password::returnFromChange);

    connect(m_avvio, &Avvio::studentsRequested, this, [this] { showWorkspace(m_studenti); });
    connect(m_avvio, &Avvio::coursesRequested, this, [this] { showWorkspace(m_menuCorsi); });
    connect(m_avvio, &Avvio::certificatesRequested, this, [this] { showWorkspace(m_attestati); });
    connect(m_avvio, &Avvio::exitRequested, this, [this] { end(m_avvio); });
    // The braced list needs one element type, so Corsi is cast to Workspace. The course menu is
    // left out because it closes with a tag and is handled below.
    for (Workspace *workspace : {m_studenti, m_attestati, static_cast<Workspace *>(m_corsi)})
        connect(workspace, &Workspace::closed, this, [this, workspace] { backToStart(workspace); });

    // Creazione leads to the catalogue creation window and Apertura to the opening window. Any
    // other tag returns to the start screen.
    connect(m_menuCorsi, &MenuCorsi::closed, this, [this](CallerTag tag) {
        if (tag == CallerTag::Creazione)
            leadOn(m_menuCorsi, m_creaCatalogo);
        else if (tag == CallerTag::Apertura)
            leadOn(m_menuCorsi, m_apriCatalogo);
        else
            backToStart(m_menuCorsi);
    });
    connect(m_creaCatalogo, &CreaCatalogo::closed, this, [this] { backToStart(m_creaCatalogo); });
    connect(m_apriCatalogo, &ApriCatalogo::closed, this, [this] { backToStart(m_apriCatalogo); });
    // The course is loaded into Corsi before Corsi is shown, so it opens already showing the
    // course.
    connect(m_apriCatalogo, &ApriCatalogo::courseChosen, this, [this](const CourseCatalogue::OpenCourse &course) {
        m_corsi->openCourse(course);
        leadOn(m_apriCatalogo, m_corsi);
    });
}

Program::~Program() = default;

void Program::start()
{
    StartupRecovery::run(m_context, ProgramFolder::path());
    m_password->show();
}

void Program::end(QWidget *from)
{
    // The backup, when due, runs before quitRequested, with the window that asked to exit passed
    // along.
    DailyBackup::runIfDue(m_context, from, ProgramFolder::path());
    emit quitRequested();
}

QStringList Program::creationOrder() const
{
    QStringList names;
    for (const auto &window : m_windows)
        names << window->objectName();
    return names;
}

void Program::showWorkspace(QWidget *workspace)
{
    // activateWindow brings an already visible window to the front as well.
    WindowSetup::showMaximized(*workspace);
    workspace->activateWindow();
}

void Program::leadOn(QWidget *from, QWidget *to)
{
    // Showing first and hiding after means there is no moment when neither window is visible.
    showWorkspace(to);
    from->hide();
}

void Program::backToStart(QWidget *workspace)
{
    WindowSetup::showMaximized(*m_avvio);
    workspace->hide();
}
