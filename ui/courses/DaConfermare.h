#pragma once

#include "courses/LessonRecord.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QuickFindBox;
struct Context;

// frmDaConfermare: the lessons of the open course not yet confirmed, in file order, listed as soon
// as the window opens, with the quick find and the printed list. A double-clicked line hands its
// lesson back to the lesson workspace.
class DaConfermare : public QDialog
{
    Q_OBJECT
public:
    DaConfermare(Context &context, const QString &coursePath, const QString &courseName, QWidget *parent);

    QuickFindBox *list;
    QPushButton *btnChiudi;
    QPushButton *btnStampa;

    void btnStampaClick();
    void lstRecordsDblClick();

signals:
    // Once per lesson whose line was double-clicked, in file order: the last one stays on screen.
    void lessonChosen(qint64 recordNumber, const Lesson &lesson);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    Context &m_context;
    const QString m_coursePath;
    const QString m_courseName;
};
