#include "ui/trainees/StudentSheetWindow.h"

#include "ui/widgets/TextButton.h"

#include "ui/Context.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "reports/PreparedReport.h"
#include "ui/widgets/WindowSetup.h"

#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize clientSize(364, 287);
const QRect boxPlace(18, 18, 326, 215);
const QRect explanationPlace(8, 8, 310, 199);   // within the white box
const QString placeholderResource = u":/assets/studenti/imgBianco.svg"_s;
constexpr QSize placeholderSize(307, 394);

struct ButtonPlace {
    const char *name;
    QRect geometry;
};
const ButtonPlace annullaPlace{"btnAnnulla", QRect(18, 243, 145, 28)};
const ButtonPlace stampaPlace{"btnStampa", QRect(200, 243, 145, 28)};

// A push button with its caption; the window's picture for it, when there is one, as its icon.
QPushButton *captionButton(QWidget *parent, const ButtonPlace &where, const QString &caption, const QString &assetFolder)
{
    auto *button = textButton(parent, where.name, where.geometry, caption, {.pressedByEnter = true});
    const QString resource = u":/assets/"_s + assetFolder + u'/' + QString::fromLatin1(where.name) + u".svg"_s;
    if (QFile::exists(resource))
        button->setIcon(QIcon(resource));
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

StudentSheetWindow::StudentSheetWindow(Context &context, const Report::StudentSheetData &data, const Layout &layout,
                                       QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_data(data)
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

    imgLogo = place<QLabel>(this, "imgLogo", QRect(QPoint(), placeholderSize));
    imgTemp = place<QLabel>(this, "imgTemp", QRect(QPoint(), placeholderSize));
    imgTemp->setPixmap(svgPixmap(placeholderResource, placeholderSize));
    imgLogo->hide();
    imgTemp->hide();

    btnAnnulla = captionButton(this, annullaPlace, u"Annulla"_s, layout.assetFolder);
    btnStampa = captionButton(this, stampaPlace, layout.actionCaption, layout.assetFolder);
    connect(btnAnnulla, &QPushButton::clicked, this, &StudentSheetWindow::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &StudentSheetWindow::btnStampaClick);

    // The texts and the photo are handed over once, when the window is made; the photo is taken
    // now, as the window opens.
    FormShow();
}

void StudentSheetWindow::FormShow()
{
    const QPixmap photo = QPixmap::fromImage(m_data.photo);
    imgLogo->setPixmap(photo.isNull() ? imgTemp->pixmap() : photo);
}

void StudentSheetWindow::btnStampaClick()
{
    try {
        Report::StudentSheetData filled = m_data;
        filled.photo = imgLogo->pixmap().toImage();
        const auto sheet = Report::prepareStudentSheet(filled);
        deliver(*sheet);
    } catch (const std::exception &) {
        m_context.prompter.message(this, MessageKind::Warning, m_failureMessage);
    }
    accept();
}

void StudentSheetWindow::btnAnnullaClick()
{
    reject();
}
