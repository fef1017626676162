#pragma once

#include <QLabel>

// A link text: dark blue, orange while the mouse is pressed on it (or on its picture), dark blue
// again on release; a click emits activated().
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QString &name, const QString &text, QWidget *parent);

    // A picture that behaves as part of the link.
    void addPicture(QWidget *picture);

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setPressed(bool pressed);
};
