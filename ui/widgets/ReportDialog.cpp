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

using namespace Qt::StringLiterals;

namespace {

constexpr int kExplanationInset = 8;   // the explanation within the white box

// A push button with its caption; the window's picture for it, when there is one, as its icon.
QPushButton *captionButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption,
                           const QString &assetFolder)
{
    auto *button = WindowSetup::place<QPushButton>(parent, name, geometry, caption);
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

ReportDialog::ReportDialog(Context &context, const QImage &picture, const Names &names, const Geometry &layout,
                           QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_failureMessage(names.failureMessage)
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

    imgLogo = place<QLabel>(this, "imgLogo", QRect(QPoint(), layout.placeholderSize));
    imgTemp = place<QLabel>(this, "imgTemp", QRect(QPoint(), layout.placeholderSize));
    imgTemp->setPixmap(svgPixmap(layout.placeholder, layout.placeholderSize));
    imgLogo->hide();
    imgTemp->hide();

    btnAnnulla = captionButton(this, "btnAnnulla", layout.annulla, u"Annulla"_s, names.assetFolder);
    btnStampa = captionButton(this, "btnStampa", layout.stampa, names.actionCaption, names.assetFolder);
    connect(btnAnnulla, &QPushButton::clicked, this, &ReportDialog::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ReportDialog::btnStampaClick);

    // The picture is taken once, as the window opens.
    FormShow(picture);
}

void ReportDialog::FormShow(const QImage &picture)
{
    const QPixmap taken = QPixmap::fromImage(picture);
    imgLogo->setPixmap(taken.isNull() ? imgTemp->pixmap() : taken);
}

void ReportDialog::btnStampaClick()
{
    try {
        const auto report = prepare(imgLogo->pixmap().toImage());
        deliver(*report);
    } catch (const std::exception &) {
        m_context.prompter.message(this, MessageKind::Warning, m_failureMessage);
    }
    accept();
}

void ReportDialog::btnAnnullaClick()
{
    reject();
}
