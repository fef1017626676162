#include "ui/shell/BackupMessages.h"

#include "core/ArchiveError.h"

#include <QDir>
#include <QLocale>

using namespace Qt::StringLiterals;
using Reason = BackupError::Reason;

namespace {

const QString kNothingChanged = u"Nessun file della cartella del programma è stato modificato."_s;

QString counted(int n, const QString &one, const QString &many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

} // namespace

namespace BackupMessages {

QString size(qint64 bytes)
{
    return QLocale(QLocale::Italian, QLocale::Italy).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString created(const Backup::Summary &summary, const QString &zipPath)
{
    return u"Backup completato.\n\nFile salvati: %1\nDimensione del backup: %2\n\n%3\n\n"
           u"Conservare il backup su un supporto diverso dal computer, come una chiavetta USB o un disco esterno."_s
        .arg(summary.files)
        .arg(size(summary.zipSize), QDir::toNativeSeparators(zipPath));
}

QString createFailed(const BackupError &error, const QString &zipPath)
{
    switch (error.reason()) {
    case Reason::Cancelled:
        return u"Backup annullato: non è stato creato alcun file."_s;
    case Reason::CannotRead:
        return u"Attenzione: non è stato possibile leggere il file \"%1\" della cartella del programma, "
               u"forse perché un'altra copia di Lievitora lo sta usando. Il backup non è stato creato: "
               u"riprovare tra qualche istante."_s.arg(error.detail());
    default:
        return u"Attenzione: non è stato possibile scrivere il backup in \"%1\".\n\n"
               u"Accertarsi che il supporto sia collegato, che abbia spazio sufficiente e che si possieda il "
               u"permesso di scrittura nella cartella scelta. Il backup non è stato creato."_s
            .arg(QDir::toNativeSeparators(zipPath));
    }
}

QString confirmRestore(const BackupManifest &manifest)
{
    const BackupContents::Overview what = BackupContents::overview(manifest.files);
    QStringList lines;
    lines << u"- archivio iscritti: "_s + counted(what.trainees, u"scheda"_s, u"schede"_s) + u", "_s
                 + counted(what.photos, u"foto"_s, u"foto"_s) + u", "_s
                 + counted(what.testFiles, u"archivio di prove"_s, u"archivi di prove"_s) + u", "_s
                 + counted(what.attachments, u"allegato"_s, u"allegati"_s);
    lines << u"- prenotazione lezioni: "_s + counted(what.courses, u"corso"_s, u"corsi"_s);
    lines << u"- attestati: "_s + counted(what.certificates, u"attestato"_s, u"attestati"_s) + u", "_s
                 + counted(what.logos, u"logo"_s, u"loghi"_s);
    const QString when = manifest.created.isValid()
        ? u"del %1 alle %2"_s.arg(manifest.created.toString(u"dd/MM/yyyy"_s), manifest.created.toString(u"hh:mm"_s))
        : u"scelto"_s;
    return u"Ripristinare il backup %1?\n\n"
           u"I file del backup sostituiranno quelli attuali con lo stesso nome:\n%2\n\n"
           u"La password attuale resta invariata e i file che il backup non contiene restano al loro posto. "
           u"Prima del ripristino lo stato attuale viene salvato in automatico nella cartella %3."_s
        .arg(when, lines.join(u'\n'), BackupContents::automaticBackupFolder());
}

QString restored(const Backup::Restored &restored)
{
    return u"Ripristino completato: %1 file ripristinati.\n\nLo stato precedente al ripristino è stato salvato in \"%2\"."_s
        .arg(restored.files)
        .arg(QDir::toNativeSeparators(restored.automaticBackup));
}

QString restoreFailed(const BackupError &error)
{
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
               u"computer della rete. Chiudere le altre copie del programma e riprovare. "_s.arg(error.detail())
            + kNothingChanged;
    case Reason::NoSpace:
        return u"Attenzione: sul disco non c'è spazio sufficiente per il ripristino. "_s + kNothingChanged;
    case Reason::CannotRead:
        return u"Attenzione: non è stato possibile salvare lo stato attuale prima del ripristino (file \"%1\"). "_s
                   .arg(error.detail())
            + kNothingChanged;
    case Reason::RestoreIncomplete:
        return u"Attenzione: il ripristino si è interrotto e alcuni file potrebbero non essere stati ripristinati.\n\n"
               u"Lo stato precedente al ripristino è salvato in \"%1\": per tornarvi, usare Ripristina backup "
               u"e scegliere quel file."_s.arg(QDir::toNativeSeparators(error.detail()));
    case Reason::CannotWrite:
        break;
    }
    return Messages::archiveAccess();
}

} // namespace BackupMessages
