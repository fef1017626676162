#pragma once

#include "courses/LessonRecord.h"
#include "ui/widgets/FilterSearchWindow.h"

#include <QString>

// frmTrovaLezioni: the lesson search of the open course. Six filters, then the matching lessons as
// result lines with the quick find and the printed list. A double-clicked line hands its lesson
// back to the lesson workspace (caller tag "corsi").
class TrovaLezioni : public FilterSearchWindow
{
    Q_OBJECT
public:
    TrovaLezioni(Context &context, const QString &coursePath, QWidget *parent);

    QLineEdit *filter(LessonRecord::FieldIndex field) const;

    QLabel *lblConta;   // hidden: how many filters the last search used

    void lstRecordsDblClick() override;

signals:
    // Once per lesson whose line was double-clicked, in file order: the last one stays on screen.
    void lessonChosen(qint64 recordNumber, const Lesson &lesson);

protected:
    QStringList search(const QStringList &filterTexts) override;

private:
    const QString m_coursePath;
};
