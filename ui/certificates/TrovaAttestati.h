#pragma once

#include "certificates/CertificateRecord.h"

#include <QDialog>

class QPushButton;
class QuickFindBox;
struct Context;

// frmTrovaAttestati: every certificate of the archive as one line, sorted by holder, with the
// quick find and the printed list. A double-clicked line hands its certificate back to the
// workspace (certificateChosen); "Stampa attestati" puts the certificates of the listed lines that
// hold the text in the Trova box (all of them when it is empty) into one preview, one page each,
// each with its stored border and logo (the placeholder logo when its file cannot be read).
class TrovaAttestati : public QDialog
{
    Q_OBJECT
public:
    TrovaAttestati(Context &context, QWidget *parent);

    QuickFindBox *list;
    QPushButton *btnChiudi;
    QPushButton *btnStampaAttestati;
    QPushButton *btnStampa;

    void btnStampaClick();
    void btnStampaAttestatiClick();
    void lstRecordsDblClick();

signals:
    // The certificate of the double-clicked line: the workspace shows it as a record it has read.
    void certificateChosen(qint64 recordNumber, const CertificateValues &values);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    Context &m_context;
};
