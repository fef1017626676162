/*
 * A fixed-size dialog with an explanation picture in a white box and two buttons, which prepares a
 * report and then previews or prints it. The constructor fills any picture labels first and then
 * calls FormShow, because FormShow falls back to the placeholder already in imgTemp.
 * btnStampaClick gives m_prepare the pixmap held by imgLogo, or a null image when there is no
 * picture, and passes the report to the prompter's preview or print according to m_action. A
 * std::exception from any of these steps shows m_failureMessage as a warning, and the dialog is
 * accepted either way.
 */
#include "ui/widgets/ReportDialog.h"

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

// Client 364 x 287; the white box and the two 145 x 28 buttons side by side below it.
const ReportDialog::Geometry ReportDialog::kSheetGeometry{
    QSize(364, 287), QRect(18, 18, 326, 215), QRect(18, 243, 145, 28), QRect(200, 243, 145, 28)};

namespace {

// With the sheet's 326 x 215 box, the explanation becomes 310 x 199 at (8, 8).
constexpr int kExplanationInset = 8;   // the explanation within the white box

// A push button with its caption; the window's picture for it, when there is one, as its icon.
QPushButton *captionButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption,
                           const QString &assetFolder)
{
    auto *button = WindowSetup::place<QPushButton>(parent, name, geometry, caption);
    // Each button's icon comes from the folder and its own object name: folder "f" and "btnStampa"
    // give ":/assets/f/btnStampa.svg"; with no such file the button has no icon.
    const QString resource = u":/assets/"_s + assetFolder + u'/' + QString::fromLatin1(name) + u".svg"_s;
    if (QFile::exists(resource))
        button->setIcon(QIcon(resource));
    button->setFont(Look::font(u"Verdana"_s, 12, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

ReportDialog::ReportDialog(Context &context, const Names &names, const Geometry &layout,
                           const std::optional<Picture> &picture, Prepare prepare, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_failureMessage(names.failureMessage)
    , m_action(names.action)
    , m_prepare(std::move(prepare))
{
    using WindowSetup::place;
    setObjectName(QString::fromLatin1(names.windowName));
    WindowSetup::fixedDialog(*this, names.caption, layout.clientSize);
    WindowSetup::centreOver(*this, parent);
    setStyleSheet(u"QDialog { background: #C8D6E3; } QFrame#shpSfondo { background: white; border: 1px solid #D8E5EF; }"_s);

    auto *box = place<QFrame>(this, "shpSfondo", layout.box);
    const QRect explanationPlace(QPoint(kExplanationInset, kExplanationInset),
                                 layout.box.size() - QSize(2 * kExplanationInset, 2 * kExplanationInset));
    auto *explanation = place<QLabel>(box, "imgSpiegazione", explanationPlace);
    const QString explanationResource = u":/assets/"_s + names.assetFolder + u"/spiegazione.svg"_s;
    if (QFile::exists(explanationResource))
        explanation->setPixmap(svgPixmap(explanationResource, explanationPlace.size(), devicePixelRatioF()));

    if (picture) {
        // Both labels only carry pixmaps for btnStampaClick, so they are placed at the origin and
        // hidden.
        imgLogo = place<QLabel>(this, "imgLogo", QRect(QPoint(), picture->size));
        imgTemp = place<QLabel>(this, "imgTemp", QRect(QPoint(), picture->size));
        imgTemp->setPixmap(svgPixmap(picture->placeholder, picture->size));
        imgLogo->hide();
        imgTemp->hide();
    }

    btnAnnulla = captionButton(this, "btnAnnulla", layout.annulla, u"Annulla"_s, names.assetFolder);
    btnStampa = captionButton(this, "btnStampa", layout.stampa, names.actionCaption, names.assetFolder);
    connect(btnAnnulla, &QPushButton::clicked, this, &ReportDialog::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ReportDialog::btnStampaClick);

    // Must come after imgTemp has its pixmap, since FormShow copies it when the image is null.
    if (picture)
        FormShow(picture->taken);
}

void ReportDialog::FormShow(const QImage &picture)
{
    const QPixmap taken = QPixmap::fromImage(picture);
    // A null image gives a null pixmap, so imgLogo takes the placeholder instead.
    imgLogo->setPixmap(taken.isNull() ? imgTemp->pixmap() : taken);
}

void ReportDialog::btnStampaClick()
{
    try {
        // Without a Picture, imgLogo is null and m_prepare receives a null QImage.
        const auto report = m_prepare(imgLogo ? imgLogo->pixmap().toImage() : QImage());
        if (m_action == Action::Preview)
            m_context.prompter.preview(this, *report, u' ' + report->name());
        else
            m_context.prompter.print(this, *report);
    } catch (const std::exception &) {
        m_context.prompter.message(this, MessageKind::Warning, m_failureMessage);
    }
    // Reached after success and after a reported failure alike, so the dialog always closes
    // accepted.
    accept();
}

void ReportDialog::btnAnnullaClick()
{
    reject();
}
