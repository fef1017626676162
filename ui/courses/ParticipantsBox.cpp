/*
 * A plain-text box that caps typed and pasted input by the stored length of the participants text.
 * storedText and setStoredText convert between the on-screen form and the stored CR LF form
 * through LessonRecord. room compares the stored text, less the current selection, with the
 * capacity, and both keyPressEvent and insertFromMimeData check it before inserting anything.
 */
#include "ui/courses/ParticipantsBox.h"

#include "courses/LessonRecord.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

using namespace Qt::StringLiterals;

ParticipantsBox::ParticipantsBox(int capacity, QWidget *parent)
    : QPlainTextEdit(parent), m_capacity(capacity)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QString ParticipantsBox::storedText() const
{
    return LessonRecord::participantsFromScreen(toPlainText());
}

void ParticipantsBox::setStoredText(const QString &text)
{
    setPlainText(LessonRecord::participantsForScreen(text));
}

qsizetype ParticipantsBox::room() const
{
    const QString selected = LessonRecord::participantsFromScreen(textCursor().selectedText());
    // The selection is subtracted because typing replaces it. For example, capacity 100, 98 stored
    // characters and a 3-character selection give 100 - (98 - 3) = 5. The result goes negative
    // when program-set text is longer than the capacity.
    return m_capacity - (storedText().size() - selected.size());
}

void ParticipantsBox::keyPressEvent(QKeyEvent *event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A line break costs two stored characters, so it is tested as a two-character string: with
    // room 1, Enter is refused.
    const QString typed = lineBreak ? u"\r\n"_s : event->text();
    // Keys with empty or non-printable text, such as Backspace or the arrows, always pass through,
    // so the user can still delete when the box is full.
    const bool inserts = lineBreak || (!typed.isEmpty() && typed[0].isPrint());
    if (inserts && typed.size() > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ParticipantsBox::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    // Keep as much of the pasted text as fits; a line break is not split in two.
    const QString pasted = LessonRecord::participantsFromScreen(source->text());
    // A negative room is clamped to zero. For example, room 5 and a paste of "abcd" CR LF "ef"
    // keep "abcd" plus CR, and the lone CR is then dropped.
    QString kept = pasted.left(std::max<qsizetype>(0, room()));
    if (kept.endsWith(u'\r'))
        kept.chop(1);
    textCursor().insertText(LessonRecord::participantsForScreen(kept));
}
