/*
 * Builds a fixed dialog with three attachment slots. Each slot has a read-only file name, a remove
 * picture, browse and open buttons, and a description. Field values go in and out through editFor,
 * which finds an edit by its object name. Picking a file checks its bare name, writes it into the
 * slot, and copies the file into the attachments folder after any overwrite question. "Applica e
 * chiudi" gathers the fields and emits them, but only when lblMemory holds the Studenti caller
 * tag.
 */
#include "ui/students/AllegaCartella.h"

#include "core/ShellOpen.h"
#include "core/Text.h"
#include "students/Attachments.h"
#include "ui/CallerTag.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/ControlName.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace {

const QColor kBoxTop{0xA8, 0xCA, 0xE5};

QString numbered(const char *prefix, int number)
{
    // Two digits, zero-padded: ("txtFile", 2) gives "txtFile02". editFor finds edits by these
    // object names, so the numbered names are what tie fields to slots.
    return QString::fromLatin1(prefix) + u"%1"_s.arg(number, 2, 10, QChar(u'0'));
}

QString cannotOpenMessage()
{
    return u"Attenzione: il file allegato non può essere aperto perché il nome indicato non è quello di un "
           u"file della cartella dei documenti allegati."_s;
}

QString cannotAttachMessage(const QString &refused)
{
    return u"Attenzione: il file scelto non può essere allegato perché il suo nome contiene %1, che non è "
           u"ammesso nei nomi dei documenti allegati.\r\n\r\nRinominare il file e sceglierlo di nuovo."_s.arg(refused);
}

} // namespace

AllegaCartella::AllegaCartella(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmAllegaCartella"_s);
    WindowSetup::fixedDialog(*this, u" Allega file"_s, {634, 534});
    setStyleSheet(u"#frmAllegaCartella { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  u"stop: 0 #8AAFCD, stop: 1 white); }"_s);

    // Hidden, zero-size holder of the caller tag. Its text is read by btnApplicaClick.
    lblMemory = place<QLabel>(this, "lblMemory", {0, 0, 0, 0});
    lblMemory->hide();

    ListWindow::picture(this, "icoIntestazione", {16, 16, 602, 52}, u":/assets/allegacartella/intestazione.svg"_s);
    auto *sheet = place<QWidget>(this, "bkgFoglio", {16, 76, 602, 384});
    sheet->setAttribute(Qt::WA_StyledBackground);
    sheet->setStyleSheet(u"#bkgFoglio { background: white; border-radius: 6px; }"_s);
    // Slot boxes are 124 px apart. Slot 1 starts at y 86, slot 2 at 210 and slot 3 at 334, and
    // each is 114 high, so the last ends at 448, inside the white sheet, which ends at 460.
    for (int number = 1; number <= kSlots; ++number)
        buildSlot(number, {24, 86 + (number - 1) * 124, 586, 114});

    btnAnnulla = ListWindow::button(this, "btnAnnulla", {16, 478, 150, 32}, u"Annulla"_s);
    btnApplica = ListWindow::button(this, "btnApplica", {452, 478, 166, 32}, u"Applica e chiudi"_s);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnApplica, &QPushButton::clicked, this, &AllegaCartella::btnApplicaClick);
}

void AllegaCartella::buildSlot(int number, const QRect &box)
{
    ListWindow::gradientBox(this, qPrintable(numbered("bkgAllegato", number)), box, kBoxTop);
    // Turns offsets inside the slot's box into dialog coordinates.
    const auto at = [&box](int x, int y, int w, int h) { return QRect(box.x() + x, box.y() + y, w, h); };
    const auto caption = [this](const QString &text, const QRect &geometry) {
        auto *label = new QLabel(text, this);
        label->setGeometry(geometry);
        label->setFont(Look::font(u"Verdana"_s, 11, true));
        label->setStyleSheet(u"color: #1F3B57;"_s);
        return label;
    };

    // Slot numbers 1 to 3 map to array indexes 0 to 2.
    Slot &s = m_slots[size_t(number - 1)];
    caption(u"Nome %1° file allegato:"_s.arg(number), at(12, 8, 338, 18))->setObjectName(numbered("lblNome", number));
    s.txtFile = new QLineEdit(this);
    s.txtFile->setObjectName(numbered("txtFile", number));
    s.txtFile->setGeometry(at(12, 28, 338, 22));
    // Read-only, so the name changes only by browsing, removing or setAttachments.
    s.txtFile->setReadOnly(true);
    s.txtFile->setFont(Look::font(u"Verdana"_s, 12, true));
    s.txtFile->setStyleSheet(u"color: grey;"_s);
    s.txtFile->setAccessibleName(u"Nome %1° file allegato"_s.arg(number));

    s.imgCancella = new PictureButton(numbered("imgCancella", number), u":/assets/allegacartella/imgCancella.svg"_s,
                                      u"Rimuovi il file allegato"_s, at(354, 28, 22, 22), this);
    s.btnSfoglia = ListWindow::button(this, qPrintable(numbered("btnSfoglia", number)), at(384, 24, 96, 30),
                                      u"Sfoglia..."_s);
    s.btnApri = ListWindow::button(this, qPrintable(numbered("btnApri", number)), at(488, 24, 86, 30), u"Apri"_s);
    s.btnApri->setEnabled(false);

    caption(u"Descrizione %1° file allegato:"_s.arg(number), at(12, 58, 552, 18))
        ->setObjectName(numbered("lblDescrizione", number));
    s.txtDesc = new QLineEdit(this);
    s.txtDesc->setObjectName(numbered("txtDesc", number));
    s.txtDesc->setGeometry(at(12, 80, 552, 22));
    s.txtDesc->setFont(Look::font(u"Verdana"_s, 12, true));
    s.txtDesc->setAccessibleName(u"Descrizione %1° file allegato"_s.arg(number));
    new FocusFrame(numbered("effCampo", number), s.txtDesc);

    QPushButton *apri = s.btnApri;
    // textChanged also fires on setText and clear. Open is therefore enabled only while the name
    // is not blank, whichever way the name was changed; it starts disabled because the name starts
    // empty.
    connect(s.txtFile, &QLineEdit::textChanged, apri,
            [apri](const QString &name) { apri->setEnabled(!Text::trimmed(name).isEmpty()); });
    connect(s.imgCancella, &PictureButton::clicked, this, [this, number] { imgCancellaClick(number); });
    connect(s.btnSfoglia, &QPushButton::clicked, this, [this, number] { btnSfogliaClick(number); });
    connect(s.btnApri, &QPushButton::clicked, this, [this, number] { btnApriClick(number); });
}

QLineEdit *AllegaCartella::editFor(QLatin1StringView field) const
{
    // The edits are created with the dialog as parent, so direct children suffice. With no match
    // the result is null: setValue does nothing and value returns an empty string.
    return findChild<QLineEdit *>(ControlName::text(field), Qt::FindDirectChildrenOnly);
}

void AllegaCartella::setAttachments(const StudentValues &trainee)
{
    // Only the fields from kEditCount up to kFieldCount, the attachment ones, belong to this
    // dialog.
    for (int i = StudentRecord::kEditCount; i < StudentRecord::kFieldCount; ++i) {
        const QLatin1StringView field(StudentRecord::kFields[i].name);
        setValue(field, trainee[field]);
    }
}

void AllegaCartella::setValue(QLatin1StringView field, const QString &text)
{
    if (QLineEdit *edit = editFor(field))
        edit->setText(Text::trimmed(text));
}

QString AllegaCartella::value(QLatin1StringView field) const
{
    const QLineEdit *edit = editFor(field);
    return edit ? Text::trimmed(edit->text()) : QString();
}

void AllegaCartella::btnSfogliaClick(int number)
{
    const QString picked = m_context.prompter.openFileName(
        this, {u"Selezionare il file da allegare:"_s, u"Tutti i file (*.*)|*.*"_s, {}, {}});
    // An empty result means the user cancelled the file chooser.
    if (picked.isEmpty())
        return;
    // Only a plain name can be kept, opened again from the attachments folder, backed up and restored.
    const QString name = Attachments::nameOf(picked);
    if (const QString refused = Attachments::refusedCharacter(name); !refused.isEmpty()) {
        m_context.prompter.message(this, MessageKind::Warning, cannotAttachMessage(refused));
        return;
    }
    // The name is written before the overwrite question. Declining therefore keeps the name in the
    // slot without copying the file.
    slot(number).txtFile->setText(name);
    if (Attachments::targetExists(picked) && !m_context.prompter.confirm(this, Attachments::overwriteQuestion()))
        return;
    Attachments::copyReplacing(picked); // a failed copy is silent; the slot keeps the name
}

void AllegaCartella::btnApriClick(int number)
{
    // An empty path means the name is not a file in the attachments folder.
    const QString path = Attachments::pathFor(slot(number).txtFile->text());
    if (path.isEmpty()) {
        m_context.prompter.message(this, MessageKind::Warning, cannotOpenMessage());
        return;
    }
    m_context.prompter.openExternal(TMisc::urlFor(u'"' + path + u'"'));
}

void AllegaCartella::imgCancellaClick(int number)
{
    // Only the name is cleared; the description stays. Clearing also disables Open through
    // textChanged.
    slot(number).txtFile->clear();
}

void AllegaCartella::btnApplicaClick()
{
    // Under any other caller tag nothing happens and the dialog stays open.
    if (callerTagFromText(Text::trimmed(lblMemory->text())) != CallerTag::Studenti)
        return;
    StudentValues attachments;
    for (int i = StudentRecord::kEditCount; i < StudentRecord::kFieldCount; ++i) {
        const QLatin1StringView field(StudentRecord::kFields[i].name);
        attachments[field] = value(field);
    }
    // The signal goes out before accept, so receivers get the values while the dialog is still
    // open.
    emit attachmentsApplied(attachments);
    accept();
}
