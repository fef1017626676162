/*
 * Workspace gives a window its name, title and maximised state and turns every close into the
 * closed signal. PendingWorkspace fills one with a centred note and a single button that closes
 * it.
 */
#include "ui/shell/Workspace.h"

#include "ui/widgets/Look.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Workspace::Workspace(const QString &name, const QString &caption, const QColor &top, QWidget *parent)
    : GradientBackground(top, parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowState(Qt::WindowMaximized);
}

void Workspace::closeEvent(QCloseEvent *event)
{
    // The close is always accepted, so the window hides. closed then lets the listener show the
    // start screen.
    event->accept();
    emit closed();
}

PendingWorkspace::PendingWorkspace(const QString &name, const QString &caption, QWidget *parent)
    : Workspace(name, caption, Look::kSteelBlue, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(u"Questa sezione sarà disponibile in una prossima versione."_s, this);
    note->setFont(Look::font(u"Verdana"_s, 16, true));
    note->setAlignment(Qt::AlignCenter);
    auto *back = new QPushButton(u"Torna alla schermata iniziale"_s, this);
    back->setObjectName(u"cmdEsci"_s);
    back->setFixedWidth(260);
    // The button goes through QWidget::close, so it reaches closeEvent and emits closed, just like
    // the close box.
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    layout->addStretch();
    layout->addWidget(note);
    layout->addWidget(back, 0, Qt::AlignHCenter);
    layout->addStretch();
}
