#pragma once

#include "courses/LessonRecord.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QuickFindBox;
struct Context;

// frmTrovaLezioni: the lesson search of the open course. Six filters, then the matching lessons as
// result lines with the quick find and the printed list. A double-clicked line hands its lesson
// back to the lesson workspace (caller tag "corsi").
class TrovaLezioni : public QDialog
{
    Q_OBJECT
public:
    TrovaLezioni(Context &context, const QString &coursePath, QWidget *parent);

    QLineEdit *filter(LessonRecord::FieldIndex field) const;

    QLabel *lblMemory;
    QLabel *lblConta;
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
    // Once per lesson whose line was double-clicked, in file order: the last one stays on screen.
    void lessonChosen(qint64 recordNumber, const Lesson &lesson);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildFilterPanel();
    void buildResultPanel();

    Context &m_context;
    const QString m_coursePath;
    QList<QLineEdit *> m_filters; // in the order of LessonSearch::kFilters
};
