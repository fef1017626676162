#pragma once

#include "core/RecordBrowse.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/PictureButtonTable.h"
#include "ui/widgets/WorkspaceFrame.h"

#include <span>

class HintLine;
class PictureButton;
class QLabel;

// A maximised workspace reached from the start screen: a centred panel holding the framed
// gradient, the white button bars, the hint line and the position label, and a toolbar whose
// standard buttons (the eleven below) come from one table. Closing it, by its exit button or the
// window's close box, hands back to the start screen.
//
// Opened from the start screen (a show the program asks for) it starts as its layout says, through
// formShow(); restored from the task bar (a show the system sends) it keeps what is on screen.
class Workspace : public GradientBackground
{
    Q_OBJECT
public:
    // The buttons of every workspace's toolbar, with one picture and one handler each.
    enum class Tool { Nuovo, Salva, Trova, Anteprima, Stampa, Primo, Indietro, Avanti, Ultimo, Guida, Esci };

    QLabel *lblPosizione;
    QLabel *panInfo;
    PictureButton *cmdNuovo = nullptr, *cmdSalva = nullptr, *cmdTrova = nullptr, *cmdAnteprima = nullptr;
    PictureButton *cmdStampa = nullptr, *cmdPrimo = nullptr, *cmdIndietro = nullptr, *cmdAvanti = nullptr;
    PictureButton *cmdUltimo = nullptr, *cmdGuida = nullptr, *cmdEsci = nullptr;

signals:
    void closed();

protected:
    Workspace(Context &context, const WorkspaceFrame &frame, QWidget *parent);

    // The row of a standard button in a workspace's table of picture buttons: its place, the word
    // it stands for and its hint; its name, picture and handler are the standard ones.
    template<class Window>
    static PictureButtonRow<Window> tool(Tool tool, QRect place, const char *word, const char *hint)
    {
        const StandardTool &standard = standardTool(tool);
        return {standard.member, standard.name, word, place, hint, standard.click, standard.picture};
    }

    // Builds the workspace's picture buttons, standard and its own, in the table's order (which is
    // also the Tab order); their hints go to the hint line.
    template<class Window>
    void buildButtons(std::span<const PictureButtonRow<Window>> rows, QStringView pictureFolder)
    {
        buildPictureButtons(static_cast<Window *>(this), m_panel, *m_hints, pictureFolder, rows);
    }

    QWidget *panel() const { return m_panel; }
    HintLine &hints() const { return *m_hints; }

    // The screen as the start screen opens the workspace.
    virtual void formShow() = 0;
    virtual void cmdNuovoClick() = 0;
    virtual void cmdSalvaClick() = 0;
    virtual void cmdTrovaClick() = 0;
    virtual void cmdAnteprimaClick() = 0;
    virtual void cmdStampaClick() = 0;
    // One arrow from the record the position label shows.
    virtual void go(RecordBrowse::Arrow arrow) = 0;

    // What an archive action tells the user: the archive access message in a box of `failure`'s
    // kind, or else `message`, if any, as information.
    void report(bool failed, const QString &message, MessageKind failure);

    // A secondary window of this workspace, built afresh with what it is given, shown modally and
    // gone when it closes.
    template<class Window, class... Args>
    int runModal(Args &&...args)
    {
        Window window(m_context, std::forward<Args>(args)..., this);
        return m_context.prompter.runModal(window);
    }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    Context &m_context;

private:
    struct StandardTool {
        PictureButton *Workspace::*member;
        const char *name;
        void (Workspace::*click)();
        const char *picture;
    };
    static const StandardTool &standardTool(Tool tool);

    void cmdPrimoClick() { go(RecordBrowse::Arrow::First); }
    void cmdIndietroClick() { go(RecordBrowse::Arrow::Previous); }
    void cmdAvantiClick() { go(RecordBrowse::Arrow::Next); }
    void cmdUltimoClick() { go(RecordBrowse::Arrow::Last); }
    void cmdGuidaClick();
    void cmdEsciClick() { close(); }

    HelpTopic (*m_help)();
    QWidget *m_panel;
    HintLine *m_hints;
};
