#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

struct Context;
class ApriCatalogo;
class Avvio;
class CambiaPassword;
class Corsi;
class CreaCatalogo;
class MenuCorsi;
class Password;
class Workspace;
class QWidget;

// The composition root: creates the long-lived windows once at start-up, in the program's fixed
// order, and leads from one to the other: password, start screen, workspaces and back.
class Program : public QObject
{
    Q_OBJECT
public:
    explicit Program(Context &context);
    ~Program() override;

    // Settles a restore the last session left unfinished, then shows the password window, the only
    // visible one at first.
    void start();

    Password *password() const { return m_password; }
    CambiaPassword *cambiaPassword() const { return m_cambiaPassword; }
    Avvio *avvio() const { return m_avvio; }
    Workspace *studenti() const { return m_studenti; }
    MenuCorsi *menuCorsi() const { return m_menuCorsi; }
    CreaCatalogo *creaCatalogo() const { return m_creaCatalogo; }
    ApriCatalogo *apriCatalogo() const { return m_apriCatalogo; }
    Corsi *corsi() const { return m_corsi; }
    Workspace *attestati() const { return m_attestati; }
    // Object names of the long-lived windows in the order they were created.
    QStringList creationOrder() const;

signals:
    // After the day's automatic backup, when one is due.
    void quitRequested();

private:
    void showWorkspace(QWidget *workspace);
    // From one window of the course catalogue to the next one, hiding the first.
    void leadOn(QWidget *from, QWidget *to);
    void backToStart(QWidget *workspace);
    void end(QWidget *from);
    template<class W, class... Args> W *create(Args &&...args);

    Context &m_context;
    std::vector<std::unique_ptr<QWidget>> m_windows;
    Password *m_password = nullptr;
    Avvio *m_avvio = nullptr;
    CambiaPassword *m_cambiaPassword = nullptr;
    Workspace *m_studenti = nullptr;
    MenuCorsi *m_menuCorsi = nullptr;
    CreaCatalogo *m_creaCatalogo = nullptr;
    ApriCatalogo *m_apriCatalogo = nullptr;
    Corsi *m_corsi = nullptr;
    Workspace *m_attestati = nullptr;
};
