#pragma once

#include "certificates/CertificateRecord.h"
#include "ui/widgets/RecordWorkspace.h"

#include <QImage>
#include <QList>

#include <span>

class PhotoBox;
class PictureButton;
class QLabel;

// frmAttestati: the certificate workspace. The certificate on screen lives in its controls: the
// ten labels of the mock-up, the hidden border label txtBordo, the border picture, the logo box and
// the position label.
class Attestati : public RecordWorkspace<CertificateValues>
{
    Q_OBJECT
public:
    explicit Attestati(Context &context, QWidget *parent = nullptr);

    QLabel *label(QLatin1StringView field) const; // "DenominazioneEnte" ... "Firma02"
    // The ten texts on screen and the border identifier, trimmed, in record order.
    CertificateValues values() const;
    // The ten texts into the labels (the border stays).
    void setTexts(const CertificateValues &values);
    // Shows the border's picture and makes it the certificate's border.
    void applyBorder(const QString &id);
    QImage placeholderLogo() const { return m_placeholder; }

    QLabel *txtBordo;
    PhotoBox *imgSfondo;
    PhotoBox *imgLogo;
    PhotoBox *imgBianco;

    PictureButton *cmdLogo, *btnTest, *btnBordo;

private:
    using ButtonSpec = PictureButtonRow<Attestati>;
    static std::span<const ButtonSpec> buttonSpecs();
    void buildSheet();
    void buildMockUp();
    void resetToDefaults();
    bool editTexts(const CertificateValues &prefilled);

    Outcome browse(RecordBrowse::Arrow arrow, const QString &label) override;
    // The texts, and the border identifier with its picture when it is one of the catalogue.
    void showValues(const CertificateValues &values) override;
    void showPicture(const QImage &logo) override;

    void formShow() override;
    void cmdNuovoClick() override;
    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdAnteprimaClick() override;
    void cmdStampaClick() override;
    void cmdLogoClick();
    void btnTestClick();
    void btnBordoClick();

    QList<QLabel *> m_labels; // the ten texts, in record order
    QImage m_placeholder;
};
