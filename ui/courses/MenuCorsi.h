#pragma once

#include "ui/courses/CatalogueWindow.h"

class QPushButton;

// frmMenuCorsi: the course menu of the start screen's middle tile: create a course or open one.
class MenuCorsi : public CatalogueWindow
{
    Q_OBJECT
public:
    explicit MenuCorsi(Context &context, QWidget *parent = nullptr);

    QLabel *lblIstruzioni;
    PictureButton *icoCrea;
    QPushButton *btnCrea;
    PictureButton *icoApri;
    QPushButton *btnApri;
    PictureButton *imgEsci;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void leaveTo(CallerTag tag);
};
