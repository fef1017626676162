/*
 * Implements the shared text rules on views and always returns a new QString; normalized is
 * trimmed followed by upperAscii.
 */
#include "core/Text.h"

namespace Text {

// Covers NUL through the space, so tabs, CR and LF are trimmed as well.
static bool isControlOrBlank(QChar c) { return c.unicode() <= 32; }

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isControlOrBlank(text[begin]))
        ++begin;
    while (end > begin && isControlOrBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

QString upperAscii(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

QString lowerAscii(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

QString normalized(QStringView text)
{
    return upperAscii(trimmed(text));
}

QString padOrCut(QStringView text, qsizetype width)
{
    // A text as long as the width comes back whole; "Roma" at width 6 becomes "Roma" followed by
    // two blanks.
    if (text.size() >= width)
        return text.left(width).toString();
    return text.toString() + QString(width - text.size(), u' ');
}

bool isAllDigits(QStringView text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    // An empty text counts as all digits.
    return true;
}

} // namespace Text
