/*
 * The lesson search of one course, built on FilterSearchWindow, which lays out the window from the
 * descriptor the constructor passes. This class adds the filter lookup, the search and the
 * double-click handling. search copies the filter texts into LessonSearch, writes the number of
 * filters in use to the hidden count label and returns the result lines. A double-click shows the
 * lessons of the chosen line and emits them only when the caller tag is the course workspace.
 */
#include "ui/courses/TrovaLezioni.h"

#include "core/ArchiveError.h"
#include "core/Text.h"
#include "courses/LessonSearch.h"
#include "ui/CallerTag.h"
#include "ui/widgets/ControlName.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/SearchPanels.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Each row holds two filters, which the static_assert checks against the filter count.
constexpr int kFilterRows[] = {171, 271, 371};
static_assert(2 * std::size(kFilterRows) == LessonSearch::kFilterCount);

// Builds the filter descriptions in kFilters order, each with its field name, its caption and the
// focus-frame name given by ControlName.
QList<SearchPanels::Filter> filters()
{
    QList<SearchPanels::Filter> filters;
    for (const LessonSearch::Filter &filter : LessonSearch::kFilters) {
        const QString field = LessonRecord::fieldName(filter.field);
        filters.append({field, QString::fromUtf16(filter.caption), ControlName::focusFrame(field)});
    }
    return filters;
}

} // namespace

TrovaLezioni::TrovaLezioni(Context &context, const QString &coursePath, QWidget *parent)
    : FilterSearchWindow(context,
                         {"frmTrovaLezioni", u" Trova lezioni in archivio"_s, u":/assets/lessonlists/trovalezioni/"_s,
                          filters(), kFilterRows, LessonSearch::countText, LessonSearch::printTitle()},
                         parent)
    , m_coursePath(coursePath)
{
    lblConta = WindowSetup::place<QLabel>(this, "lblConta", {0, 0, 0, 0});
    lblConta->hide();
}

QLineEdit *TrovaLezioni::filter(LessonRecord::FieldIndex field) const
{
    // Scans kFilters by position. It returns null when no filter uses the field.
    for (int i = 0; i < LessonSearch::kFilterCount; ++i)
        if (LessonSearch::kFilters[i].field == field)
            return m_filters[i];
    return nullptr;
}

QStringList TrovaLezioni::search(const QStringList &filterTexts)
{
    LessonSearch::FilterTexts texts;
    // Fills the fixed-size FilterTexts in the order the texts arrive.
    std::copy(filterTexts.begin(), filterTexts.end(), texts.begin());
    lblConta->setText(QString::number(LessonSearch::Matcher(texts).filterCount()));
    return LessonSearch::search(m_coursePath, texts);
}

void TrovaLezioni::lstRecordsDblClick()
{
    if (list->selectedRow() < 0) {
        reject();
        return;
    }
    // The hidden memory label holds the caller tag. Only the course workspace (Corsi) receives the
    // lessons; any other caller just sees the window accepted.
    const bool forWorkspace = callerTagFromText(Text::trimmed(lblMemory->text())) == CallerTag::Corsi;
    try {
        LessonSearch::showLessonsWithLine(m_coursePath, list->selectedLine(), [&](qint64 number, const Lesson &lesson) {
            if (forWorkspace)
                emit lessonChosen(number, lesson);
        });
    } catch (const ArchiveError &) {
        // On an archive error the window closes as rejected. Lessons already emitted before the
        // throw stay emitted.
        reject();
        return;
    }
    accept();
}
