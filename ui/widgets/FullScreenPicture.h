#pragma once

#include <QDialog>

class CentredPanel;
class PhotoBox;

// What the zoom and the slide show share: a maximised window with a gradient from steel blue to
// white, one panel centred on it and one picture filling the panel, both sized when the window is
// shown to the screen's width - 60 by its height - 90. A click on the picture or on the panel
// closes the window.
class FullScreenPicture : public QDialog
{
    Q_OBJECT
public:
    CentredPanel *panFoto;
    PhotoBox *imgFoto;

    void setVisible(bool visible) override;

protected:
    FullScreenPicture(const QString &name, const QString &caption, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitToScreen();

    QWidget *m_background;
};
