#pragma once

#include "certificates/CertificateRecord.h"

#include <QDialog>

struct Context;
class DataEntryForm;
class QLineEdit;
class QPushButton;

// frmDatiAttestato: the data-entry dialog of the certificate's ten texts. The caller fills it,
// shows it and, when it was accepted ("Applica e chiudi"), takes texts() into its labels;
// "Annulla" changes nothing.
class DatiAttestato : public QDialog
{
    Q_OBJECT
public:
    explicit DatiAttestato(Context &context, QWidget *parent = nullptr);

    // The ten texts into the edits (the border identifier is not a text of this dialog).
    void setTexts(const CertificateValues &values);
    // The ten edits' texts, trimmed; the border identifier empty.
    CertificateValues texts() const;
    QLineEdit *edit(QLatin1StringView field) const;

    QPushButton *btnStampa; // "Applica e chiudi"
    QPushButton *btnChiudi; // "Annulla"

protected:
    void showEvent(QShowEvent *event) override;

private:
    DataEntryForm *m_form;
};
