#pragma once

#include "students/StudentSearch.h"
#include "ui/widgets/FilterSearchWindow.h"

// frmTrovaStudenti: the trainee search. Ten filters, then the matching trainees as result lines
// with the quick find and the printed list. A double-clicked line hands its trainee back to the
// caller: to be shown (caller tag "studenti") or added to a lesson's participants ("corsi").
class TrovaStudenti : public FilterSearchWindow
{
    Q_OBJECT
public:
    TrovaStudenti(Context &context, QWidget *parent);

    QLineEdit *filter(QLatin1StringView field) const;

    void lstRecordsDblClick() override;

signals:
    // One signal per record whose line was double-clicked, in file order.
    void traineeChosen(qint64 recordNumber, const StudentValues &trainee);  // caller "studenti"
    void participantChosen(const QString &entry);                            // caller "corsi"

protected:
    QStringList search(const QStringList &filterTexts) override;
};
