#pragma once

#include <QDialog>

struct Context;
class LinkLabel;
class PictureButton;
class QLabel;
class QPushButton;

// The maker's addresses, shown by the about and credits windows.
namespace Maker {
QString webAddress();   // "https://www.lievitora.it"
QString webText();      // "www.lievitora.it"
QString email();        // "info@lievitora.it"
} // namespace Maker

// frmInfo: the about window.
class Info : public QDialog
{
    Q_OBJECT
public:
    explicit Info(Context &context, QWidget *parent = nullptr);

    QLabel *lblTitolo;
    LinkLabel *lnkWeb;
    PictureButton *imgEmail;
    QPushButton *btnChiudi;

private:
    void lnkWebClick();

    Context &m_context;
};

// frmSplash: the credits window.
class Splash : public QDialog
{
    Q_OBJECT
public:
    explicit Splash(Context &context, QWidget *parent = nullptr);

    LinkLabel *lnkWeb;
    PictureButton *imgWeb;
    QPushButton *btnChiudi;

private:
    void lnkWebClick();

    Context &m_context;
};
