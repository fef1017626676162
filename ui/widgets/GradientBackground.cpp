/*
 * Layout helpers: a widget that paints a vertical gradient, a fixed-size panel that recentres
 * itself whenever its parent resizes or is shown, and two factories for rectangles styled through
 * a selector on their own object name.
 */
#include "ui/widgets/GradientBackground.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

GradientBackground::GradientBackground(const QColor &top, QWidget *parent) : QWidget(parent), m_top(top)
{
    // paintEvent fills every pixel, so Qt does not need to clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The gradient spans the current height. It is rebuilt on each paint, so it stretches with
    // every resize.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_top);
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(rect(), gradient);
}

CentredPanel::CentredPanel(const QString &name, QSize size, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setFixedSize(size);
    // The filter sits on the parent, so a parent is required: it is dereferenced here and in
    // recentre.
    parent->installEventFilter(this);
    recentre();
}

bool CentredPanel::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        recentre();
    return false;
}

void CentredPanel::recentre()
{
    const QWidget *p = parentWidget();
    // With a 800×600 parent, a 200×100 panel goes to (300, 250). A panel larger than its parent is
    // clamped to 0 instead of a negative place, so its top-left corner stays visible.
    move(qMax(0, (p->width() - width()) / 2), qMax(0, (p->height() - height()) / 2));
}

QWidget *whiteBox(QWidget *parent, const QRect &geometry, const QColor &outline)
{
    auto *box = new QWidget(parent);
    box->setGeometry(geometry);
    // Without this attribute a plain QWidget does not paint the background given by its style
    // sheet.
    box->setAttribute(Qt::WA_StyledBackground);
    box->setObjectName(QStringLiteral("box"));
    box->setStyleSheet(QStringLiteral("#box { background: white; border: 1px solid %1; border-radius: 6px; }")
                           .arg(outline.name()));
    return box;
}

QWidget *styledArea(QWidget *parent, const char *name, const QRect &geometry, const QString &style)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    w->setAttribute(Qt::WA_StyledBackground);
    // The selector is built from the object name, so the style applies to this rectangle and not
    // to its children.
    w->setStyleSheet(u'#' + w->objectName() + QStringLiteral(" { ") + style + QStringLiteral(" }"));
    return w;
}
