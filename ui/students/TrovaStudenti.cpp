/*
 * Sets up the trainee search on FilterSearchWindow. filters() turns the StudentSearch filter table
 * into field, caption and object-name entries, placed two to a row at the heights in kFilterRows.
 * search hands the filter texts to StudentSearch. A double click on a result looks up every record
 * with that line and sends each back by a signal chosen by the caller tag.
 */
#include "ui/students/TrovaStudenti.h"

#include "core/ArchiveError.h"
#include "core/Text.h"
#include "ui/CallerTag.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/SearchPanels.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFilterRows[] = {141, 211, 281, 351, 421};
// Five rows of two filters each; the assert keeps the row table in step with the filter count.
static_assert(2 * std::size(kFilterRows) == StudentSearch::kFilterCount);

QList<SearchPanels::Filter> filters()
{
    QList<SearchPanels::Filter> filters;
    for (int i = 0; i < StudentSearch::kFilterCount; ++i)
        filters.append({QString::fromLatin1(StudentSearch::kFilters[i].field),
                        QString::fromUtf16(StudentSearch::kFilters[i].caption),
                        u"effCampo%1"_s.arg(i + 1, 2, 10, QChar(u'0'))});
    return filters;
}

} // namespace

TrovaStudenti::TrovaStudenti(Context &context, QWidget *parent)
    : FilterSearchWindow(context,
                         {"frmTrovaStudenti", u" Trova schede iscritti in archivio"_s, u":/assets/trovastudenti/"_s,
                          filters(), kFilterRows, StudentSearch::countText, StudentSearch::printTitle()},
                         parent)
{
}

QLineEdit *TrovaStudenti::filter(QLatin1StringView field) const
{
    for (int i = 0; i < StudentSearch::kFilterCount; ++i)
        if (field == QLatin1StringView(StudentSearch::kFilters[i].field))
            return m_filters[i];
    return nullptr;
}

QStringList TrovaStudenti::search(const QStringList &filterTexts)
{
    StudentSearch::FilterTexts texts;
    // The list must not hold more texts than FilterTexts has room for, since std::copy writes
    // without checking the end.
    std::copy(filterTexts.begin(), filterTexts.end(), texts.begin());
    return StudentSearch::search(texts);
}

void TrovaStudenti::lstRecordsDblClick()
{
    const QString line = list->selectedLine();
    QList<LineMatch> records;
    try {
        // With no row selected no lookup is made, so records stays empty and the window is
        // rejected; an archive failure rejects it as well.
        if (list->selectedRow() >= 0)
            records = StudentSearch::recordsForLine(line);
    } catch (const ArchiveError &) {
        reject();
        return;
    }
    if (records.isEmpty()) {
        reject();
        return;
    }
    // Every record with that line is handed back, in file order: the workspace keeps the last one
    // on screen, the participants list gets each of them.
    const CallerTag caller = callerTagFromText(Text::trimmed(lblMemory->text()));
    for (const LineMatch &picked : std::as_const(records)) {
        const StudentValues values = StudentValues::loadFrom(picked.record);
        // A caller tag other than these two gets no signal, yet the window is still accepted.
        if (caller == CallerTag::Studenti)
            emit traineeChosen(picked.number, values);
        else if (caller == CallerTag::Corsi)
            emit participantChosen(StudentSearch::participantEntry(values));
    }
    accept();
}
