#pragma once

#include "ui/courses/CatalogueWindow.h"

class QLineEdit;
class QPushButton;

// frmCreaCatalogo: creates the empty file of a new course. Closing it, in any way, leads back to
// the start screen.
class CreaCatalogo : public CatalogueWindow
{
    Q_OBJECT
public:
    explicit CreaCatalogo(Context &context, QWidget *parent = nullptr);

    QLineEdit *txtFile;
    PictureButton *btnApplica;
    QPushButton *btnAnnulla;

    void btnApplicaClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
