/*
 * Builds the window that creates a new course: a name field whose key presses pass through this
 * window's filter, an apply button that asks the course catalogue to create the course in the
 * program folder, and a cancel button that only closes. Each showing starts from an empty, focused
 * field. The catalogue's result picks the message shown; only a created course closes the window,
 * while a refused name leaves it open for correction.
 */
#include "ui/courses/CreaCatalogo.h"

#include "core/ProgramFolder.h"
#include "courses/CourseCatalogue.h"
#include "courses/CourseName.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/DataEntryForm.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

CreaCatalogo::CreaCatalogo(Context &context, QWidget *parent)
    : CatalogueWindow(context, u"frmCreaCatalogo"_s, u" Lievitora - Creazione nuovo corso"_s,
                      u":/assets/lessons/titolo_crea.svg"_s, parent)
{
    QWidget *p = panel();
    ListWindow::gradientBox(p, "bkgNome", {8, 128, 978, 482}, Look::kSteelBlue);
    ListWindow::picture(p, "icoCrea", {80, 170, 298, 320}, u":/assets/lessons/icoCrea.svg"_s);

    auto *caption = new QLabel(u"Nome del nuovo corso:"_s, p);
    caption->setObjectName(u"lblFile"_s);
    caption->setGeometry(420, 270, 500, 24);
    caption->setFont(Look::font(u"Verdana"_s, 14, true));

    txtFile = new QLineEdit(p);
    txtFile->setObjectName(u"txtFile"_s);
    txtFile->setGeometry(420, 300, 500, 34);
    txtFile->setFont(Look::font(u"Verdana"_s, 16, true));
    // QLineEdit itself cuts typed and pasted text at CourseName::kMaxLength, so the catalogue
    // never receives a longer name from this field.
    txtFile->setMaxLength(CourseName::kMaxLength);
    txtFile->setAccessibleName(u"Nome del nuovo corso"_s);
    DataEntryForm::colour(txtFile, false);
    // Needed so that eventFilter sees each key press before the edit inserts its character.
    txtFile->installEventFilter(this);
    caption->setBuddy(txtFile);

    btnApplica = new PictureButton(u"btnApplica"_s, u":/assets/lessons/btnApplica.svg"_s, u"Applica e chiudi"_s,
                                   {420, 360, 200, 40}, p);
    btnApplica->setHint(u"Crea l'archivio del corso e torna alla schermata iniziale."_s);
    btnAnnulla = ListWindow::button(p, "btnAnnulla", {720, 360, 200, 40}, u"Annulla"_s);
    btnAnnulla->setToolTip(u"Chiudi senza creare il corso."_s);

    connect(btnApplica, &PictureButton::clicked, this, &CreaCatalogo::btnApplicaClick);
    // Cancel never calls the catalogue, so no course file is created on this path.
    connect(btnAnnulla, &QPushButton::clicked, this, &QWidget::close);
}

void CreaCatalogo::showEvent(QShowEvent *event)
{
    CatalogueWindow::showEvent(event);
    // Cleared on every showing, so a name typed during an earlier showing is not offered again.
    txtFile->clear();
    txtFile->setFocus(Qt::OtherFocusReason);
}

// The thirteen refused characters are dropped as they are typed; a pasted name is checked by
// the course catalogue when it is applied.
bool CreaCatalogo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFile && event->type() == QEvent::KeyPress) {
        // Keys such as arrows or Backspace carry empty text and texts longer than one character
        // are not judged here, so both reach the edit unchanged.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.size() == 1 && CourseName::isRefusedWhenTyped(typed[0]))
            return true;
    }
    return CatalogueWindow::eventFilter(watched, event);
}

void CreaCatalogo::btnApplicaClick()
{
    // The raw text goes to the catalogue untrimmed; the catalogue decides the result and supplies
    // the message for every outcome.
    const CourseCatalogue::Created created = CourseCatalogue::create(ProgramFolder::path(), txtFile->text());
    if (created.result != CourseCatalogue::Created::Result::Created) {
        m_context.prompter.message(this, MessageKind::Warning, created.message());
        // Only an empty name sends focus back to the field; for other refusals focus stays
        // wherever the message box leaves it.
        if (created.result == CourseCatalogue::Created::Result::Empty)
            txtFile->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_context.prompter.message(this, MessageKind::Information, created.message());
    // Closing comes after the success message, so the user sees the result before the window goes.
    close();
}
