#pragma once

#include "tests/support/HelperFailure.h"

#include <QList>
#include <QString>
#include <QStringList>

// What LibreOffice Calc shows for a file the program wrote: Calc, headless, with an Italian locale
// and a profile of its own, opens the file and saves the sheet as CSV with every cell as shown,
// which is read back here. A ".csv" file is opened as the program writes it (UTF-8, ";"), with
// Calc's usual guessing of numbers and dates. A machine without soffice, or a run that fails,
// fails the calling test: scripts/install-deps.sh installs LibreOffice Calc.
namespace CalcTable {

// One text list per row of the sheet, top to bottom.
QList<QStringList> read(const QString &file, CallSite where = LIEVITORA_CALL_SITE);

// RFC 4180 with `separator`: quoted fields may hold separators, doubled quotes and line breaks;
// rows end with CR LF or LF.
QList<QStringList> parse(const QString &text, QChar separator);

} // namespace CalcTable
