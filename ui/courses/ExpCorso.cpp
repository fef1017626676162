/*
 * Builds the export dialog: a header with three buttons, an editable grid backed by
 * LessonGridModel, and a footer whose hint line explains the buttons. The grid first holds
 * LessonExport::kDesignRows and takes the course's rows on the first showing only, so edits
 * survive later showings. Exporting commits any open cell editor, asks for confirmation, writes
 * the model's rows with LessonExport::writeFile and, after a successful write, offers to open the
 * result.
 */
#include "ui/courses/ExpCorso.h"

#include "core/ShellOpen.h"
#include "courses/LessonExport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/courses/LessonGridModel.h"
#include "ui/widgets/Guida.h"
#include "ui/widgets/HintLine.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"
#include "ui/widgets/WindowSetup.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace {

// All panel geometry derives from this size: the grid is 1000 - 16 = 984 wide and the footer
// starts at 620 - 40 = 580.
constexpr QSize kClientSize(1000, 620);
// Applied with a Fixed resize mode, so rows cannot be dragged to another height.
constexpr int kRowHeight = 21;
const QColor kSlateBlue(0x6A, 0x5A, 0xCD);

} // namespace

ExpCorso::ExpCorso(Context &context, const QString &coursePath, QWidget *parent)
    : QDialog(parent), m_context(context), m_coursePath(coursePath)
{
    setObjectName(u"frmExpCorso"_s);
    WindowSetup::fixedDialog(*this, u" Esporta archivio lezioni in Microsoft Excel"_s, kClientSize);
    setStyleSheet(u"#frmExpCorso { background: #D3D3D3; } #pnlIntestazione { background: white; "
                  u"border-bottom: 1px solid #A9B8C6; } #pnlInfo { background: %1; }"_s.arg(kSlateBlue.name()));

    auto *header = place<QWidget>(this, "pnlIntestazione", {0, 0, kClientSize.width(), 64});
    header->setAttribute(Qt::WA_StyledBackground);
    ListWindow::picture(header, "icoIntestazione", {0, 0, 760, 64}, u":/assets/lessonlists/expcorso/intestazione.svg"_s);
    cmdEsporta = new PictureButton(u"cmdEsporta"_s, u":/assets/lessonlists/expcorso/cmdEsporta.svg"_s,
                                   u"Esporta archivio"_s, {822, 12, 40, 40}, header);
    cmdGuida = new PictureButton(u"cmdGuida"_s, u":/assets/studenti/cmdGuida.svg"_s, u"Guida"_s, {890, 12, 37, 39},
                                 header);
    cmdEsci = new PictureButton(u"cmdEsci"_s, u":/assets/studenti/cmdEsci.svg"_s, u"Esci"_s, {945, 12, 37, 39}, header);

    model = new LessonGridModel(this);
    // The grid spans y 72 to 572, leaving 8 pixels above the footer at 580.
    grdRecords = place<QTableView>(this, "grdRecords", {8, 72, kClientSize.width() - 16, 500});
    grdRecords->setModel(model);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grdRecords->horizontalHeader()->setHighlightSections(false);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing on a cell starts editing it; read-only columns still refuse because the model leaves
    // them without the editable flag.
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    // Widths are taken by column index from LessonExport::kColumns, the first being the record
    // number column.
    for (int c = 0; c < LessonExport::kColumnCount; ++c)
        grdRecords->setColumnWidth(c, LessonExport::kColumns[c].gridWidth);
    // Design rows fill the grid until the course file is read on the first showing.
    model->setRows(QList<LessonExport::Row>(LessonExport::kDesignRows));

    auto *footer = place<QWidget>(this, "pnlInfo", {0, kClientSize.height() - 40, kClientSize.width(), 40});
    footer->setAttribute(Qt::WA_StyledBackground);
    panInfo = place<QLabel>(footer, "panInfo", {12, 10, kClientSize.width() - 24, 20},
                            u"Esportazione archivio in Microsoft Excel."_s);
    panInfo->setFont(Look::font(u"Tahoma"_s, 12));
    panInfo->setStyleSheet(u"color: white;"_s);

    auto *hints = new HintLine(panInfo);
    hints->addHint(cmdEsporta, u"Esporta l'archivio in formato Microsoft Excel."_s);
    hints->addHint(cmdGuida, u"Visualizza la pagina della guida sensibile al contesto."_s);
    hints->addHint(cmdEsci, u"Esci da questo ambiente di lavoro."_s);
    // The viewport is listed besides the grid because the cells are drawn on it, not on the view
    // itself.
    for (QWidget *background : {static_cast<QWidget *>(this), header, footer, static_cast<QWidget *>(grdRecords),
                                grdRecords->viewport()})
        hints->addBlank(background);

    connect(cmdEsporta, &PictureButton::clicked, this, &ExpCorso::cmdEsportaClick);
    connect(cmdGuida, &PictureButton::clicked, this, [this] { openHelp(m_context, this, LessonExport::helpTopic()); });
    connect(cmdEsci, &PictureButton::clicked, this, &QDialog::reject);
}

void ExpCorso::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_filled makes the course file read once per dialog, so cells edited before a hide are not
    // overwritten when it reappears.
    if (event->spontaneous() || m_filled)
        return;
    m_filled = true;
    // Replacing the rows resets the model, so the grid drops any selection made on the design
    // rows.
    model->setRows(LessonExport::readRows(m_coursePath));
}

void ExpCorso::cmdEsportaClick()
{
    // A cell still being typed in counts as typed.
    QWidget *editor = QApplication::focusWidget();
    // commitData is a protected slot of QAbstractItemView, so it is reached through the
    // meta-object; it pushes the editor's text into the model via setData before rows() is read,
    // otherwise the cell being typed would be left out.
    if (editor && grdRecords->viewport()->isAncestorOf(editor))
        QMetaObject::invokeMethod(grdRecords, "commitData", Q_ARG(QWidget *, editor));
    // Declining leaves the grid and its edits as they are.
    if (!m_context.prompter.confirm(this, LessonExport::confirmExport()))
        return;
    // The rows written are the model's current ones, including every edit made in the grid.
    if (!LessonExport::writeFile(LessonExport::filePath(), model->rows())) {
        m_context.prompter.message(this, MessageKind::Plain, LessonExport::failure());
        return;
    }
    // The result is offered for opening only after a successful write and a second confirmation.
    if (m_context.prompter.confirm(this, LessonExport::confirmOpen()))
        m_context.prompter.openExternal(TMisc::urlFor(LessonExport::openCommand()));
}
