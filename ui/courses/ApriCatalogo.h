#pragma once

#include "courses/CourseCatalogue.h"
#include "ui/courses/CatalogueWindow.h"

class QListWidget;
class QPushButton;

// frmApriCatalogo: the course list. Opens a course in the lesson workspace or deletes it.
class ApriCatalogo : public CatalogueWindow
{
    Q_OBJECT
public:
    explicit ApriCatalogo(Context &context, QWidget *parent = nullptr);

    QListWidget *lstFiles;
    QLabel *lblCreati;
    PictureButton *btnApri;
    PictureButton *btnElimina;
    QPushButton *btnAnnulla;

    void btnApriClick();
    void btnEliminaClick();

signals:
    // Closing with the tag "corsi": the selected course goes to the lesson workspace.
    void courseChosen(const CourseCatalogue::OpenCourse &course);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Lists the course files; the count line is rewritten when any was found, or always.
    void listCourses(bool alwaysCount);
    // The selected entry, or a warning (empty list or no selection) and nothing.
    std::optional<QString> selectedEntry(const QString &noSelectionWarning);
};
