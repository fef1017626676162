#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace Report {

class PreparedReport;
struct Template;

// What the trainee workspace shows at the moment of printing: the texts of its 26 edits, keyed by
// field name ("Studente", "Sesso", "DataNasc", ... "Note"), and the picture of its photo box.
struct StudentSheetData {
    QHash<QString, QString> fields;
    QImage photo;
};

// The 26 field names in the order the sheet is filled.
const QStringList &studentSheetFieldNames();

// The one-page A4 trainee sheet as designed ("Scheda iscritto").
Template studentSheetTemplate();

// Portrait page, the photo into imgLogo, each field's trimmed text into the memo "txt" + name;
// then the page is prepared. Throws Report::Error if the template lacks one of those objects.
std::unique_ptr<PreparedReport> prepareStudentSheet(Template &sheet, const StudentSheetData &data);
std::unique_ptr<PreparedReport> prepareStudentSheet(const StudentSheetData &data);

} // namespace Report
