#pragma once

#include "ui/widgets/SvgArt.h"

#include <QImage>
#include <QWidget>

// A picture box: holds a picture at its own size and shows it scaled to fit, proportions kept,
// centred. Saving and copying always use the held picture, never the scaled one.
class PhotoBox : public QWidget
{
    Q_OBJECT
public:
    PhotoBox(const QString &name, const QRect &geometry, QWidget *parent);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};

