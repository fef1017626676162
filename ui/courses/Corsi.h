#pragma once

#include "courses/CourseCatalogue.h"
#include "courses/LessonRecord.h"
#include "ui/widgets/RecordWorkspace.h"

#include <span>

class ParticipantsBox;
class PictureButton;
class QCheckBox;
class QLabel;
class QLineEdit;
namespace Report { struct LessonSheetTexts; }

// frmCorsi: the lesson workspace of the open course. The lesson on screen lives in its controls:
// nine edits and the participants box, the check box, the position label; the course file is in
// the hidden label lblFile and its name in the title bar lblNome.
class Corsi : public RecordWorkspace<Lesson>
{
    Q_OBJECT
public:
    explicit Corsi(Context &context, QWidget *parent = nullptr);

    // Opening a course from the course list; the next showing starts on a new lesson.
    void openCourse(const CourseCatalogue::OpenCourse &course);
    QString courseFile() const; // lblFile, trimmed
    QString courseName() const; // lblNome, trimmed

    // The edit of a field (every field but Partecipanti and Confermata).
    QLineEdit *edit(LessonRecord::FieldIndex field) const;
    // The ten texts on screen as they are, the flag from the check box.
    Lesson lesson() const;
    // Puts a stored lesson on screen with its record number (also a lesson picked in the lesson
    // search or the unconfirmed list); the check box changes only for a flag that reads "Sì" or "No".
    void showLesson(qint64 number, const Lesson &lesson);
    // Adds one participant entry as a new line of the participants box.
    void appendParticipant(const QString &entry);
    // The date dialog: any key of the date field but Backspace, Delete and Enter opens it.
    void openCalendar();

    QLabel *lblFile;
    QLabel *lblNome;
    ParticipantsBox *txtPartecipanti;
    QCheckBox *chkConfermata;

    PictureButton *cmdDuplica, *cmdExcel, *cmdDaConfermare, *btnData, *btnImpPartecipanti;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using ButtonSpec = PictureButtonRow<Corsi>;
    static std::span<const ButtonSpec> buttonSpecs();
    void buildSheet();
    void buildFields();
    // What the lesson sheet shows: the title bar, the position label and the lesson as on screen.
    Report::LessonSheetTexts sheetTexts() const;

    Outcome browse(RecordBrowse::Arrow arrow, const QString &label) override;
    void showValues(const Lesson &lesson) override;

    void formShow() override;
    void cmdNuovoClick() override;
    void cmdDuplicaClick();
    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdAnteprimaClick() override;
    void cmdStampaClick() override;
    void cmdExcelClick();
    void cmdDaConfermareClick();
    void btnDataClick();
    void btnImpPartecipantiClick();
    std::array<QLineEdit *, LessonRecord::kFieldCount> m_edits{};
};
