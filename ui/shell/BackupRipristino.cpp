#include "ui/shell/BackupRipristino.h"

#include "backup/Backup.h"
#include "core/Formats.h"
#include "core/ProgramFolder.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/shell/BackupMessages.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/WindowSetup.h"

#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

using namespace Qt::StringLiterals;
using ListWindow::button;
using WindowSetup::place;

namespace {

const QString kCaption = u" Lievitora - Backup e ripristino"_s;
const QString kFilter = u"Backup di Lievitora (*.zip)|*.zip"_s;

QLabel *text(QWidget *parent, const char *name, const QRect &geometry, const QString &words)
{
    auto *label = place<QLabel>(parent, name, geometry, words);
    label->setFont(Look::font(u"Verdana"_s, 12));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A progress bar with a Cancel button for a long backup or restore. It is never run modally: the
// work drives it through the progress callback, and it appears only when the work lasts.
class ProgressShown
{
public:
    ProgressShown(QWidget *parent, const QString &label)
        : m_dialog(label, u"Annulla"_s, 0, kSteps, parent)
    {
        m_dialog.setWindowTitle(kCaption);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }

    BackupProgress callback()
    {
        return [this](qint64 done, qint64 total) {
            m_dialog.setValue(total > 0 ? int(done * kSteps / total) : kSteps);
            return !m_dialog.wasCanceled();
        };
    }

private:
    static constexpr int kSteps = 1000;
    QProgressDialog m_dialog;
};

} // namespace

BackupRipristino::BackupRipristino(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmBackupRipristino"_s);
    WindowSetup::fixedDialog(*this, kCaption, {560, 384});
    setStyleSheet(u"#frmBackupRipristino { background: white; }"_s);

    ListWindow::picture(this, "imgLogo", {16, 14, 64, 64}, u":/assets/backupripristino/logo.svg"_s);
    lblTitolo = place<QLabel>(this, "lblTitolo", {96, 14, 448, 28}, u"Backup e ripristino"_s);
    lblTitolo->setFont(Look::font(u"Arial"_s, 16, true));
    lblTitolo->setStyleSheet(u"color: #DC143C;"_s);
    lblSpiegazione = text(this, "lblSpiegazione", {96, 46, 448, 60},
                          u"Il backup salva in un solo file tutti gli archivi di Lievitora: iscritti con foto, prove "
                          u"e allegati, corsi, attestati e loghi. Conservarlo su una chiavetta USB o su un disco esterno."_s);

    whiteBox(this, {16, 116, 528, 100}, Look::kBoxOutline);
    btnCreaBackup = button(this, "btnCreaBackup", {32, 146, 180, 40}, u"Crea backup"_s);
    text(this, "lblCreaBackup", {228, 128, 304, 80},
         u"Crea un file ZIP con la data e l'ora nel nome. Si può fare anche mentre Lievitora è aperto su altri "
         u"computer della rete: ogni scheda viene salvata intera."_s);

    whiteBox(this, {16, 226, 528, 100}, Look::kBoxOutline);
    btnRipristinaBackup = button(this, "btnRipristinaBackup", {32, 256, 180, 40}, u"Ripristina backup"_s);
    text(this, "lblRipristinaBackup", {228, 238, 304, 80},
         u"Riporta gli archivi allo stato di un backup, dopo averne controllato l'integrità. La password attuale "
         u"non cambia e i file che il backup non contiene restano al loro posto."_s);

    btnChiudi = button(this, "btnChiudi", {428, 338, 116, 32}, u"Chiudi"_s);
    btnChiudi->setFont(QFont());

    connect(btnCreaBackup, &QPushButton::clicked, this, &BackupRipristino::btnCreaBackupClick);
    connect(btnRipristinaBackup, &QPushButton::clicked, this, &BackupRipristino::btnRipristinaBackupClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
}

void BackupRipristino::btnCreaBackupClick()
{
    const QDateTime now = m_context.clock.now();
    FileDialogRequest request;
    request.title = u"Crea backup"_s;
    request.filter = kFilter;
    request.proposedName = QDir::homePath() + u'/' + Backup::proposedFileName(now);
    request.defaultSuffix = u"zip"_s;
    const QString zipPath = m_context.prompter.saveFileName(this, request);
    if (zipPath.isEmpty())
        return;

    try {
        const Backup::Summary summary = [&] {
            ProgressShown progress(this, u"Creazione del backup in corso..."_s);
            return Backup::create(ProgramFolder::path(), zipPath, now, progress.callback());
        }(); // the progress bar is gone before the message shows
        m_context.prompter.message(this, MessageKind::Information, BackupMessages::created(summary, zipPath));
    } catch (const BackupError &error) {
        const bool cancelled = error.reason() == BackupError::Reason::Cancelled;
        m_context.prompter.message(this, cancelled ? MessageKind::Information : MessageKind::Error,
                                   BackupMessages::createFailed(error, zipPath));
    }
}

void BackupRipristino::btnRipristinaBackupClick()
{
    FileDialogRequest request;
    request.title = u"Ripristina backup"_s;
    request.filter = kFilter;
    const QString zipPath = m_context.prompter.openFileName(this, request);
    if (zipPath.isEmpty())
        return;

    using Reason = BackupError::Reason;
    try {
        const BackupManifest manifest = Backup::readManifest(zipPath);
        if (!m_context.prompter.confirm(this, BackupMessages::confirmRestore(manifest)))
            return;
        const Backup::Restored restored = [&] {
            ProgressShown progress(this, u"Ripristino del backup in corso..."_s);
            return Backup::restore(ProgramFolder::path(), zipPath, m_context.clock.now(), progress.callback());
        }();
        m_context.prompter.message(this, MessageKind::Information, BackupMessages::restored(restored));
    } catch (const BackupError &error) {
        const Reason reason = error.reason();
        const MessageKind kind = reason == Reason::Cancelled ? MessageKind::Information
            : reason == Reason::RestoreIncomplete || reason == Reason::CannotWrite || reason == Reason::CannotRead
            ? MessageKind::Error
            : MessageKind::Warning;
        m_context.prompter.message(this, kind, BackupMessages::restoreFailed(error));
    }
}
