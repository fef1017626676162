#pragma once

#include "core/RecordLayout.h"

#include <QList>
#include <QObject>

#include <span>

class EnterOrder;
class QLabel;
class QLineEdit;
class QWidget;

// How an edit filters what is typed.
enum class TypingRule {
    Free,
    Trimmed,      // no blank at either end
    UpperTrimmed, // no blank at either end, ASCII letters upper case
};

// One data-entry edit: its record field (which also gives its name, "txt" + field, and its maximum
// length), caption, place, typing rule and fill. The table's order is the Enter order.
struct EditSpec {
    const char *field;
    const char *caption; // UTF-8
    int x;
    int y;
    int width;
    TypingRule rule = TypingRule::Free;
    bool beige = false;  // the mandatory fields with brown captions
    bool centred = false;
};

// Builds the edits of a data-entry form from its table: caption labels above them, maximum
// lengths from the record layout, the Enter ring in table order, the typing rules and the colours
// (alice blue or beige with a sky-blue border, yellow while focused).
class DataEntryForm : public QObject
{
    Q_OBJECT
public:
    DataEntryForm(QWidget *parent, std::span<const EditSpec> rows, const RecordLayout &layout, int editHeight = 22);

    const QList<QLineEdit *> &edits() const { return m_edits; }
    QLineEdit *edit(QLatin1StringView field) const;
    QLabel *caption(QLatin1StringView field) const;

    // The colouring of a data-entry edit, for forms that are not built from a table.
    static void colour(QLineEdit *edit, bool beige);
    static void applyTypingRule(QLineEdit *edit, TypingRule rule);

private:
    std::span<const EditSpec> m_specs;
    QList<QLineEdit *> m_edits;
    QList<QLabel *> m_captions;
    EnterOrder *m_enterOrder;
};
