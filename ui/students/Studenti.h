#pragma once

#include "reports/StudentSheet.h"
#include "students/StudentRecord.h"
#include "ui/shell/Workspace.h"
#include "ui/widgets/PictureButtonTable.h"

#include <QImage>

#include <span>

struct Context;
class DataEntryForm;
class HintLine;
class PhotoBox;
class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;
namespace StudentArchive { struct Outcome; }

// frmStudenti: the trainee workspace. The record on screen lives in its controls: 26 edits, six
// hidden attachment labels, the photo box and the position label.
class Studenti : public Workspace
{
    Q_OBJECT
public:
    explicit Studenti(Context &context, QWidget *parent = nullptr);

    QLineEdit *edit(QLatin1StringView field) const;
    QLabel *attachmentLabel(QLatin1StringView field) const; // File01 ... Desc03
    // The 32 texts on screen, trimmed, in record order.
    StudentValues values() const;
    // Puts a stored record on screen: the texts, the number and the photo (placeholder when null).
    void showRecord(qint64 number, const StudentValues &values, const QImage &photo);
    // A trainee picked in the search: the record with its stored photo.
    void showTrainee(qint64 number, const StudentValues &values);
    // The six attachment labels from the attachment fields of `attachments`.
    void setAttachments(const StudentValues &attachments);
    QImage placeholder() const { return m_placeholder; }
    // What the printed sheet shows: the 26 texts and the photo.
    Report::StudentSheetData sheetData() const;

    QLabel *lblPosizione;
    PhotoBox *imgFoto;
    PhotoBox *imgBianco;
    QLabel *panInfo;
    QPushButton *btnFocus;

    PictureButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdFile, *cmdAnteprima, *cmdStampa;
    PictureButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo, *cmdSlideshow, *cmdGuida, *cmdEsci;
    PictureButton *btnCaricaFoto, *btnWebcam, *btnSalvaFoto, *btnCancFoto, *btnZoomFoto;
    PictureButton *btnCodFisc, *btnEmail, *btnProve;

protected:
    void showEvent(QShowEvent *event) override;

private:
    using ButtonSpec = PictureButtonRow<Studenti>;
    static std::span<const ButtonSpec> buttonSpecs();
    void buildFrame(QWidget *panel);
    void buildButtons(QWidget *panel);
    void apply(const StudentArchive::Outcome &outcome);
    void setValues(const StudentValues &values);

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdSlideshowClick();
    void cmdGuidaClick();
    void btnCaricaFotoClick();
    void btnWebcamClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();
    void btnCodFiscClick();
    void btnEmailClick();
    void btnProveClick();

    Context &m_context;
    DataEntryForm *m_form = nullptr;
    HintLine *m_hints = nullptr;
    QList<QLabel *> m_attachmentLabels;
    QImage m_placeholder;
};
