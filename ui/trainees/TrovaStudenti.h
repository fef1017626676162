#pragma once

#include "students/StudentSearch.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QuickFindBox;
class Studenti;
struct Context;

// frmTrovaStudenti: the trainee search. Ten filters, then the matching trainees as result lines
// with the quick find and the printed list; a double-clicked line is shown in the trainee
// workspace (caller tag "studenti") or added to a lesson's participants (caller tag "corsi").
class TrovaStudenti : public QDialog
{
    Q_OBJECT
public:
    TrovaStudenti(Context &context, QWidget *parent);

    // Where a picked trainee goes: the workspace for "studenti", the participants box for "corsi".
    void setWorkspace(Studenti *workspace) { m_workspace = workspace; }
    void setParticipants(QPlainTextEdit *participants) { m_participants = participants; }

    QLineEdit *filter(QLatin1StringView field) const;

    QLabel *lblMemory;
    QWidget *panAvvio;
    QWidget *panContainer;
    QLabel *lblAttendere;
    QPushButton *btnAnnulla;
    QPushButton *btnCerca;
    QuickFindBox *list;
    QLabel *lblTrovate;
    QPushButton *btnChiudi;
    QPushButton *btnStampa;

    void btnCercaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildFilterPanel();
    void buildResultPanel();

    Context &m_context;
    QList<QLineEdit *> m_filters; // in the order of StudentSearch::kFilters
    Studenti *m_workspace = nullptr;
    QPlainTextEdit *m_participants = nullptr;
};
