/*
 * Builds the backup-and-restore dialog and runs its three actions. Crea backup asks the prompter
 * for a ZIP path and runs Backup::create under a BackupProgressBar. Ripristina backup (a ZIP
 * chosen on disk) and Ripristina (an automatic backup picked in lstAutomatici) both end in
 * restoreFrom. restoreFrom reads the manifest, asks for confirmation, runs Backup::restore under a
 * progress bar and reports the outcome. Every BackupError is turned into a message whose kind
 * depends on its reason. Every other std::exception gets the generic unexpected-failure text.
 */
#include "ui/shell/BackupRipristino.h"

#include "backup/AutomaticBackups.h"
#include "backup/Backup.h"
#include "core/Formats.h"
#include "core/ProgramFolder.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/shell/BackupMessages.h"
#include "ui/shell/BackupProgressBar.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/WindowSetup.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using ListWindow::button;
using WindowSetup::place;

namespace {

const QString kCaption = u" Lievitora - Backup e ripristino"_s;
// Written as "description|pattern" and passed through FileDialogRequest to the prompter's file
// dialogs, for both saving and opening.
const QString kFilter = u"Backup di Lievitora (*.zip)|*.zip"_s;
// Column 0 of each list row keeps the ZIP's full path under this role, so the visible columns can
// hold formatted text while a restore still finds the file.
constexpr int kPathRole = Qt::UserRole;

// Builds the wrapped, top-left-aligned Verdana paragraphs that explain each box.
QLabel *text(QWidget *parent, const char *name, const QRect &geometry, const QString &words)
{
    auto *label = place<QLabel>(parent, name, geometry, words);
    label->setFont(Look::font(u"Verdana"_s, 12));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Only Daily gets its own words; any other kind is shown as a backup made before a restore.
QString kindWords(AutomaticBackups::Kind kind)
{
    return kind == AutomaticBackups::Kind::Daily ? u"Backup giornaliero"_s : u"Prima di un ripristino"_s;
}

} // namespace

BackupRipristino::BackupRipristino(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmBackupRipristino"_s);
    WindowSetup::fixedDialog(*this, kCaption, {560, 640});
    setStyleSheet(u"#frmBackupRipristino { background: white; }"_s);

    // The controls are laid out in three white boxes, one under the other: create, restore from a
    // file, and the automatic backups list with its own Ripristina button.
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

    whiteBox(this, {16, 336, 528, 246}, Look::kBoxOutline);
    text(this, "lblAutomatici", {32, 346, 496, 60},
         u"Backup automatici: Lievitora salva da sé gli archivi alla prima chiusura di ogni giorno e prima di "
         u"ogni ripristino. Per tornare a uno di questi stati, sceglierlo e premere Ripristina."_s);
    lstAutomatici = place<QTreeWidget>(this, "lstAutomatici", {32, 410, 496, 120});
    lstAutomatici->setColumnCount(3);
    lstAutomatici->setHeaderLabels({u"Data e ora"_s, u"Backup"_s, u"Dimensione"_s});
    lstAutomatici->setRootIsDecorated(false);
    lstAutomatici->setUniformRowHeights(true);
    lstAutomatici->setAllColumnsShowFocus(true);
    lstAutomatici->setAccessibleName(u"Backup automatici"_s);
    lstAutomatici->header()->setSectionResizeMode(QHeaderView::Stretch);
    lstAutomatici->header()->setSectionsMovable(false);
    btnRipristinaAutomatico = button(this, "btnRipristinaAutomatico", {348, 538, 180, 34}, u"Ripristina"_s);
    btnRipristinaAutomatico->setToolTip(u"Ripristina il backup automatico scelto nell'elenco"_s);

    btnChiudi = button(this, "btnChiudi", {428, 594, 116, 32}, u"Chiudi"_s);
    // An empty QFont replaces whatever font button() gave Chiudi with the default one.
    btnChiudi->setFont(QFont());

    connect(btnCreaBackup, &QPushButton::clicked, this, &BackupRipristino::btnCreaBackupClick);
    connect(btnRipristinaBackup, &QPushButton::clicked, this, &BackupRipristino::btnRipristinaBackupClick);
    connect(btnRipristinaAutomatico, &QPushButton::clicked, this, &BackupRipristino::btnRipristinaAutomaticoClick);
    // A double-click goes to the same slot as the button. That slot reads the selection, not the
    // clicked item, so the unselectable placeholder row does nothing.
    connect(lstAutomatici, &QTreeWidget::itemDoubleClicked, this, &BackupRipristino::btnRipristinaAutomaticoClick);
    // Ripristina is usable only while a row is selected.
    connect(lstAutomatici, &QTreeWidget::itemSelectionChanged, this,
            [this] { btnRipristinaAutomatico->setEnabled(!lstAutomatici->selectedItems().isEmpty()); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
    listAutomaticBackups();
}

// Rebuilds the list from the program folder. Each row shows the date as dd/MM/yyyy hh:mm, the kind
// in words and the size through BackupMessages::size. The ZIP path is stored in kPathRole.
void BackupRipristino::listAutomaticBackups()
{
    lstAutomatici->clear();
    for (const AutomaticBackups::Entry &entry : AutomaticBackups::list(ProgramFolder::path())) {
        auto *line = new QTreeWidgetItem(lstAutomatici, {entry.made.toString(u"dd/MM/yyyy hh:mm"_s), kindWords(entry.kind),
                                                        BackupMessages::size(entry.size)});
        line->setData(0, kPathRole, entry.path);
        line->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // With no entries, one placeholder row with no flags is added, so it can be neither selected
    // nor activated.
    if (lstAutomatici->topLevelItemCount() == 0) {
        auto *none = new QTreeWidgetItem(lstAutomatici, {u"Nessun backup automatico"_s});
        none->setFlags(Qt::NoItemFlags);
    }
    // The rebuilt list has no selection, so the button is switched off to match.
    btnRipristinaAutomatico->setEnabled(false);
}

void BackupRipristino::btnCreaBackupClick()
{
    // The time is read once, so the proposed file name and the stamp given to Backup::create
    // agree.
    const QDateTime now = m_context.clock.now();
    FileDialogRequest request;
    request.title = u"Crea backup"_s;
    request.filter = kFilter;
    request.proposedName = QDir::homePath() + u'/' + Backup::proposedFileName(now);
    request.defaultSuffix = u"zip"_s;
    const QString zipPath = m_context.prompter.saveFileName(this, request);
    // An empty path means the save dialog was dismissed, and nothing is created.
    if (zipPath.isEmpty())
        return;

    try {
        // The immediately invoked lambda gives the progress bar its own scope while the summary
        // stays const.
        const Backup::Summary summary = [&] {
            BackupProgressBar progress(this, kCaption, u"Creazione del backup in corso..."_s);
            return Backup::create(ProgramFolder::path(), zipPath, now, progress.callback());
        }(); // the progress bar is gone before the message shows
        m_context.prompter.message(this, MessageKind::Information, BackupMessages::created(summary, zipPath));
    } catch (const BackupError &error) {
        // Cancelling through Annulla is reported as information, and every other BackupError as an
        // error.
        const bool cancelled = error.reason() == BackupError::Reason::Cancelled;
        m_context.prompter.message(this, cancelled ? MessageKind::Information : MessageKind::Error,
                                   BackupMessages::createFailed(error, zipPath));
    } catch (const std::exception &) {
        m_context.prompter.message(this, MessageKind::Error, BackupMessages::unexpectedFailure());
    }
}

void BackupRipristino::btnRipristinaBackupClick()
{
    FileDialogRequest request;
    request.title = u"Ripristina backup"_s;
    request.filter = kFilter;
    const QString zipPath = m_context.prompter.openFileName(this, request);
    if (!zipPath.isEmpty())
        restoreFrom(zipPath);
}

void BackupRipristino::btnRipristinaAutomaticoClick()
{
    const QList<QTreeWidgetItem *> chosen = lstAutomatici->selectedItems();
    // QTreeWidget selects one row at a time by default, so the first selected item is the only
    // one.
    if (!chosen.isEmpty())
        restoreFrom(chosen.first()->data(0, kPathRole).toString());
}

// The manifest is read before asking, so an unreadable or foreign ZIP raises its BackupError
// before any confirmation and goes to the same handler as a failed restore.
void BackupRipristino::restoreFrom(const QString &zipPath)
{
    using Reason = BackupError::Reason;
    try {
        const BackupManifest manifest = Backup::readManifest(zipPath);
        // Declining returns here and skips the list refresh at the end, since nothing was
        // attempted.
        if (!m_context.prompter.confirm(this, BackupMessages::confirmRestore(manifest)))
            return;
        const Backup::Restored restored = [&] {
            BackupProgressBar progress(this, kCaption, u"Ripristino del backup in corso..."_s);
            return Backup::restore(ProgramFolder::path(), zipPath, m_context.clock.now(), progress.callback());
        }();
        m_context.prompter.message(this, MessageKind::Information, BackupMessages::restored(restored));
    } catch (const BackupError &error) {
        const Reason reason = error.reason();
        // The kind follows the reason. Cancelled is Information. RestoreIncomplete, RestoreUndone,
        // CannotWrite and CannotRead are Error. Every other reason, for example one raised while
        // reading the manifest, is Warning.
        const MessageKind kind = reason == Reason::Cancelled ? MessageKind::Information
            : reason == Reason::RestoreIncomplete || reason == Reason::RestoreUndone || reason == Reason::CannotWrite
                || reason == Reason::CannotRead
            ? MessageKind::Error
            : MessageKind::Warning;
        m_context.prompter.message(this, kind, BackupMessages::restoreFailed(error));
    } catch (const std::exception &) {
        m_context.prompter.message(this, MessageKind::Error, BackupMessages::unexpectedFailure());
    }
    // Reached after success and after every caught failure, so the list and the disabled
    // Ripristina button are refreshed after any restore attempt.
    listAutomaticBackups();
}
