#pragma once

#include <QDialog>

struct Context;
class QLabel;
class QPushButton;

// frmBackupRipristino: makes a backup of every archive of the program folder into one ZIP file, or
// restores one. Opened from the start screen's footer.
class BackupRipristino : public QDialog
{
    Q_OBJECT
public:
    explicit BackupRipristino(Context &context, QWidget *parent = nullptr);

    QLabel *lblTitolo;
    QLabel *lblSpiegazione;
    QPushButton *btnCreaBackup;
    QPushButton *btnRipristinaBackup;
    QPushButton *btnChiudi;

private:
    void btnCreaBackupClick();
    void btnRipristinaBackupClick();

    Context &m_context;
};

