#pragma once

#include "students/StudentSearch.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QuickFindBox;
struct Context;

// frmTrovaStudenti: the trainee search. Ten filters, then the matching trainees as result lines
// with the quick find and the printed list. A double-clicked line hands its trainee back to the
// caller: to be shown (caller tag "studenti") or added to a lesson's participants ("corsi").
class TrovaStudenti : public QDialog
{
    Q_OBJECT
public:
    TrovaStudenti(Context &context, QWidget *parent);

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

signals:
    // One signal per record whose line was double-clicked, in file order.
    void traineeChosen(qint64 recordNumber, const StudentValues &trainee);  // caller "studenti"
    void participantChosen(const QString &entry);                            // caller "corsi"

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildFilterPanel();
    void buildResultPanel();

    Context &m_context;
    QList<QLineEdit *> m_filters; // in the order of StudentSearch::kFilters
};
