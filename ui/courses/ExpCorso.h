#pragma once

#include <QDialog>
#include <QString>

class HintLine;
class LessonGridModel;
class PictureButton;
class QLabel;
class QTableView;
struct Context;

// frmExpCorso: every lesson of the open course in a grid, as the course file was when the window
// opened, and their export to "Archivio_Lezioni_Corso.xls" in the program folder, edits included.
class ExpCorso : public QDialog
{
    Q_OBJECT
public:
    ExpCorso(Context &context, const QString &coursePath, QWidget *parent);

    PictureButton *cmdEsporta;
    PictureButton *cmdGuida;
    PictureButton *cmdEsci;
    QTableView *grdRecords;
    LessonGridModel *model;
    QLabel *panInfo;

    void cmdEsportaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Context &m_context;
    const QString m_coursePath;
    bool m_filled = false;
};
