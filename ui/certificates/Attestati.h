#pragma once

#include "certificates/CertificateArchive.h"
#include "certificates/CertificateRecord.h"
#include "ui/shell/Workspace.h"
#include "ui/widgets/PictureButtonTable.h"

#include <QImage>
#include <QList>

#include <span>

struct Context;
enum class MessageKind;
class HintLine;
class PhotoBox;
class PictureButton;
class QLabel;

// frmAttestati: the certificate workspace. The certificate on screen lives in its controls: the
// ten labels of the mock-up, the hidden border label txtBordo, the border picture, the logo box and
// the position label.
class Attestati : public Workspace
{
    Q_OBJECT
public:
    explicit Attestati(Context &context, QWidget *parent = nullptr);

    QLabel *label(QLatin1StringView field) const; // "DenominazioneEnte" ... "Firma02"
    // The ten texts on screen and the border identifier, trimmed, in record order.
    CertificateValues values() const;
    // The ten texts into the labels (the border stays).
    void setTexts(const CertificateValues &values);
    // Puts a stored certificate on screen: texts, border identifier (and its picture when it is
    // one of the catalogue), number, and the logo (the placeholder when null).
    void showCertificate(qint64 number, const CertificateValues &values, const QImage &logo);
    // Shows the border's picture and makes it the certificate's border.
    void applyBorder(const QString &id);
    QImage placeholderLogo() const { return m_placeholder; }

    QLabel *lblPosizione;
    QLabel *txtBordo;
    PhotoBox *imgSfondo;
    PhotoBox *imgLogo;
    PhotoBox *imgBianco;
    QLabel *panInfo;

    PictureButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa;
    PictureButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo, *cmdLogo, *cmdGuida, *cmdEsci;
    PictureButton *btnTest, *btnBordo;

protected:
    void showEvent(QShowEvent *event) override;

private:
    using ButtonSpec = PictureButtonRow<Attestati>;
    static std::span<const ButtonSpec> buttonSpecs();
    void buildFrame(QWidget *panel);
    void buildMockUp(QWidget *panel);
    void buildButtons(QWidget *panel);
    void resetToDefaults();
    void apply(const CertificateArchive::Outcome &outcome, MessageKind failure);
    bool editTexts(const CertificateValues &prefilled);

    void FormShow();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdLogoClick();
    void cmdGuidaClick();
    void btnTestClick();
    void btnBordoClick();

    Context &m_context;
    HintLine *m_hints = nullptr;
    QList<QLabel *> m_labels; // the ten texts, in record order
    QImage m_placeholder;
};
