/*
 * Builds a caption and a line edit on the parent for each EditSpec row, names them through
 * ControlName, limits each edit to its field's capacity in the record layout, and chains all edits
 * in an EnterOrder ring. m_specs, m_edits and m_captions share one index, which edit and caption
 * use to find a control by field name. A typing rule other than Free reworks an edit's text on
 * every change.
 */
#include "ui/widgets/DataEntryForm.h"

#include "core/Text.h"
#include "ui/widgets/ControlName.h"
#include "ui/widgets/EnterOrder.h"
#include "ui/widgets/Look.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Free keeps the text, and the other two rules pass it to the Text helpers. The final return
// covers a value outside the enum.
QString filtered(const QString &text, TypingRule rule)
{
    switch (rule) {
    case TypingRule::Free: return text;
    case TypingRule::Trimmed: return Text::trimmed(text);
    case TypingRule::UpperTrimmed: return Text::normalized(text);
    }
    return text;
}

} // namespace

DataEntryForm::DataEntryForm(QWidget *parent, std::span<const EditSpec> rows, const RecordLayout &layout,
                             int editHeight)
    : QObject(parent), m_specs(rows), m_enterOrder(new EnterOrder(this))
{
    for (const EditSpec &row : rows) {
        const QString field = QString::fromLatin1(row.field);
        auto *label = new QLabel(QString::fromUtf8(row.caption), parent);
        label->setObjectName(ControlName::label(field));
        // The caption sits just above its edit: an edit at y = 100 gets a caption from y = 82, 17
        // pixels high.
        label->setGeometry(row.x, row.y - 18, row.width, 17);
        label->setFont(Look::font(u"Verdana"_s, 11, row.beige));
        if (row.beige)
            label->setStyleSheet(u"color: #A52A2A;"_s);

        auto *edit = new QLineEdit(parent);
        edit->setObjectName(ControlName::text(field));
        edit->setGeometry(row.x, row.y, row.width, editHeight);
        edit->setFont(Look::font(u"Verdana"_s, 12, true));
        edit->setMaxLength(layout.field(QLatin1StringView(row.field)).capacity);
        // The accessible name is the caption less one trailing colon ("Nome:" gives "Nome");
        // chopped(0) leaves a caption without a colon unchanged.
        edit->setAccessibleName(label->text().chopped(label->text().endsWith(u':') ? 1 : 0));
        if (row.centred)
            edit->setAlignment(Qt::AlignCenter);
        label->setBuddy(edit);
        colour(edit, row.beige);
        applyTypingRule(edit, row.rule);

        m_edits << edit;
        m_captions << label;
    }
    m_enterOrder->setRing(QList<QWidget *>(m_edits.cbegin(), m_edits.cend()));
}

QLineEdit *DataEntryForm::edit(QLatin1StringView field) const
{
    for (qsizetype i = 0; i < m_edits.size(); ++i)
        if (field == QLatin1StringView(m_specs[size_t(i)].field))
            return m_edits[i];
    return nullptr;
}

QLabel *DataEntryForm::caption(QLatin1StringView field) const
{
    for (qsizetype i = 0; i < m_captions.size(); ++i)
        if (field == QLatin1StringView(m_specs[size_t(i)].field))
            return m_captions[i];
    return nullptr;
}

void DataEntryForm::colour(QLineEdit *edit, bool beige)
{
    edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: 1px solid #87CEEB; padding: 0 2px; }"
                                       "QLineEdit:focus { background-color: #FFFF00; }")
                            .arg(beige ? u"#F5F5DC"_s : u"#F0F8FF"_s));
}

void DataEntryForm::applyTypingRule(QLineEdit *edit, TypingRule rule)
{
    // Free edits get no handler at all.
    if (rule == TypingRule::Free)
        return;
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, rule](const QString &text) {
        const QString wanted = filtered(text, rule);
        // setText below fires textChanged again; this check ends that second pass once the text is
        // already as wanted.
        if (wanted == text)
            return;
        // Keep the caret where the typing was, less any blanks dropped in front of it.
        const int cursor = edit->cursorPosition();
        int dropped = 0;
        // Counts the leading characters with code 32 or below. With "  ab" and the caret at 4, a
        // rule that drops those two blanks gives "ab" with the caret at 2; qBound keeps it within
        // the new text.
        while (dropped < text.size() && text[dropped].unicode() <= 32)
            ++dropped;
        edit->setText(wanted);
        edit->setCursorPosition(qBound(0, cursor - dropped, int(wanted.size())));
    });
}
