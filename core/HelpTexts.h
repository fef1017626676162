#pragma once

#include <QString>
#include <QStringList>

// The texts of the help window: a title and paragraphs, one empty line between paragraphs.
struct HelpTopic {
    QString title;
    QStringList paragraphs;

    QString text() const { return paragraphs.join(QStringLiteral("\r\n\r\n")); }
};

namespace HelpTexts {

HelpTopic general();   // start screen
HelpTopic students();  // trainee workspace
HelpTopic certificates(); // certificate workspace
// Every topic, in the order of the printed user guide.
QList<HelpTopic> all();

} // namespace HelpTexts
