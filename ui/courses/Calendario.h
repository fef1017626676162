#pragma once

#include "ui/CallerTag.h"

#include <QDialog>

struct Context;
class QCalendarWidget;
class QLabel;
class QPushButton;

// frmCalendario: picks a date for the lesson workspace. "Importa" hands the date back only when
// the caller tag is "corsi_data".
class Calendario : public QDialog
{
    Q_OBJECT
public:
    Calendario(Context &context, QWidget *parent);

    QLabel *lblMemory;
    QLabel *lblIstruzioni;
    QCalendarWidget *calAppuntamenti;
    QPushButton *btnAnnulla;
    QPushButton *btnImporta;

    void btnImportaClick();

signals:
    void dateChosen(const QString &date); // "dd/mm/yyyy"
};
