/*
 * Builds the modal dialog in which the ten certificate texts are typed: a banner, a DataEntryForm
 * of ten captioned edits laid out from kEdits and the record layout, and two buttons. The caller
 * loads texts with setTexts, runs the dialog, and reads texts() back only when it was accepted;
 * both directions trim. The index loops rely on the form's edits() following record order, which
 * matches kEdits.
 */
#include "ui/certificates/DatiAttestato.h"

#include "core/Text.h"
#include "ui/widgets/DataEntryForm.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The ten edits in record order, which is also the Enter order (txtFirma02 back to the first).
constexpr EditSpec kEdits[] = {
    {"DenominazioneEnte", "Denominazione Ente:", 34, 78, 550},
    {"RecapitiEnte", "Recapiti Ente:", 34, 128, 550},
    {"NomeAttestato", "Nome attestato:", 34, 178, 550},
    {"NomeIntestatario", "Nome intestatario attestato:", 34, 228, 550},
    {"DatiIntestatario", "Altri dati intestatario:", 34, 278, 550},
    {"MotivazioneRigo01", "Informazioni aggiuntive (rigo 1):", 34, 328, 550},
    {"MotivazioneRigo02", "Informazioni aggiuntive (rigo 2):", 34, 378, 550},
    {"Data", "Data conferimento:", 224, 428, 170, TypingRule::Free, false, true},
    {"Firma01", "Nome di chi firma:", 34, 478, 232},
    {"Firma02", "Nome di chi firma:", 352, 478, 232},
};
// Keeps the edit table the same length as the record's texts, so each index in setTexts and
// texts() has an edit.
static_assert(std::size(kEdits) == CertificateRecord::kTextCount);

} // namespace

DatiAttestato::DatiAttestato(Context &, QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmDatiAttestato"_s);
    WindowSetup::fixedDialog(*this, u" Inserimento dati attestato"_s, {647, 608});

    auto *banner = WindowSetup::place<QLabel>(this, "icoIntestazione", {28, 18, 590, 30});
    banner->setPixmap(svgPixmap(u":/assets/awards/intestazione.svg"_s, {590, 30}, devicePixelRatioF()));
    banner->setAccessibleName(u"Premere Applica e chiudi e poi il pulsante Salva"_s);

    // After the form is built, each caption is looked up by field name and recoloured.
    m_form = new DataEntryForm(this, kEdits, CertificateRecord::kLayout, 24);
    for (const EditSpec &row : kEdits)
        m_form->caption(QLatin1StringView(row.field))->setStyleSheet(u"color: #00008B;"_s);

    btnChiudi = WindowSetup::place<QPushButton>(this, "btnChiudi", {14, 560, 168, 33}, u"Annulla"_s);
    // Annulla does not become the default button when it has focus; Applica e chiudi is the
    // default.
    btnChiudi->setAutoDefault(false);
    btnStampa = WindowSetup::place<QPushButton>(this, "btnStampa", {464, 560, 168, 33}, u"Applica e chiudi"_s);
    btnStampa->setDefault(true);
    for (QPushButton *button : {btnChiudi, btnStampa})
        button->setFont(Look::font(u"Verdana"_s, 12, true));
    connect(btnStampa, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void DatiAttestato::setTexts(const CertificateValues &values)
{
    // Only indices 0 to kTextCount-1 are copied, so the border entry of values is ignored.
    for (int i = 0; i < CertificateRecord::kTextCount; ++i)
        m_form->edits()[i]->setText(Text::trimmed(values.texts[size_t(i)]));
}

CertificateValues DatiAttestato::texts() const
{
    // The border entry is left as constructed.
    CertificateValues values;
    for (int i = 0; i < CertificateRecord::kTextCount; ++i)
        values.texts[size_t(i)] = Text::trimmed(m_form->edits()[i]->text());
    return values;
}

QLineEdit *DatiAttestato::edit(QLatin1StringView field) const
{
    return m_form->edit(field);
}

void DatiAttestato::showEvent(QShowEvent *event)
{
    // Focus is set after the base show handling, once the dialog is on screen.
    QDialog::showEvent(event);
    // Enter at once applies the prefilled texts.
    btnStampa->setFocus(Qt::OtherFocusReason);
}
