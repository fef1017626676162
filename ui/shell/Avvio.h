#pragma once

#include "ui/widgets/GradientBackground.h"

struct Context;
class PictureButton;

// frmAvvio: the start screen leading to the three workspaces.
class Avvio : public GradientBackground
{
    Q_OBJECT
public:
    explicit Avvio(Context &context, QWidget *parent = nullptr);

    PictureButton *imgInfo;
    PictureButton *imgGuida;
    PictureButton *imgApp01;
    PictureButton *imgApp02;
    PictureButton *imgApp03;
    PictureButton *btnApp01;
    PictureButton *btnApp02;
    PictureButton *btnApp03;
    PictureButton *imgSito;
    PictureButton *imgCopyright;
    PictureButton *imgBackup; // beside the credits icon: backup and restore of the archives
    PictureButton *imgEsci;

signals:
    void studentsRequested();
    void coursesRequested();
    void certificatesRequested();
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgBackupClick();
    void imgSitoClick();

    Context &m_context;
};
