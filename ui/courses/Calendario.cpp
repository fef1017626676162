/*
 * Runs the date picker dialog: an Italian calendar starting on Monday, preset to the clock's
 * today. A caller writes the tag "corsi_data" into the hidden lblMemory before running it modally.
 * "Importa" then emits the selected date as formatted text and closes; without that tag it does
 * nothing. "Annulla" rejects.
 */
#include "ui/courses/Calendario.h"

#include "core/Formats.h"
#include "core/Text.h"
#include "ui/Context.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/WindowSetup.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

using namespace Qt::StringLiterals;
using WindowSetup::place;

Calendario::Calendario(Context &context, QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmCalendario"_s);
    WindowSetup::fixedDialog(*this, u" Importazione data"_s, {300, 300});
    // Centred over the parent's top-level window, or with no parent window when there is no
    // parent.
    WindowSetup::centreOver(*this, parent ? parent->window() : nullptr);
    setStyleSheet(u"QDialog { background: #F0F8FF; }"_s);

    // A hidden, zero-sized label that only carries the caller tag; its text is never shown.
    lblMemory = place<QLabel>(this, "lblMemory", {0, 0, 0, 0});
    lblMemory->hide();

    lblIstruzioni = place<QLabel>(this, "lblIstruzioni", {12, 8, 276, 22}, u"Importare una data:"_s);
    lblIstruzioni->setFont(Look::font(u"Verdana"_s, 12, true));

    calAppuntamenti = place<QCalendarWidget>(this, "calAppuntamenti", {12, 34, 276, 210});
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setGridVisible(true);
    // The date comes from the context's clock rather than the system date directly.
    calAppuntamenti->setSelectedDate(context.clock.now().date());
    calAppuntamenti->setAccessibleName(u"Calendario"_s);

    btnAnnulla = ListWindow::button(this, "btnAnnulla", {12, 256, 130, 30}, u"Annulla"_s);
    btnImporta = ListWindow::button(this, "btnImporta", {158, 256, 130, 30}, u"Importa"_s);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnImporta, &QPushButton::clicked, this, &Calendario::btnImportaClick);
}

void Calendario::btnImportaClick()
{
    // Any other tag, including none, leaves the window open and emits nothing.
    if (callerTagFromText(Text::trimmed(lblMemory->text())) != CallerTag::CorsiData)
        return;
    emit dateChosen(Formats::date(calAppuntamenti->selectedDate()));
    accept();
}
