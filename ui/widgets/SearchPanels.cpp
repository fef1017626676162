/*
 * Builds the two 833 x 529 panels of the search windows, each a CentredPanel on the given dialog.
 * filterPanel places one captioned edit per filter, two to a row, links the edits in an Enter ring
 * and shows a waiting line the moment the search button goes down. resultPanel puts a QuickFindBox
 * with fixed geometry between a header picture and the bottom buttons, optionally with a count
 * line. Both panels connect their closing button to the dialog's reject, and both return plain
 * structs of pointers to the widgets they made.
 */
#include "ui/widgets/SearchPanels.h"

#include "ui/widgets/ControlName.h"
#include "ui/widgets/EnterOrder.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/WindowSetup.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace SearchPanels {
namespace {

// The size both panels share.
constexpr QSize kPanelSize(833, 529);
// Even-indexed filters go in the left column at x 144, odd ones in the right at x 488.
constexpr int kFilterColumns[] = {144, 488};

// The dark cyan line between the two bottom buttons.
QLabel *cyanLine(QWidget *panel, const char *name, const QString &text)
{
    // The close button ends at x 158 and the right button starts at 675, so this 497-wide line at
    // 168 leaves 10 pixels on each side.
    auto *label = place<QLabel>(panel, name, {168, 494, 497, 20}, text);
    label->setFont(Look::font(u"Verdana"_s, 12, true));
    label->setStyleSheet(u"color: %1;"_s.arg(ListWindow::kDarkCyan.name()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

FilterPanel filterPanel(QDialog &window, const QString &instructionPicture, const QString &decorationPicture,
                        const QList<Filter> &filters, std::span<const int> rowTops)
{
    FilterPanel p;
    p.panAvvio = new CentredPanel(u"panAvvio"_s, kPanelSize, &window);
    ListWindow::pictureBox(p.panAvvio, "icoIstruzioni", {8, 8, 817, 78}, instructionPicture, {16, 16, 801, 62});
    ListWindow::gradientBox(p.panAvvio, "bkgCampi", {8, 96, 817, 382}, Look::kSteelBlue);
    ListWindow::picture(p.panAvvio, "icoDecorazione", {24, 112, 98, 350}, decorationPicture);

    for (qsizetype i = 0; i < filters.size(); ++i) {
        const Filter &filter = filters[i];
        // With five filters, filter 3 goes to x 488 and y rowTops[1]; rowTops needs (n + 1) / 2
        // entries, here 3, since the span is indexed without a check.
        const int x = kFilterColumns[i % 2];
        const int y = rowTops[size_t(i / 2)];
        auto *caption = new QLabel(filter.caption, p.panAvvio);
        caption->setObjectName(ControlName::label(filter.field));
        // The caption sits 21 above the edit and is 18 high, which leaves a 3-pixel gap.
        caption->setGeometry(x, y - 21, 320, 18);
        caption->setFont(Look::font(u"Verdana"_s, 11, true));
        caption->setStyleSheet(u"color: #1F3B57;"_s);

        auto *edit = new QLineEdit(p.panAvvio);
        edit->setObjectName(ControlName::text(filter.field));
        edit->setGeometry(x, y, 320, 22);
        edit->setFont(Look::font(u"Verdana"_s, 12, true));
        // The accessible name is the caption without its last character.
        edit->setAccessibleName(caption->text().chopped(1));
        // A mnemonic in the caption then moves focus to this edit.
        caption->setBuddy(edit);
        new FocusFrame(filter.frameName, edit);
        p.edits << edit;
    }
    (new EnterOrder(&window))->setRing(QList<QWidget *>(p.edits.cbegin(), p.edits.cend()));

    p.btnAnnulla = ListWindow::button(p.panAvvio, "btnAnnulla", {8, 488, 150, 30}, u"Chiudi"_s);
    p.lblAttendere = cyanLine(p.panAvvio, "lblAttendere", u"Ricerca schede in corso. Attendere..."_s);
    // Hidden until btnCerca is pressed; nothing here hides it again.
    p.lblAttendere->hide();
    p.btnCerca = ListWindow::button(p.panAvvio, "btnCerca", {675, 488, 150, 30}, u"Cerca"_s);

    QObject::connect(p.btnAnnulla, &QPushButton::clicked, &window, &QDialog::reject);
    QLabel *waiting = p.lblAttendere;
    // pressed fires on mouse-down, before clicked, and repaint draws the line immediately rather
    // than waiting for the event loop, which the search then holds up.
    QObject::connect(p.btnCerca, &QPushButton::pressed, waiting, [waiting] {
        waiting->show();
        waiting->repaint();
    });
    return p;
}

ResultPanel resultPanel(QDialog &window, Prompter &prompter, const QString &headerPicture,
                        const QString &listInstruction, bool withCountLine)
{
    ResultPanel p;
    p.panContainer = new CentredPanel(u"panContainer"_s, kPanelSize, &window);
    ListWindow::picture(p.panContainer, "icoIntestazione", {8, 8, 817, 53}, headerPicture);
    ListWindow::picture(p.panContainer, "icoIstruzioniTrova", {8, 66, 645, 31},
                        u":/assets/trovastudenti/istruzioni_trova.svg"_s);
    // The strip starts at y 104; the list sits 8 pixels inside its 817 x 313 frame, 801 x 273,
    // with the centred instruction 20 high under it.
    p.list = new QuickFindBox(prompter, p.panContainer,
                              {104, {8, 168, 817, 313}, {16, 176, 801, 273}, {16, 455, 801, 20}, true, listInstruction});
    p.btnChiudi = ListWindow::button(p.panContainer, "btnChiudi", {8, 488, 150, 30}, u"Chiudi"_s);
    // The line is only built when asked for; otherwise lblTrovate stays null.
    p.lblTrovate = withCountLine ? cyanLine(p.panContainer, "lblTrovate", u"Il presente riepilogo contiene 0 schede"_s)
                                 : nullptr;
    p.btnStampa = ListWindow::button(p.panContainer, "btnStampa", {675, 488, 150, 30}, u"Stampa"_s);
    QObject::connect(p.btnChiudi, &QPushButton::clicked, &window, &QDialog::reject);
    return p;
}

} // namespace SearchPanels
