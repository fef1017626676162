/*
 * Keeps a copy of the trainee sheet data and two hidden labels: imgTemp holds a placeholder
 * drawing, and imgLogo holds the photo to print. FormShow runs once from the constructor. It puts
 * the data's photo into imgLogo, or the placeholder when that photo converts to a null pixmap.
 * prepareSheet copies the data, replaces its photo with imgLogo's picture and builds the report
 * from it, so a trainee without a photo prints the placeholder.
 */
#include "ui/trainees/StudentSheetWindow.h"

#include "reports/PreparedReport.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

const QString placeholderResource = u":/assets/studenti/imgBianco.svg"_s;
// Both hidden labels use this size at the window's origin, and the placeholder drawing is rendered
// at it.
constexpr QSize placeholderSize(307, 394);

} // namespace

StudentSheetWindow::StudentSheetWindow(Context &context, const Report::StudentSheetData &data, const Layout &layout,
                                       QWidget *parent)
    : SheetPrintWindow(context, layout, parent)
    , m_data(data)
{
    using WindowSetup::place;
    imgLogo = place<QLabel>(this, "imgLogo", QRect(QPoint(), placeholderSize));
    imgTemp = place<QLabel>(this, "imgTemp", QRect(QPoint(), placeholderSize));
    imgTemp->setPixmap(svgPixmap(placeholderResource, placeholderSize));
    imgLogo->hide();
    imgTemp->hide();

    // The texts and the photo are handed over once, when the window is made; the photo is taken
    // now, as the window opens.
    FormShow();
}

void StudentSheetWindow::FormShow()
{
    const QPixmap photo = QPixmap::fromImage(m_data.photo);
    imgLogo->setPixmap(photo.isNull() ? imgTemp->pixmap() : photo);
}

std::unique_ptr<Report::PreparedReport> StudentSheetWindow::prepareSheet()
{
    // m_data is const, so the photo goes into a copy.
    Report::StudentSheetData filled = m_data;
    filled.photo = imgLogo->pixmap().toImage();
    return Report::prepareStudentSheet(filled);
}
