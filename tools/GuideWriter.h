#pragma once

#include "core/HelpTexts.h"

#include <QList>

class QIODevice;

namespace Guide {

// Writes the user guide as an A4 PDF: a cover, the contents, then one chapter per topic, with page
// numbers in the footer. Returns false when nothing could be written.
bool write(const QList<HelpTopic> &topics, QIODevice *device);

} // namespace Guide
