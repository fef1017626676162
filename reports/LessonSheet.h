#pragma once

#include <QString>

#include <memory>

namespace Report {

class PreparedReport;
struct Template;

// What the lesson workspace shows at the moment of printing, as typed (saved or not): the course
// name of its title bar, its position label and the texts of its edits.
struct LessonSheetTexts {
    QString courseName;     // lblNome
    QString recordNumber;   // lblPosizione; empty for a new lesson
    QString tipo;
    QString data;
    QString oraInizio;
    QString oraFine;
    QString istruttore;
    QString partecipanti;   // several lines
    QString totale;
    QString location;
    QString note;
};

// The one-page A4 portrait lesson sheet as designed ("Scheda Lezione"), margins 0, so every
// object sits at its place measured from the sheet's corner.
Template lessonSheetTemplate();

// Portrait page, each trimmed text into its object (the record number after "Lezione n. "), then
// the page is prepared. Throws Report::Error if the template lacks one of those objects.
std::unique_ptr<PreparedReport> prepareLessonSheet(Template &sheet, const LessonSheetTexts &texts);
std::unique_ptr<PreparedReport> prepareLessonSheet(const LessonSheetTexts &texts);

} // namespace Report
