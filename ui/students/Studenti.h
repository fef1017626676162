#pragma once

#include "reports/StudentSheet.h"
#include "students/StudentRecord.h"
#include "ui/widgets/RecordWorkspace.h"

#include <QImage>

#include <span>

class DataEntryForm;
class PhotoBox;
class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;

// frmStudenti: the trainee workspace. The record on screen lives in its controls: 26 edits, six
// hidden attachment labels, the photo box and the position label.
class Studenti : public RecordWorkspace<StudentValues>
{
    Q_OBJECT
public:
    explicit Studenti(Context &context, QWidget *parent = nullptr);

    QLineEdit *edit(QLatin1StringView field) const;
    QLabel *attachmentLabel(QLatin1StringView field) const; // File01 ... Desc03
    // The 32 texts on screen, trimmed, in record order.
    StudentValues values() const;
    // A trainee picked in the search: the record with its stored photo.
    void showTrainee(qint64 number, const StudentValues &values);
    // The six attachment labels from the attachment fields of `attachments`.
    void setAttachments(const StudentValues &attachments);
    QImage placeholder() const { return m_placeholder; }
    // What the printed sheet shows: the 26 texts and the photo.
    Report::StudentSheetData sheetData() const;

    PhotoBox *imgFoto;
    PhotoBox *imgBianco;
    QPushButton *btnFocus;

    PictureButton *cmdDuplica, *cmdFile, *cmdSlideshow;
    PictureButton *btnCaricaFoto, *btnWebcam, *btnSalvaFoto, *btnCancFoto, *btnZoomFoto;
    PictureButton *btnCodFisc, *btnEmail, *btnProve;

private:
    using ButtonSpec = PictureButtonRow<Studenti>;
    static std::span<const ButtonSpec> buttonSpecs();
    void buildSheet();

    Outcome browse(RecordBrowse::Arrow arrow, const QString &label) override;
    void showValues(const StudentValues &values) override;
    void showPicture(const QImage &picture) override;

    void formShow() override;
    void cmdNuovoClick() override;
    void cmdDuplicaClick();
    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdFileClick();
    void cmdAnteprimaClick() override;
    void cmdStampaClick() override;
    void cmdSlideshowClick();
    void btnCaricaFotoClick();
    void btnWebcamClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();
    void btnCodFiscClick();
    void btnEmailClick();
    void btnProveClick();

    DataEntryForm *m_form = nullptr;
    QList<QLabel *> m_attachmentLabels;
    QImage m_placeholder;
};
