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

// How a rounded box looks: its outline and corner radius, and a fill from `top` down to white
// (plain white when `top` is white).
struct BoxLook {
    QColor outline;
    int radius;
    QColor top = Qt::white;
};

// A rounded box at a fixed place, styled once here for every window.
QWidget *roundedBox(QWidget *parent, const char *name, const QRect &geometry, const BoxLook &look);

// A white box with the light outline of the start screen.
inline QWidget *whiteBox(QWidget *parent, const QRect &geometry, const QColor &outline)
{
    return roundedBox(parent, "box", geometry, {outline, 6});
}

// A plain rectangle of a window's layout, painted by a style sheet rule for its name
// ("background: white; border-radius: 6px;").
QWidget *styledArea(QWidget *parent, const char *name, const QRect &geometry, const QString &style);
