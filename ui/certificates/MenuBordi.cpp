/*
 * Builds the border chooser: a grid of clickable thumbnails, one per catalogue design, and a
 * larger preview of the pending choice. A thumbnail click calls choose, which stores that design's
 * identifier in the hidden txtBordo label and shows its picture; chosenBorder reads the label
 * back. The constructor ends with choose(1), so the first design is pending before any click, and
 * the two buttons only accept or reject the dialog.
 */
#include "ui/certificates/MenuBordi.h"

#include "certificates/CertificateBorders.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PhotoBox.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Like a picture label, plus an accessible name giving the words of the banner.
QLabel *banner(QWidget *parent, const char *name, const QRect &place, const QString &resource, const QString &words)
{
    auto *label = WindowSetup::place<QLabel>(parent, name, place);
    label->setPixmap(svgPixmap(resource, place.size(), parent->devicePixelRatioF()));
    label->setAccessibleName(words);
    return label;
}

} // namespace

MenuBordi::MenuBordi(Context &, QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmMenuBordi"_s);
    WindowSetup::fixedDialog(*this, u" Impostazione bordo attestato"_s, {958, 633});
    setStyleSheet(u"QDialog#frmMenuBordi { background: #DCE6F0; }"_s);

    whiteBox(this, {8, 8, 942, 320}, Look::kBoxOutline);
    banner(this, "icoTitolo", {21, 16, 900, 30}, u":/assets/awards/menubordi_titolo.svg"_s,
           u"Selezionare il bordo da applicare all'attestato"_s);
    // Designs are numbered from 1, five to a row: design 1 sits at x 20, y 56; design 7 has column
    // 1, so x 200, and being past 5 goes to y 192.
    for (int design = 1; design <= CertificateBorders::kCount; ++design) {
        const QString id = CertificateBorders::id(design);
        const int column = (design - 1) % 5;
        const QRect place(20 + 180 * column, design <= 5 ? 56 : 192, 170, 120);
        // The object name takes the identifier's last two characters, so "bordo_03" gives
        // icoBordo_03.
        auto *thumbnail = new PictureButton(u"icoBordo_"_s + id.right(2), CertificateBorders::picture(id),
                                            u"Bordo %1"_s.arg(design), place, this);
        thumbnail->setHint(u"Seleziona il bordo %1."_s.arg(design));
        // design is captured by value so each thumbnail selects its own number.
        connect(thumbnail, &PictureButton::clicked, this, [this, design] { choose(design); });
        icoBordo << thumbnail;
    }

    whiteBox(this, {8, 338, 942, 232}, Look::kBoxOutline);
    banner(this, "icoSelezionato_titolo", {21, 350, 900, 30}, u":/assets/awards/menubordi_selezionato.svg"_s,
           u"Bordo selezionato"_s);
    banner(this, "icoMano", {280, 398, 150, 120}, u":/assets/awards/mano.svg"_s, u"Bordo selezionato"_s);
    icoSelezionato = new PhotoBox(u"icoSelezionato"_s, {444, 398, 170, 120}, this);
    icoSelezionato->setAccessibleName(u"Bordo selezionato"_s);

    txtBordo = new QLabel(this);
    txtBordo->setObjectName(u"txtBordo"_s);
    txtBordo->hide();

    Button1 = WindowSetup::place<QPushButton>(this, "Button1", {14, 586, 170, 33}, u"Annulla"_s);
    btnChiudi = WindowSetup::place<QPushButton>(this, "btnChiudi", {775, 586, 170, 33}, u"Applica e chiudi"_s);
    for (QPushButton *button : {Button1, btnChiudi}) {
        button->setFont(Look::font(u"Verdana"_s, 12, true));
        // Neither button becomes default on focus.
        button->setAutoDefault(false);
    }
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);

    // Makes the first design pending and shows it, so accepting without a click applies it.
    choose(1);
}

QString MenuBordi::chosenBorder() const
{
    return txtBordo->text();
}

void MenuBordi::choose(int design)
{
    // The catalogue converts the design number to its identifier; the preview shows it at
    // thumbnail size.
    const QString id = CertificateBorders::id(design);
    txtBordo->setText(id);
    icoSelezionato->setImage(svgImage(CertificateBorders::picture(id), CertificateBorders::kThumbnailSize));
}
