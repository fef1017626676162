#pragma once

#include "reports/Template.h"

#include <QDateTime>
#include <QStringList>

#include <memory>

namespace Report {

class PreparedReport;

// The printed result list of the five list windows: a title bar on the first page, the list's
// lines verbatim in a fixed-pitch font running over as many pages as they need, and the print
// stamp once after the last line.
class ResultListReport
{
public:
    static constexpr double kLinePitch = 12.822;   // one list line
    static constexpr double kSpaceBelowLines = 10;

    ResultListReport();

    // The report's name, as print jobs show it; "Riepilogo dati" unless set.
    void setName(const QString &name) { m_template.name = name; }

    // Overwrites the title, the stamp and the lines, then prepares the pages afresh.
    std::unique_ptr<PreparedReport> prepare(const QString &title, const QStringList &lines,
                                            const QStringList &closingLines, const QDateTime &printedAt);

    Template &reportTemplate() { return m_template; }

private:
    Template m_template;
};

// One print with a fresh template.
std::unique_ptr<PreparedReport> prepareResultList(const QString &title, const QStringList &lines,
                                                  const QStringList &closingLines, const QDateTime &printedAt);

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss"
QString printStamp(const QDateTime &printedAt);

// The report names of the list windows.
inline constexpr QStringView kResultListName = u"Riepilogo dati";
inline constexpr QStringView kUnconfirmedLessonsListName = u"Riepilogo lezioni da confermare";

} // namespace Report
