#pragma once

#include <QDialog>
#include <QList>

struct Context;
class PhotoBox;
class PictureButton;
class QLabel;
class QPushButton;

// frmMenuBordi: the border chooser. It always opens with "bordo_01" pending, whatever border the
// certificate has; a click on a thumbnail makes that design pending. When the window is accepted
// ("Applica e chiudi") the caller applies chosenBorder(); "Annulla" changes nothing.
class MenuBordi : public QDialog
{
    Q_OBJECT
public:
    explicit MenuBordi(Context &context, QWidget *parent = nullptr);

    QString chosenBorder() const; // the pending identifier, "bordo_01" ... "bordo_10"

    QList<PictureButton *> icoBordo; // icoBordo_01 ... icoBordo_10
    PhotoBox *icoSelezionato;
    QLabel *txtBordo;                // hidden: the pending choice
    QPushButton *Button1;            // "Annulla"
    QPushButton *btnChiudi;          // "Applica e chiudi"

private:
    void choose(int design);
};
