/*
 * The same fixed dialog as ReportDialog's sheet layout, without a picture: a white box with an
 * explanation picture and two buttons. btnStampaClick calls prepareSheet and passes the result to
 * deliver; previewSheet and printSheet hand a prepared sheet to the prompter. A std::exception
 * from preparing or delivering shows the layout's failure message as a warning, and the dialog is
 * accepted either way.
 */
#include "ui/widgets/SheetPrintWindow.h"

#include "reports/PreparedReport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize clientSize(364, 287);
const QRect boxPlace(18, 18, 326, 215);
// The box inset by 8 on each side: 326 - 16 = 310 wide, 215 - 16 = 199 high.
const QRect explanationPlace(8, 8, 310, 199);   // within the white box

struct ButtonPlace {
    const char *name;
    QRect geometry;
};
// Each name is both the object name and the stem of the icon file looked up in the asset folder.
const ButtonPlace annullaPlace{"btnAnnulla", QRect(18, 243, 145, 28)};
const ButtonPlace stampaPlace{"btnStampa", QRect(200, 243, 145, 28)};

// A push button with its caption; the window's picture for it, when there is one, as its icon.
QPushButton *captionButton(QWidget *parent, const ButtonPlace &where, const QString &caption, const QString &assetFolder)
{
    auto *button = WindowSetup::place<QPushButton>(parent, where.name, where.geometry, caption);
    // Folder "f" and "btnAnnulla" give ":/assets/f/btnAnnulla.svg"; with no such file the button
    // has no icon.
    const QString resource = u":/assets/"_s + assetFolder + u'/' + QString::fromLatin1(where.name) + u".svg"_s;
    if (QFile::exists(resource))
        button->setIcon(QIcon(resource));
    button->setFont(Look::font(u"Verdana"_s, 12, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

SheetPrintWindow::SheetPrintWindow(Context &context, const Layout &layout, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_failureMessage(layout.failureMessage)
{
    using WindowSetup::place;
    setObjectName(QString::fromLatin1(layout.windowName));
    WindowSetup::fixedDialog(*this, layout.caption, clientSize);
    WindowSetup::centreOver(*this, parent);
    setStyleSheet(u"QDialog { background: #C8D6E3; } QFrame#shpSfondo { background: white; border: 1px solid #D8E5EF; }"_s);

    auto *box = place<QFrame>(this, "shpSfondo", boxPlace);
    auto *explanation = place<QLabel>(box, "imgSpiegazione", explanationPlace);
    const QString explanationResource = u":/assets/"_s + layout.assetFolder + u"/spiegazione.svg"_s;
    if (QFile::exists(explanationResource))
        explanation->setPixmap(svgPixmap(explanationResource, explanationPlace.size(), devicePixelRatioF()));

    btnAnnulla = captionButton(this, annullaPlace, u"Annulla"_s, layout.assetFolder);
    btnStampa = captionButton(this, stampaPlace, layout.actionCaption, layout.assetFolder);
    connect(btnAnnulla, &QPushButton::clicked, this, &SheetPrintWindow::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SheetPrintWindow::btnStampaClick);
}

void SheetPrintWindow::btnStampaClick()
{
    try {
        const auto sheet = prepareSheet();
        deliver(*sheet);
    } catch (const std::exception &) {
        m_context.prompter.message(this, MessageKind::Warning, m_failureMessage);
    }
    // Closes accepted after success and after a reported failure alike.
    accept();
}

void SheetPrintWindow::btnAnnullaClick()
{
    reject();
}

void SheetPrintWindow::previewSheet(const Report::PreparedReport &sheet)
{
    // The sheet's name, led by a space, becomes the preview's caption.
    m_context.prompter.preview(this, sheet, u' ' + sheet.name());
}

void SheetPrintWindow::printSheet(const Report::PreparedReport &sheet)
{
    m_context.prompter.print(this, sheet);
}
