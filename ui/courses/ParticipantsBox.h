#pragma once

#include <QPlainTextEdit>

// The participants box of the lesson workspace: a word-wrapped text box that takes no more typing
// or pasting than its field holds, each line break counted as the two characters it is stored as.
// Text set by the program (a stored lesson, an import) is never cut here.
class ParticipantsBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    ParticipantsBox(int capacity, QWidget *parent);

    // The text as stored, with CR LF line breaks.
    QString storedText() const;
    void setStoredText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many stored characters still fit once the selection is replaced.
    qsizetype room() const;

    int m_capacity;
};
