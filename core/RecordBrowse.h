#pragma once

#include "core/RecordLayout.h"

#include <QString>
#include <QStringView>

#include <optional>

// The four arrows of a workspace over one record file: first, last, next, previous. Each opens
// the file under a shared lock (creating it empty when missing), reads at most one record and
// closes it again. The workspace passes the text of its position label and gets back:
//   - `label`, the position label afterwards (the input when untouched; it may change even when
//     nothing is shown, for example "0" or empty);
//   - `record` and `number`, the record to put on screen, if any;
//   - `emptyArchive`, to tell the user that the archive holds no record;
//   - `failed`, when a file step failed (the archive access message). What came before the
//     failure stays: a failed step may still carry a record or a changed label.
namespace RecordBrowse {

struct Step {
    QString label;
    std::optional<Record> record;
    qint64 number = 0;
    bool emptyArchive = false;
    bool failed = false;
};

enum class Arrow {
    First,
    Last,
    // From a new record (empty label) the label reads "0" for the moment and record 1 is shown.
    // Next on the last record does nothing; on an empty archive the label is emptied.
    Next,
    // From a new record record 1 is shown; on "1" nothing happens; on an empty archive the label
    // is left as it is.
    Previous,
};

Step go(Arrow arrow, const QString &path, const RecordLayout &layout, QStringView label);

} // namespace RecordBrowse
