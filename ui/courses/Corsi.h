#pragma once

#include "courses/CourseCatalogue.h"
#include "courses/LessonRecord.h"
#include "ui/shell/Workspace.h"
#include "ui/widgets/PictureButtonTable.h"

#include <span>

struct Context;
class HintLine;
class ParticipantsBox;
class PictureButton;
class QCheckBox;
class QLabel;
class QLineEdit;
namespace LessonArchive { struct Outcome; }
namespace Report { struct LessonSheetTexts; }

// frmCorsi: the lesson workspace of the open course. The lesson on screen lives in its controls:
// nine edits and the participants box, the check box, the position label; the course file is in
// the hidden label lblFile and its name in the title bar lblNome.
class Corsi : public Workspace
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

    QLabel *lblFile;
    QLabel *lblNome;
    QLabel *lblPosizione;
    QLabel *panInfo;
    ParticipantsBox *txtPartecipanti;
    QCheckBox *chkConfermata;

    PictureButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa;
    PictureButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo, *cmdExcel, *cmdDaConfermare;
    PictureButton *cmdGuida, *cmdEsci, *btnData, *btnImpPartecipanti;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdExcelClick();
    void cmdDaConfermareClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdGuidaClick();
    void btnDataClick();
    void btnImpPartecipantiClick();
    // Any key of the date field but Backspace, Delete and Enter.
    void openCalendar();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using ButtonSpec = PictureButtonRow<Corsi>;
    static std::span<const ButtonSpec> buttonSpecs();
    void buildFrame(QWidget *panel);
    void buildFields(QWidget *panel);
    void buildButtons(QWidget *panel);
    void applyBrowse(const LessonArchive::Outcome &outcome);
    // What the lesson sheet shows: the title bar, the position label and the lesson as on screen.
    Report::LessonSheetTexts sheetTexts() const;

    Context &m_context;
    HintLine *m_hints = nullptr;
    std::array<QLineEdit *, LessonRecord::kFieldCount> m_edits{};
};
