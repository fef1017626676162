#pragma once

#include <QFrame>

class QWidget;

// The yellow frame behind an edit that shows while the edit has the focus.
class FocusFrame : public QFrame
{
    Q_OBJECT
public:
    // Placed around `edit` (a few pixels larger on every side), under it, hidden at first.
    FocusFrame(const QString &name, QWidget *edit, int margin = 4);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
