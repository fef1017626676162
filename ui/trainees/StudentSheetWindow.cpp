#include "ui/trainees/StudentSheetWindow.h"

#include "reports/PreparedReport.h"

using namespace Qt::StringLiterals;

namespace {

const ReportDialog::Geometry kGeometry{
    QSize(364, 287), QRect(18, 18, 326, 215), QRect(18, 243, 145, 28), QRect(200, 243, 145, 28),
    u":/assets/studenti/imgBianco.svg"_s, QSize(307, 394)};

} // namespace

StudentSheetWindow::StudentSheetWindow(Context &context, const Report::StudentSheetData &data, const Names &names,
                                       QWidget *parent)
    : ReportDialog(context, data.photo, names, kGeometry, parent)
    , m_data(data)
{
}

std::unique_ptr<Report::PreparedReport> StudentSheetWindow::prepare(const QImage &photo) const
{
    Report::StudentSheetData filled = m_data;
    filled.photo = photo;
    return Report::prepareStudentSheet(filled);
}
