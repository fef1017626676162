/*
 * Builds the shared shell of the maximised workspaces from a WorkspaceFrame: a centred panel with
 * the gradient frame, an optional white outline, the toolbar bars, a coloured hint bar with its
 * text and a position label. The widgets registered as blanks are handed to the hint line. The
 * eleven standard toolbar buttons are looked up by Tool in one static table. The arrows call go(),
 * Guida opens the frame's help topic and Esci closes the window, whose close event emits closed().
 */
#include "ui/widgets/Workspace.h"

#include "core/ArchiveError.h"
#include "core/HelpTexts.h"
#include "ui/widgets/Guida.h"
#include "ui/widgets/HintLine.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"

#include <QCloseEvent>
#include <QColor>
#include <QLabel>
#include <QShowEvent>

using namespace Qt::StringLiterals;

Workspace::Workspace(Context &context, const WorkspaceFrame &frame, QWidget *parent)
    : GradientBackground(Look::kWorkspaceTop, parent)
    , m_context(context)
    , m_help(frame.help)
{
    setObjectName(QString::fromUtf16(frame.name));
    setWindowTitle(QString::fromUtf16(frame.caption));
    setWindowState(Qt::WindowMaximized);

    m_panel = new CentredPanel(QString::fromUtf16(frame.panel), frame.panelSize, this);
    // The frame is a child of the panel and uses the same top colour as the workspace behind it.
    auto *gradient = new GradientBackground(Look::kWorkspaceTop, m_panel);
    gradient->setObjectName(u"bkgCornice"_s);
    gradient->setGeometry(frame.frame);
    if (frame.outline)
        styledArea(m_panel, "shpCornice", frame.frame, u"border: 2px solid white; border-radius: 8px;"_s)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The window, the panel and the gradient are blanks from the start; each bar follows, and the
    // hint bar only when hintBarClears is set.
    QList<QWidget *> blanks{this, m_panel, gradient};
    for (const QRect &bar : frame.bars)
        blanks << styledArea(m_panel, "shpBarra", bar, u"background: white; border-radius: 6px;"_s);

    // The hint bar's place is fixed rather than taken from the frame. Its colour is written as
    // #rrggbb, so the alpha byte of hintFill is dropped.
    QWidget *hintBar = styledArea(m_panel, "shpInfo", {16, 642, 962, 32},
                                  u"background: "_s + QColor(frame.hintFill).name() + u';');
    if (frame.hintBarClears)
        blanks << hintBar;
    panInfo = new QLabel(QString::fromUtf16(frame.ready), m_panel);
    panInfo->setObjectName(u"panInfo"_s);
    panInfo->setGeometry(frame.hintLine);
    panInfo->setFont(Look::font(u"Tahoma"_s, 12));
    panInfo->setStyleSheet(u"color: white;"_s);
    m_hints = new HintLine(panInfo);
    for (QWidget *blank : std::as_const(blanks))
        m_hints->addBlank(blank);

    lblPosizione = new QLabel(m_panel);
    lblPosizione->setObjectName(u"lblPosizione"_s);
    lblPosizione->setGeometry(frame.position);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(Look::font(u"Verdana"_s, 16, true));
    lblPosizione->setAccessibleName(QString::fromUtf16(frame.positionName));
}

const Workspace::StandardTool &Workspace::standardTool(Tool tool)
{
    // The pictures the three workspaces share.
    static const StandardTool kTools[] = {
        {&Workspace::cmdNuovo, "cmdNuovo", &Workspace::cmdNuovoClick, "studenti/cmdNuovo"},
        {&Workspace::cmdSalva, "cmdSalva", &Workspace::cmdSalvaClick, "studenti/cmdSalva"},
        {&Workspace::cmdTrova, "cmdTrova", &Workspace::cmdTrovaClick, "studenti/cmdTrova"},
        {&Workspace::cmdAnteprima, "cmdAnteprima", &Workspace::cmdAnteprimaClick, "studenti/cmdAnteprima"},
        {&Workspace::cmdStampa, "cmdStampa", &Workspace::cmdStampaClick, "studenti/cmdStampa"},
        {&Workspace::cmdPrimo, "cmdPrimo", &Workspace::cmdPrimoClick, "studenti/cmdPrimo"},
        {&Workspace::cmdIndietro, "cmdIndietro", &Workspace::cmdIndietroClick, "studenti/cmdIndietro"},
        {&Workspace::cmdAvanti, "cmdAvanti", &Workspace::cmdAvantiClick, "studenti/cmdAvanti"},
        {&Workspace::cmdUltimo, "cmdUltimo", &Workspace::cmdUltimoClick, "studenti/cmdUltimo"},
        {&Workspace::cmdGuida, "cmdGuida", &Workspace::cmdGuidaClick, "studenti/cmdGuida"},
        {&Workspace::cmdEsci, "cmdEsci", &Workspace::cmdEsciClick, "studenti/cmdEsci"},
    };
    // The rows follow the enum's order, so a Tool converts straight to an index: Tool::Guida is 9
    // and picks the cmdGuida row.
    return kTools[size_t(tool)];
}

void Workspace::report(bool failed, const QString &message, MessageKind failure)
{
    // A failure always shows the archive access message and never `message`; a success with an
    // empty message shows nothing.
    if (failed)
        m_context.prompter.message(this, failure, Messages::archiveAccess());
    else if (!message.isEmpty())
        m_context.prompter.message(this, MessageKind::Information, message);
}

void Workspace::cmdGuidaClick()
{
    // The frame's help function is called at each click, so the topic is fetched afresh every
    // time.
    openHelp(m_context, this, m_help());
}

void Workspace::showEvent(QShowEvent *event)
{
    GradientBackground::showEvent(event);
    // The program shows the window when the start screen opens it; the system shows it again when
    // it comes back from the task bar, and that must not lose what the user typed.
    if (!event->spontaneous())
        formShow();
}

void Workspace::closeEvent(QCloseEvent *event)
{
    // The close is always accepted, and closed() is emitted whether the close came from cmdEsci or
    // from the window's close box.
    event->accept();
    emit closed();
}
