#pragma once

#include <QColor>
#include <QWidget>

// A widget filled with a vertical gradient from `top` to white: the background of the maximised
// windows and of the panels centred on them.
class GradientBackground : public QWidget
{
    Q_OBJECT
public:
    explicit GradientBackground(const QColor &top, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_top;
};

// A box of a fixed size that keeps itself centred in its parent.
class CentredPanel : public QWidget
{
    Q_OBJECT
public:
    CentredPanel(const QString &name, QSize size, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void recentre();
};

// A white box with the light outline of the start screen.
QWidget *whiteBox(QWidget *parent, const QRect &geometry, const QColor &outline);

// A plain rectangle of a layout with its own style sheet (a fill, a border, a radius); the name
// is its object name, so the hint line can tell it as background.
QWidget *styledArea(QWidget *parent, const char *name, const QRect &geometry, const QString &style);
