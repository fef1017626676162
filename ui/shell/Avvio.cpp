/*
 * The start screen: a maximised gradient window with a header, three workspace tiles and a footer
 * of small icon buttons. A tile's picture and its caption button both emit the tile's request
 * signal and then hide the screen, leaving it to the signal's receiver to open the workspace and
 * show the screen again. The info, credits and backup icons run modal windows through the
 * context's prompter. The guide icon opens help and the web icon opens an address outside the
 * program. Both the exit icon and closing the window emit exitRequested.
 */
#include "ui/shell/Avvio.h"

#include "core/HelpTexts.h"
#include "core/ShellOpen.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/shell/BackupRipristino.h"
#include "ui/shell/Info.h"
#include "ui/widgets/Guida.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QCloseEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// One workspace tile: the control names of its picture and button, its caption and hint, the left
// edge of its box, and the Avvio signal both controls emit.
struct Tile {
    const char *picture;
    const char *button;
    QString word;
    QString hint;
    int x;
    void (Avvio::*opened)();
};

// A picture label with no control name, used for the header art.
QLabel *artwork(QWidget *parent, const QString &resource, const QRect &box)
{
    return svgLabel(parent, "", box, resource);
}

} // namespace

Avvio::Avvio(Context &context, QWidget *parent) : GradientBackground(Look::kSteelBlue, parent), m_context(context)
{
    setObjectName(u"frmAvvio"_s);
    setWindowTitle(u" Lievitora"_s);
    setWindowState(Qt::WindowMaximized);

    auto *panel = new CentredPanel(u"panAvvio"_s, {995, 692}, this);
    whiteBox(panel, {8, 8, 978, 114}, Look::kBoxOutline);
    artwork(panel, u":/assets/avvio/logo.svg"_s, {62, 17, 96, 96});
    artwork(panel, u":/assets/avvio/titolo.svg"_s, {172, 20, 620, 56});
    artwork(panel, u":/assets/avvio/sottotitolo.svg"_s, {172, 80, 620, 32});

    // Each button's picture file is named after its control, so "imgInfo" loads
    // ":/assets/avvio/imgInfo.svg". Every button also gets its hint.
    auto button = [panel](const char *name, const QString &word, const QString &hint, const QRect &geometry) {
        const QString control = QString::fromLatin1(name);
        auto *b = new PictureButton(control, u":/assets/avvio/"_s + control + u".svg"_s, word, geometry, panel);
        b->setHint(hint);
        return b;
    };
    imgInfo = button("imgInfo", u"Informazioni"_s, u"Informazioni su Lievitora"_s, {16, 16, 30, 30});
    imgGuida = button("imgGuida", u"Guida"_s, u"Guida all'utilizzo del software"_s, {950, 16, 29, 28});

    // The boxes are 320 wide and start 329 apart (8, 337, 666), which leaves a 9-pixel gap between
    // tiles.
    const Tile tiles[] = {
        {"imgApp01", "btnApp01", u"Archivio Iscritti"_s, u"Apri l'archivio degli iscritti."_s, 8, &Avvio::studentsRequested},
        {"imgApp02", "btnApp02", u"Prenotazione Lezioni"_s, u"Apri la prenotazione delle lezioni."_s, 337, &Avvio::coursesRequested},
        {"imgApp03", "btnApp03", u"Stampa Attestati"_s, u"Apri la stampa degli attestati."_s, 666, &Avvio::certificatesRequested},
    };
    // Pointers to the member fields let the loop store each new button in the matching member.
    PictureButton **pictures[] = {&imgApp01, &imgApp02, &imgApp03};
    PictureButton **buttons[] = {&btnApp01, &btnApp02, &btnApp03};
    for (int i = 0; i < 3; ++i) {
        const Tile &t = tiles[i];
        whiteBox(panel, {t.x, 128, 320, 480}, Look::kBoxOutline);
        *pictures[i] = button(t.picture, t.word, t.hint, {t.x + 11, 150, 298, 388});
        *buttons[i] = button(t.button, t.word, t.hint, {t.x + 31, 544, 258, 45});
        for (PictureButton *b : {*pictures[i], *buttons[i]})
            connect(b, &PictureButton::clicked, this, [this, opened = t.opened] {
                // With direct connections, the receivers handle the request before the start
                // screen hides.
                emit (this->*opened)();
                hide();
            });
    }

    whiteBox(panel, {8, 616, 978, 70}, Look::kBoxOutline);
    imgSito = button("imgSito", u"Sito web"_s, u"Visita il sito web di Lievitora"_s, {17, 626, 961, 22});
    imgCopyright = button("imgCopyright", u"Riconoscimenti"_s, u"Riconoscimenti"_s, {16, 658, 23, 22});
    imgEsci = button("imgEsci", u"Esci"_s, u"Esci dal programma"_s, {958, 662, 17, 18});
    // The backup picture comes from the backupripristino folder rather than avvio, so it is built
    // here instead of through the button lambda.
    imgBackup = new PictureButton(u"imgBackup"_s, u":/assets/backupripristino/imgBackup.svg"_s,
                                  u"Backup e ripristino"_s, {47, 658, 23, 22}, panel);
    imgBackup->setHint(u"Backup e ripristino"_s);

    connect(imgInfo, &PictureButton::clicked, this, &Avvio::imgInfoClick);
    connect(imgGuida, &PictureButton::clicked, this, &Avvio::imgGuidaClick);
    connect(imgCopyright, &PictureButton::clicked, this, &Avvio::imgCopyrightClick);
    connect(imgBackup, &PictureButton::clicked, this, &Avvio::imgBackupClick);
    connect(imgSito, &PictureButton::clicked, this, &Avvio::imgSitoClick);
    connect(imgEsci, &PictureButton::clicked, this, &Avvio::exitRequested);
}

void Avvio::closeEvent(QCloseEvent *event)
{
    // Closing the window is accepted and turned into the same exitRequested the exit icon sends,
    // so one receiver decides how the program ends.
    event->accept();
    emit exitRequested();
}

void Avvio::imgInfoClick()
{
    // The window lives on the stack only for as long as runModal runs.
    Info window(m_context, this);
    m_context.prompter.runModal(window);
}

void Avvio::imgGuidaClick()
{
    openHelp(m_context, this, HelpTexts::general());
}

void Avvio::imgCopyrightClick()
{
    Splash window(m_context, this);
    m_context.prompter.runModal(window);
}

void Avvio::imgBackupClick()
{
    BackupRipristino window(m_context, this);
    m_context.prompter.runModal(window);
}

void Avvio::imgSitoClick()
{
    // The web address goes through the prompter to be opened outside the program.
    m_context.prompter.openExternal(TMisc::urlFor(Maker::webAddress()));
}
