#pragma once

#include <QDialog>

struct Context;
struct HelpTopic;
class LinkLabel;
class PictureButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// frmGuida: the help window every help button opens.
class Guida : public QDialog
{
    Q_OBJECT
public:
    explicit Guida(Context &context, QWidget *parent = nullptr);

    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    LinkLabel *lnkWeb;
    PictureButton *imgPDF;
    QPushButton *btnChiudi;

private:
    void lnkWebClick();

    Context &m_context;
};

// A fresh help window owned by `parent`, shown modally with the topic, destroyed when it closes.
void openHelp(Context &context, QWidget *parent, const HelpTopic &topic);
