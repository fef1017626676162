/*
 * Lesson sheet windows that copy the workspace texts when constructed and build the sheet from
 * that copy through Report::prepareLessonSheet whenever SheetPrintWindow asks for it.
 * AnteprimaLezione and StampaLezione differ only in their layout, button and failure texts, and in
 * whether deliver previews or prints the sheet.
 */
#include "ui/lessons/LessonSheetWindow.h"

#include "reports/PreparedReport.h"
#include "ui/lessons/LessonListsArt.h"

using namespace Qt::StringLiterals;

namespace {

// Registers the lesson-list art inside the base-initialiser list, so the resources exist before
// the SheetPrintWindow constructor receives a layout naming a lessonlists picture folder. The
// texts pass through unchanged.
const Report::LessonSheetTexts &withArt(const Report::LessonSheetTexts &texts)
{
    loadLessonListsArt();
    return texts;
}

} // namespace

LessonSheetWindow::LessonSheetWindow(Context &context, const Report::LessonSheetTexts &texts, const Layout &layout,
                                     QWidget *parent)
    : SheetPrintWindow(context, layout, parent)
    , m_texts(texts)
{
}

std::unique_ptr<Report::PreparedReport> LessonSheetWindow::prepareSheet()
{
    // The sheet is built from the copy taken at construction, so edits made in the workspace
    // afterwards do not appear.
    return Report::prepareLessonSheet(m_texts);
}

AnteprimaLezione::AnteprimaLezione(Context &context, const Report::LessonSheetTexts &texts, QWidget *parent)
    : LessonSheetWindow(context, withArt(texts),
                        {"frmAnteprimaLezione", u" Anteprima di stampa"_s, u"lessonlists/anteprimalezione"_s,
                         u"Mostra anteprima"_s,
                         u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
                         u"Accertarsi che la stampante sia configurata correttamente."_s},
                        parent)
{
}

StampaLezione::StampaLezione(Context &context, const Report::LessonSheetTexts &texts, QWidget *parent)
    : LessonSheetWindow(context, withArt(texts),
                        {"frmStampaLezione", u" Stampa documento"_s, u"lessonlists/stampalezione"_s, u"Stampa scheda"_s,
                         u"Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
                         u"Accertarsi che la stampante sia configurata correttamente."_s},
                        parent)
{
}
