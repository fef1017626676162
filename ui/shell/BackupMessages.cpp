/*
 * Italian user messages for creating, restoring and recovering archive backups, and for the daily
 * automatic backup. Each function turns a summary, a manifest, a recovery report or a BackupError
 * reason into one finished text, with paths shown in native separators and sizes in Italian
 * formatting. Restore failures that left the program folder untouched end with the shared
 * nothing-changed sentence, and the interrupted-restore cases name where the saved previous state
 * lies. The recovery message also chooses the message kind shown with it.
 */
#include "ui/shell/BackupMessages.h"

#include "core/ArchiveError.h"
#include "core/FileNames.h"

#include <QDir>
#include <QLocale>

using namespace Qt::StringLiterals;
using Reason = BackupError::Reason;
using Outcome = BackupRecovery::Report::Outcome;

namespace {

// The shared closing sentence of every restore failure that changed no file.
const QString kNothingChanged = u"Nessun file della cartella del programma è stato modificato."_s;

// The singular form is used only for exactly 1: counted(0, "corso", "corsi") gives "0 corsi" and
// counted(1, ...) gives "1 corso". Where both forms are the same word, as with "foto", the count
// alone differs.
QString counted(qint64 n, const QString &one, const QString &many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

// On Windows, for example, "a/b.zip" becomes "a\b.zip".
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A file of the program folder whose name a backup cannot carry, and why, for the messages.
QString badName(const QString &path)
{
    // Walks the path's parts in order and takes the flaw words of the first part that is not
    // plain. If every part is plain, the flaw stays empty.
    QString flaw;
    for (const QString &part : path.split(u'/'))
        if (!FileNames::isPlain(part)) {
            flaw = FileNames::flawWords(part);
            break;
        }
    // The path is passed through FileNames::shown before its separators are converted.
    return u"Attenzione: il file \"%1\" della cartella del programma ha un nome che contiene %2, che un "
           u"ripristino non accetterebbe."_s.arg(native(FileNames::shown(path)), flaw);
}

} // namespace

namespace BackupMessages {

QString size(qint64 bytes)
{
    // The Italian locale with one decimal and the traditional 1024-based units, so 1536 bytes
    // reads "1,5 KB".
    return QLocale(QLocale::Italian, QLocale::Italy).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString created(const Backup::Summary &summary, const QString &zipPath)
{
    // The file count is filled in with its own numeric arg, which takes %1; the two-string arg
    // then fills the lowest remaining markers, %2 with the size and %3 with the zip path.
    return u"Backup completato.\n\nFile salvati: %1\nDimensione del backup: %2\n\n%3\n\n"
           u"Conservare il backup su un supporto diverso dal computer, come una chiavetta USB o un disco esterno."_s
        .arg(summary.files)
        .arg(size(summary.zipSize), native(zipPath));
}

QString createFailed(const BackupError &error, const QString &zipPath)
{
    // Cancelled, BadName and CannotRead have their own texts. Every other reason is reported as a
    // failure to write the zip at the chosen path.
    switch (error.reason()) {
    case Reason::Cancelled:
        return u"Backup annullato: non è stato creato alcun file."_s;
    case Reason::BadName:
        return badName(error.detail()) + u" Rinominarlo, o spostarlo fuori dalla cartella del programma, e "
                                         u"riprovare. Il backup non è stato creato."_s;
    case Reason::CannotRead:
        return u"Attenzione: non è stato possibile leggere il file \"%1\" della cartella del programma, "
               u"forse perché un'altra copia di Lievitora lo sta usando. Il backup non è stato creato: "
               u"riprovare tra qualche istante."_s.arg(native(error.detail()));
    default:
        return u"Attenzione: non è stato possibile scrivere il backup in \"%1\".\n\n"
               u"Accertarsi che il supporto sia collegato, che abbia spazio sufficiente e che si possieda il "
               u"permesso di scrittura nella cartella scelta. Il backup non è stato creato."_s
            .arg(native(zipPath));
    }
}

QString confirmRestore(const BackupManifest &manifest)
{
    // The counts come from the manifest's file list, one line per workspace: trainees, courses and
    // certificates.
    const BackupContents::Overview what = BackupContents::overview(manifest.files);
    QStringList lines;
    lines << u"- archivio iscritti: "_s + counted(what.trainees, u"scheda"_s, u"schede"_s) + u", "_s
                 + counted(what.photos, u"foto"_s, u"foto"_s) + u", "_s
                 + counted(what.testFiles, u"archivio di prove"_s, u"archivi di prove"_s) + u", "_s
                 + counted(what.attachments, u"allegato"_s, u"allegati"_s);
    lines << u"- prenotazione lezioni: "_s + counted(what.courses, u"corso"_s, u"corsi"_s);
    lines << u"- attestati: "_s + counted(what.certificates, u"attestato"_s, u"attestati"_s) + u", "_s
                 + counted(what.logos, u"logo"_s, u"loghi"_s);
    // A valid creation time is shown as its day and its hour and minute. Without one, the question
    // refers to the backup simply as the one chosen.
    const QString when = manifest.created.isValid()
        ? u"del %1 alle %2"_s.arg(manifest.created.toString(u"dd/MM/yyyy"_s), manifest.created.toString(u"hh:mm"_s))
        : u"scelto"_s;
    // The automatic backup folder is inserted as BackupContents gives it, without separator
    // conversion.
    return u"Ripristinare il backup %1?\n\n"
           u"I file del backup sostituiranno quelli attuali con lo stesso nome:\n%2\n\n"
           u"La password attuale resta invariata e i file che il backup non contiene restano al loro posto; "
           u"foto, prove e loghi di schede che il backup non contiene vengono tolti. "
           u"Prima del ripristino lo stato attuale viene salvato in automatico nella cartella %3."_s
        .arg(when, lines.join(u'\n'), BackupContents::automaticBackupFolder());
}

QString restored(const Backup::Restored &restored)
{
    // The numeric file count fills %1 first, then the native path of the automatic backup fills
    // %2.
    return u"Ripristino completato: %1 file ripristinati.\n\nLo stato precedente al ripristino è stato salvato in \"%2\"."_s
        .arg(restored.files)
        .arg(native(restored.automaticBackup));
}

QString restoreFailed(const BackupError &error)
{
    // Each listed reason returns its own text. A reason the switch does not list falls through to
    // the general archive-access message after it.
    switch (error.reason()) {
    case Reason::Cancelled:
        return u"Ripristino annullato. "_s + kNothingChanged;
    case Reason::NotABackup:
        return u"Attenzione: il file scelto non è un backup di Lievitora. "_s + kNothingChanged;
    case Reason::Damaged:
        return u"Attenzione: il backup è danneggiato o incompleto e non può essere ripristinato. "_s + kNothingChanged;
    case Reason::UnsafeEntry:
        return u"Attenzione: il backup contiene file che non appartengono a Lievitora o che verrebbero scritti "
               u"fuori dalla cartella del programma, e non può essere ripristinato. "_s + kNothingChanged;
    case Reason::Busy:
        return u"Attenzione: l'archivio \"%1\" è in uso da un'altra copia di Lievitora, per esempio su un altro "
               u"computer della rete. Chiudere le altre copie del programma e riprovare. "_s.arg(native(error.detail()))
            + kNothingChanged;
    case Reason::NoSpace:
        return u"Attenzione: sul disco non c'è spazio sufficiente per il ripristino e per il salvataggio dello "
               u"stato attuale. "_s + kNothingChanged;
    case Reason::BadName:
        return badName(error.detail()) + u" Lo stato attuale non può quindi essere salvato prima del ripristino: "
                                         u"rinominare il file, o spostarlo fuori dalla cartella del programma, e "
                                         u"riprovare. "_s + kNothingChanged;
    case Reason::CannotRead:
        return u"Attenzione: non è stato possibile salvare lo stato attuale prima del ripristino (file \"%1\"). "_s
                   .arg(native(error.detail()))
            + kNothingChanged;
    case Reason::CannotWrite:
        return u"Attenzione: il ripristino deve scrivere in \"%1\", ma il sistema non lo permette. Accertarsi di "
               u"possedere i privilegi di scrittura nella cartella di installazione del programma e nelle sue "
               u"cartelle. "_s.arg(error.detail() == u"."_s ? u"cartella del programma"_s : native(error.detail()))
            + kNothingChanged;
    case Reason::Unfinished:
        return u"Attenzione: un ripristino precedente non è ancora terminato: è in corso su un altro computer della "
               u"rete, oppure si è interrotto e verrà completato o annullato al prossimo avvio di Lievitora. "
               u"Riprovare più tardi. "_s + kNothingChanged;
    // This case and the next get no nothing-changed tail, because files were written: here they
    // were put back, in the next case they are left part-way.
    case Reason::RestoreUndone:
        return u"Attenzione: il ripristino si è interrotto e non è stato possibile completarlo: tutti i file della "
               u"cartella del programma sono stati riportati com'erano prima del ripristino.\n\n"
               u"Lo stato precedente al ripristino resta salvato in \"%1\"."_s.arg(native(error.detail()));
    case Reason::RestoreIncomplete:
        return u"Attenzione: il ripristino si è interrotto e non è stato possibile né completarlo né annullarlo.\n\n"
               u"Chiudere Lievitora e avviarlo di nuovo: all'avvio il ripristino verrà completato o annullato. "
               u"Lo stato precedente al ripristino è salvato in \"%1\"."_s.arg(native(error.detail()));
    }
    // Reached only by a reason the switch does not return for.
    return Messages::archiveAccess();
}

QString unexpectedFailure()
{
    return u"Attenzione: l'operazione si è interrotta per un errore inatteso (per esempio memoria insufficiente). "
           u"Se era in corso un ripristino, al prossimo avvio di Lievitora verrà completato o annullato."_s;
}

// Returns both the message kind and the text. An empty source leaves out the quoted name, so the
// sentence simply ends at "al backup"; a source of "backup.zip" inserts it in quotes with native
// separators.
Recovered recovered(const BackupRecovery::Report &report)
{
    const QString automatic = native(report.automaticBackup);
    const QString source = report.source.isEmpty() ? QString() : u" \"%1\""_s.arg(native(report.source));
    switch (report.outcome) {
    case Outcome::NotStarted:
        return {MessageKind::Information,
                u"Un ripristino di backup si è interrotto prima di modificare qualsiasi file: gli archivi sono "
                u"rimasti com'erano. Se lo si desidera, ripetere il ripristino."_s};
    case Outcome::Completed:
        return {MessageKind::Information,
                u"Un ripristino di backup si era interrotto prima di terminare ed è stato completato ora: gli "
                u"archivi corrispondono al backup%1.\n\nLo stato precedente al ripristino è salvato in \"%2\"."_s
                    .arg(source, automatic)};
    case Outcome::Undone:
        return {MessageKind::Warning,
                u"Attenzione: un ripristino di backup si era interrotto e non è stato possibile completarlo: "
                u"tutti i file sono stati riportati com'erano prima del ripristino, stato che resta salvato in "
                u"\"%1\". Per ripristinare il backup%2, ripetere l'operazione."_s.arg(automatic, source)};
    // A failed recovery, or an outcome the switch does not list, leads to the error message below,
    // which names the file involved and the saved previous state.
    case Outcome::Failed:
        break;
    }
    return {MessageKind::Error,
            u"Attenzione: un ripristino di backup si è interrotto e non è stato possibile né completarlo né "
            u"annullarlo (file \"%1\"): gli archivi potrebbero essere incompleti.\n\nAccertarsi di possedere i "
            u"privilegi di scrittura nella cartella del programma e che il disco non sia pieno, poi chiudere e "
            u"avviare di nuovo Lievitora, che riproverà. Lo stato precedente al ripristino è salvato in \"%2\"."_s
                .arg(native(report.detail), automatic)};
}

QString dailyFailed(const BackupError &error)
{
    // Every daily-backup message ends with this note that the backup will be tried again at the
    // next closing of the program.
    const QString retried = u" Verrà ritentato alla prossima chiusura di Lievitora."_s;
    // BadName and CannotRead name the file involved. Any other reason is reported as a failure to
    // write into the automatic backup folder.
    switch (error.reason()) {
    case Reason::BadName:
        return badName(error.detail()) + u" Il backup automatico giornaliero non è stato creato: rinominare il "
                                         u"file, o spostarlo fuori dalla cartella del programma."_s + retried;
    case Reason::CannotRead:
        return u"Attenzione: il backup automatico giornaliero non è stato creato perché non è stato possibile "
               u"leggere il file \"%1\", forse in uso da un'altra copia di Lievitora."_s.arg(native(error.detail()))
            + retried;
    default:
        return u"Attenzione: il backup automatico giornaliero non è stato creato perché non è stato possibile "
               u"scriverlo nella cartella %1: accertarsi che il disco non sia pieno e di possedere i privilegi di "
               u"scrittura nella cartella del programma."_s.arg(BackupContents::automaticBackupFolder())
            + retried;
    }
}

} // namespace BackupMessages
