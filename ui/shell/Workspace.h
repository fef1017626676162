#pragma once

#include "ui/widgets/GradientBackground.h"

// A maximised workspace reached from the start screen. Closing it, by its exit button or the
// window's close box, hands back to the start screen.
class Workspace : public GradientBackground
{
    Q_OBJECT
public:
    Workspace(const QString &name, const QString &caption, const QColor &top, QWidget *parent = nullptr);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
};

// A window whose screen is not built yet: it carries its name and caption so the start-up order
// and the open/close rules already hold.
class PendingWorkspace : public Workspace
{
    Q_OBJECT
public:
    PendingWorkspace(const QString &name, const QString &caption, QWidget *parent = nullptr);
};
