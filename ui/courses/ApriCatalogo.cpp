/*
 * Runs the course list window on the catalogue frame. Every show relists the course files of the
 * program folder and resets the tag to Avvio. "Apri" needs a selected entry; it sets the tag to
 * Corsi and closes, and closeEvent then emits courseChosen with the opened course instead of the
 * base's closed signal. "Elimina" asks for confirmation, removes the file, reports the outcome and
 * relists. "Annulla" closes with the Avvio tag, so the base hands that tag on.
 */
#include "ui/courses/ApriCatalogo.h"

#include "core/ProgramFolder.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

ApriCatalogo::ApriCatalogo(Context &context, QWidget *parent)
    : CatalogueWindow(context, u"frmApriCatalogo"_s, u" Lievitora - Prenotazione Lezioni"_s,
                      u":/assets/lessons/titolo_apri.svg"_s, parent)
{
    QWidget *p = panel();
    ListWindow::gradientBox(p, "bkgElenco", {8, 128, 978, 482}, Look::kSteelBlue);
    ListWindow::picture(p, "icoApri", {24, 150, 298, 320}, u":/assets/lessons/icoApri.svg"_s);

    lstFiles = new QListWidget(p);
    lstFiles->setObjectName(u"lstFiles"_s);
    lstFiles->setGeometry(340, 144, 630, 400);
    lstFiles->setFont(Look::font(u"Courier New"_s, 14));
    lstFiles->setStyleSheet(u"QListWidget { background: white; color: black; }"_s);
    lstFiles->setAccessibleName(u"Corsi creati"_s);

    // Starts with the count text for zero, which stays in place while listings find no course.
    lblCreati = new QLabel(CourseCatalogue::countText(0), p);
    lblCreati->setObjectName(u"lblCreati"_s);
    lblCreati->setGeometry(340, 556, 630, 24);
    lblCreati->setAlignment(Qt::AlignCenter);
    lblCreati->setFont(Look::font(u"Verdana"_s, 12));
    lblCreati->setStyleSheet(u"color: #008000;"_s);

    whiteBox(p, {8, 616, 978, 70}, Look::kBoxOutline);
    btnApri = new PictureButton(u"btnApri"_s, u":/assets/lessons/btnApri.svg"_s, u"Apri archivio"_s,
                                {340, 630, 200, 42}, p);
    btnApri->setHint(u"Apri l'archivio del corso selezionato."_s);
    btnElimina = new PictureButton(u"btnElimina"_s, u":/assets/lessons/btnElimina.svg"_s, u"Elimina archivio"_s,
                                   {560, 630, 42, 42}, p);
    btnElimina->setHint(u"Elimina l'archivio del corso selezionato."_s);
    btnAnnulla = ListWindow::button(p, "btnAnnulla", {770, 636, 200, 30}, u"Annulla"_s);
    btnAnnulla->setToolTip(u"Torna alla schermata iniziale."_s);

    connect(btnApri, &PictureButton::clicked, this, &ApriCatalogo::btnApriClick);
    connect(btnElimina, &PictureButton::clicked, this, &ApriCatalogo::btnEliminaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QWidget::close);
}

void ApriCatalogo::showEvent(QShowEvent *event)
{
    CatalogueWindow::showEvent(event);
    // Each show relists. With false, an empty folder leaves the count line as it was, so it still
    // reads zero the first time.
    listCourses(false);
}

void ApriCatalogo::listCourses(bool alwaysCount)
{
    // Resetting the tag here means a close that does not pass through btnApriClick leads back to
    // Avvio.
    setTag(CallerTag::Avvio);
    lstFiles->clear();
    const QStringList courses = CourseCatalogue::list(ProgramFolder::path());
    lstFiles->addItems(courses);
    // After a deletion, true forces the count line to be rewritten, so removing the last course
    // shows zero instead of the old count.
    if (alwaysCount || !courses.isEmpty())
        lblCreati->setText(CourseCatalogue::countText(courses.size()));
}

std::optional<QString> ApriCatalogo::selectedEntry(const QString &noSelectionWarning)
{
    // An empty list is reported before any selection check, so it gets its own message rather than
    // the caller's.
    if (lstFiles->count() == 0) {
        m_context.prompter.message(this, MessageKind::Warning, CourseCatalogue::emptyListMessage());
        return std::nullopt;
    }
    const QListWidgetItem *item = lstFiles->currentItem();
    // A current item can exist without being selected, so both are required before the entry is
    // handed back.
    if (!item || !item->isSelected()) {
        m_context.prompter.message(this, MessageKind::Warning, noSelectionWarning);
        return std::nullopt;
    }
    return item->text();
}

void ApriCatalogo::btnApriClick()
{
    if (!selectedEntry(CourseCatalogue::openNeedsSelectionMessage()))
        return;
    // The tag is set before close so that closeEvent sees Corsi and emits courseChosen.
    setTag(CallerTag::Corsi);
    close();
}

void ApriCatalogo::closeEvent(QCloseEvent *event)
{
    const QListWidgetItem *item = lstFiles->currentItem();
    // Needs both the Corsi tag and a current item. Any other close falls through to the base,
    // which emits closed with the tag.
    if (tag() == CallerTag::Corsi && item) {
        event->accept();
        // On this path only courseChosen is emitted, never closed.
        emit courseChosen(CourseCatalogue::open(ProgramFolder::path(), item->text()));
        return;
    }
    CatalogueWindow::closeEvent(event);
}

void ApriCatalogo::btnEliminaClick()
{
    const std::optional<QString> entry = selectedEntry(CourseCatalogue::deleteNeedsSelectionMessage());
    if (!entry || !m_context.prompter.confirm(this, CourseCatalogue::deleteQuestion()))
        return;
    if (CourseCatalogue::remove(ProgramFolder::path(), *entry))
        m_context.prompter.message(this, MessageKind::Information, CourseCatalogue::deletedMessage());
    else
        m_context.prompter.message(this, MessageKind::Warning, CourseCatalogue::deleteFailedMessage());
    // The list is rebuilt whether or not the removal succeeded. Relisting also puts the tag back
    // to Avvio.
    listCourses(true);
}
