#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// A course is the file "<name>.gcp" in the program folder and nothing else: its name must be a
// plain file name there, whatever way it was typed or pasted.
namespace CourseName {

inline constexpr char16_t kExtension[] = u".gcp";
inline constexpr int kMaxLength = 250; // the length limit of the name field

// The thirteen characters the name field drops as they are typed.
bool isRefusedWhenTyped(QChar c);

enum class Verdict {
    Valid,
    Empty,  // nothing left after trimming
    Unsafe, // "." or "..", a path separator, a control character or a character file names cannot hold
};

// The trimmed name and what is wrong with it, if anything.
struct Checked {
    QString name;
    Verdict verdict;
};
Checked check(QStringView typed);

QString fileName(QStringView name);          // name + ".gcp"
// The course name a list entry stands for: the entry without its last four characters.
QString fromFileName(QStringView entry);

} // namespace CourseName
