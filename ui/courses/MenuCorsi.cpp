/*
 * Start menu for courses: instructions, two tiles, for creating and for opening a course, each
 * with a picture and a push button, and an exit picture. Every control ends in leaveTo, which
 * records a CallerTag and closes the window. Each showing resets the tag to Avvio, so closing the
 * window any other way counts as a return to the start screen.
 */
#include "ui/courses/MenuCorsi.h"

#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

MenuCorsi::MenuCorsi(Context &context, QWidget *parent)
    : CatalogueWindow(context, u"frmMenuCorsi"_s, u" Lievitora - Prenotazioni Lezioni"_s,
                      u":/assets/lessons/titolo_menu.svg"_s, parent)
{
    QWidget *p = panel();
    whiteBox(p, {8, 128, 978, 64}, Look::kBoxOutline);
    lblIstruzioni = new QLabel(u"Utilizzare i pulsanti in calce per creare un nuovo corso o per registrare le "
                               u"prenotazioni dei frequentatori alle lezioni di un corso esistente."_s, p);
    lblIstruzioni->setObjectName(u"lblIstruzioni"_s);
    lblIstruzioni->setGeometry(24, 134, 946, 52);
    lblIstruzioni->setWordWrap(true);
    lblIstruzioni->setAlignment(Qt::AlignCenter);
    lblIstruzioni->setFont(Look::font(u"Verdana"_s, 14));

    // Pointers to the member fields let the loop create both tiles and assign them to their
    // members.
    struct Tile {
        PictureButton **picture;
        QPushButton **button;
        const char *pictureName;
        const char *buttonName;
        QString caption;
        QString hint;
        int x;
        CallerTag tag;
    };
    const Tile tiles[] = {
        {&icoCrea, &btnCrea, "icoCrea", "btnCrea", u"CREA NUOVO CORSO"_s, u"Crea l'archivio di un nuovo corso."_s,
         174, CallerTag::Creazione},
        {&icoApri, &btnApri, "icoApri", "btnApri", u"APRI CORSO ESISTENTE"_s,
         u"Apri l'archivio delle lezioni di un corso esistente."_s, 502, CallerTag::Apertura},
    };
    for (const Tile &t : tiles) {
        // Tile parts are placed from x: for the first tile the box is at 174, the picture at 185
        // and the button at 205; for the second at 502, 513 and 533.
        whiteBox(p, {t.x, 200, 320, 410}, Look::kBoxOutline);
        const QString name = QString::fromLatin1(t.pictureName);
        *t.picture = new PictureButton(name, u":/assets/lessons/"_s + name + u".svg"_s, t.caption,
                                       {t.x + 11, 212, 298, 320}, p);
        (*t.picture)->setHint(t.hint);
        *t.button = ListWindow::button(p, t.buttonName, {t.x + 31, 548, 258, 45}, t.caption);
        (*t.button)->setToolTip(t.hint);
        // The tag is copied into the lambda because t does not outlive the loop; picture and
        // button of one tile lead to the same tag.
        connect(*t.picture, &PictureButton::clicked, this, [this, tag = t.tag] { leaveTo(tag); });
        connect(*t.button, &QPushButton::clicked, this, [this, tag = t.tag] { leaveTo(tag); });
    }

    whiteBox(p, {8, 616, 978, 70}, Look::kBoxOutline);
    imgEsci = new PictureButton(u"imgEsci"_s, u":/assets/avvio/imgEsci.svg"_s, u"Esci"_s, {958, 662, 17, 18}, p);
    imgEsci->setHint(u"Torna alla schermata iniziale"_s);
    connect(imgEsci, &PictureButton::clicked, this, [this] { leaveTo(CallerTag::Avvio); });
}

void MenuCorsi::showEvent(QShowEvent *event)
{
    // Set at each showing, so a tag left by an earlier leaveTo does not carry over into this one.
    setTag(CallerTag::Avvio);
    CatalogueWindow::showEvent(event);
}

void MenuCorsi::leaveTo(CallerTag tag)
{
    // Set before close, so the tag is already in place while the close is handled.
    setTag(tag);
    close();
}
