#pragma once

#include <QObject>
#include <QList>

class QWidget;

// Enter moves the focus from each control to the next one of a fixed order (the last one back to
// the first, or to whatever the owner names). It never presses a button or changes a text.
class EnterOrder : public QObject
{
    Q_OBJECT
public:
    explicit EnterOrder(QObject *parent = nullptr) : QObject(parent) {}

    // Each control passes the focus to the next; the last to the first.
    void setRing(const QList<QWidget *> &controls);
    void link(QWidget *from, QWidget *to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
