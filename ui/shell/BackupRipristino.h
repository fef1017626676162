#pragma once

#include <QDialog>

struct Context;
class QLabel;
class QPushButton;
class QTreeWidget;

// frmBackupRipristino: makes a backup of every archive of the program folder into one ZIP file, or
// restores one: chosen on the disk, or one of the automatic backups listed with their dates.
// Opened from the start screen's footer.
class BackupRipristino : public QDialog
{
    Q_OBJECT
public:
    explicit BackupRipristino(Context &context, QWidget *parent = nullptr);

    QLabel *lblTitolo;
    QLabel *lblSpiegazione;
    QPushButton *btnCreaBackup;
    QPushButton *btnRipristinaBackup;
    QTreeWidget *lstAutomatici;         // newest first; each line keeps its ZIP's path
    QPushButton *btnRipristinaAutomatico;
    QPushButton *btnChiudi;

    // Fills lstAutomatici from the automatic-backups folder.
    void listAutomaticBackups();

private:
    void btnCreaBackupClick();
    void btnRipristinaBackupClick();
    void btnRipristinaAutomaticoClick();
    // Asks, restores `zipPath` with a progress bar, and tells how it went.
    void restoreFrom(const QString &zipPath);

    Context &m_context;
};
