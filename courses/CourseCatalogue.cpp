/*
 * Manages the course files of the program folder. list reads the "*.gcp" entries and sorts them
 * A-Z-folded. create checks the typed name through CourseName, refuses any name already there in
 * another letter case and makes an empty file. remove deletes only an entry the current listing
 * contains. The other functions give the Italian texts the windows show. Paths are joined by plain
 * concatenation, so the folder must already end with '/'.
 */
#include "courses/CourseCatalogue.h"

#include "core/ResultList.h"
#include "courses/CourseName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace CourseCatalogue {
namespace {

// Names that differ only in letter case are one course, as on the drives the school uses.
bool nameTaken(const QString &folder, const QString &fileName)
{
    // Every kind of entry counts, folders and hidden or system files included, so anything already
    // bearing the course's file name blocks the creation.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot);
    return std::any_of(names.cbegin(), names.cend(), [&fileName](const QString &existing) {
        return existing.compare(fileName, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QStringList list(const QString &folder)
{
    // NoSort because sortFolded does the ordering afterwards; Hidden and System keep such course
    // files in the list.
    QStringList names = QDir(folder).entryList({u"*.gcp"_s}, QDir::Files | QDir::Hidden | QDir::System,
                                               QDir::NoSort);
    ResultList::sortFolded(names);
    return names;
}

QString countText(qsizetype count)
{
    return u"Sono stati creati "_s + QString::number(count) + u" corsi."_s;
}

Created create(const QString &folder, QStringView typed)
{
    // check trims the typed text, so name.name is the trimmed name the file is made from.
    const CourseName::Checked name = CourseName::check(typed);
    if (name.verdict == CourseName::Verdict::Empty)
        return {Created::Result::Empty, {}};
    if (name.verdict == CourseName::Verdict::Unsafe)
        return {Created::Result::Unsafe, {}};
    const QString fileName = CourseName::fileName(name.name);
    const QString path = folder + fileName;
    // With "base.gcp" on disk, typing "Base" reports Exists together with the path "Base.gcp"
    // would have had, and nothing is opened.
    if (nameTaken(folder, fileName))
        return {Created::Result::Exists, path};
    // NewOnly: a file that appeared since the check is never emptied.
    QFile file(path);
    // NewOnly makes the open fail when the file already exists at this moment, which covers a
    // course created between the check and here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {Created::Result::Failed, path};
    file.close();
    // Closing can surface a write error, and the existence check confirms the empty file is really
    // on the drive.
    if (file.error() != QFileDevice::NoError || !QFileInfo::exists(path))
        return {Created::Result::Failed, path};
    return {Created::Result::Created, path};
}

QString Created::message() const
{
    // Every enumerator returns its own text; the empty return after the switch only covers a value
    // outside the enum.
    switch (result) {
    case Result::Created:
        return u"Il file di archivio relativo al nuovo corso è stato creato con successo.\r\n\r\n"
               u"E' ora possibile visualizzarlo nell'elenco degli archivi esistenti."_s;
    case Result::Empty:
        return u"Attenzione: per creare l'archivio del corso è necessario indicarne il nome."_s;
    case Result::Exists:
        return u"Attenzione: il nome assegnato al corso è già stato utilizzato in precedenza.\r\n\r\n"
               u"Inserire un nome diverso oppure, se si desidera aprire un corso già creato, premere il "
               u"pulsante Prenotazione lezioni."_s;
    case Result::Unsafe:
        return u"Attenzione: il nome del corso non può essere . oppure .., né contenere barre, ritorni a "
               u"capo o altri caratteri di controllo, né i caratteri \" * : < > ?\r\n\r\n"
               u"Correggere il nome e premere di nuovo il pulsante."_s;
    case Result::Failed:
        return u"Attenzione: il sistema non permette di creare l'archivio del corso.\r\n\r\n"
               u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
               u"programma e che il disco non sia pieno."_s;
    }
    return {};
}

OpenCourse open(const QString &folder, const QString &entry)
{
    // The title is the entry without ".gcp"; the entry is taken as given and is not compared with
    // the listing here.
    return {folder + entry, CourseName::fromFileName(entry)};
}

bool remove(const QString &folder, const QString &entry)
{
    // Only a course the folder lists: an entry never reaches outside the folder.
    if (!list(folder).contains(entry))
        return false;
    const QString path = folder + entry;
    // Success needs both the removal call to succeed and the file to be absent afterwards.
    return QFile::remove(path) && !QFileInfo(path).exists();
}

QString emptyListMessage() { return u"Attenzione: l'elenco non contiene nessun corso."_s; }

QString openNeedsSelectionMessage()
{
    return u"Attenzione: selezionare il corso di interesse dall'elenco prima di premere il pulsante "
           u"Apri archivio."_s;
}

QString deleteNeedsSelectionMessage()
{
    return u"Attenzione: selezionare dall'elenco l'archivio da eliminare prima di premere il pulsante "
           u"del cestino."_s;
}

QString deleteQuestion()
{
    return u"Si sta per eliminare l'archivio del corso selezionato. Si ricorda che il file eliminato non "
           u"potrà essere recuperato.\r\n\r\nSi conferma l'eliminazione dell'archivio?"_s;
}

QString deletedMessage() { return u"L'archivio del corso è stato eliminato con successo."_s; }

QString deleteFailedMessage()
{
    return u"Attenzione: il sistema non permette di eliminare l'archivio del corso selezionato.\r\n\r\n"
           u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
           u"programma."_s;
}

} // namespace CourseCatalogue
