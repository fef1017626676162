#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The course catalogue is the program folder itself: every file there whose name ends in ".gcp"
// is one course. Each function takes the folder (ending with '/') and touches nothing else.
namespace CourseCatalogue {

// The course files of the folder (not of its sub-folders), by file name with the extension, in
// A-Z-folded order as the course list shows them.
QStringList list(const QString &folder);
// The count line of the course list: "Sono stati creati " + count + " corsi."
QString countText(qsizetype count);

struct Created {
    enum class Result { Created, Empty, Unsafe, Exists, Failed };
    Result result;
    QString path; // the course file, when the name was usable
    QString message() const; // the warning or information to show
};
// Creates "<trimmed name>.gcp" empty. A name already used, in any letter case, is never touched.
Created create(const QString &folder, QStringView typed);

// Opening a listed course: the course file and the title of the workspace.
struct OpenCourse {
    QString path;
    QString name;
};
OpenCourse open(const QString &folder, const QString &entry);

// Deletes a course file of the list; false when the entry is not one of the listed courses or
// the file is still there afterwards.
bool remove(const QString &folder, const QString &entry);

QString emptyListMessage();          // "Attenzione: l'elenco non contiene nessun corso."
QString openNeedsSelectionMessage();
QString deleteNeedsSelectionMessage();
QString deleteQuestion();
QString deletedMessage();
QString deleteFailedMessage();

} // namespace CourseCatalogue
