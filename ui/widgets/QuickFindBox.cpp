/*
 * Builds the quick-find strip and the record list on a panel and runs the search over them.
 * setLines keeps its own copy of the lines in m_lines and hands the same list to a
 * QStringListModel, so model rows and m_lines indexes match. btnTrova runs m_find over m_lines,
 * starting from the selected row with the typed text, and either selects the row it returns or
 * shows the empty-list message. An event filter on the list's viewport keeps the selection when a
 * click lands below the last line and turns every left double click into listDoubleClicked. The
 * count label, when one is set, is refreshed through a caller-supplied text function each time the
 * lines change.
 */
#include "ui/widgets/QuickFindBox.h"
#include "ui/Prompter.h"
#include "ui/widgets/EnterOrder.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace {

// The width the delegate gives every line; with per-pixel horizontal scrolling the scroll bar
// ranges over this width.
constexpr int kItemWidth = 1600;
const QColor kOutline{0xAC, 0xC9, 0xE1};

// Every line is as wide as the longest line can be, so the list scrolls sideways over whole lines.
class WideLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only the width is fixed; the height stays the style's own, so a 5-character line and a
        // 60-character line both report 1600 wide with the same height.
        return {kItemWidth, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

} // namespace

namespace ListWindow {

QWidget *gradientBox(QWidget *parent, const char *name, const QRect &geometry, const QColor &top)
{
    // Shares kOutline with pictureBox, so both kinds of box get the same outline.
    return roundedBox(parent, name, geometry, {kOutline, 4, top});
}

QWidget *pictureBox(QWidget *parent, const char *name, const QRect &box, const QString &resource,
                    const QRect &pictureGeometry)
{
    QWidget *white = roundedBox(parent, name, box, {kOutline, 4});
    // pictureGeometry is in the parent's coordinates and is moved into the white box's own: the
    // constructor passes {8, top, 81, 57} for both, which becomes {0, 0, 81, 57} and fills the
    // box.
    svgLabel(white, "icoFigura", pictureGeometry.translated(-box.topLeft()), resource);
    return white;
}

} // namespace ListWindow

// Parented to the panel, so this object and its EnterOrder are destroyed with the panel.
QuickFindBox::QuickFindBox(Prompter &prompter, QWidget *panel, const Layout &layout)
    : QObject(panel), m_prompter(prompter), m_enterOrder(new EnterOrder(this))
{
    const int top = layout.stripTop;
    ListWindow::pictureBox(panel, "icoLente", {8, top, 81, 57}, u":/assets/common/lente.svg"_s, {8, top, 81, 57});
    ListWindow::gradientBox(panel, "bkgTrova", {96, top, 729, 57}, Look::kSteelBlue);

    // The edit's middle sits at top + 29 and the button's at top + 28, so both are roughly centred
    // in the 57-high strip.
    txtTrova = place<QLineEdit>(panel, "txtTrova", {112, top + 18, 593, 22});
    txtTrova->setFont(Look::font(u"Verdana"_s, 12, true));
    txtTrova->setAccessibleName(u"Testo da cercare"_s);
    btnTrova = ListWindow::button(panel, "btnTrova", {710, top + 13, 105, 30}, u"Trova"_s);
    m_enterOrder->link(txtTrova, btnTrova);
    connect(btnTrova, &QPushButton::clicked, this, &QuickFindBox::btnTrovaClick);

    ListWindow::gradientBox(panel, "bkgElenco", layout.listFrame, Look::kSteelBlue);
    lstRecords = place<QListView>(panel, "lstRecords", layout.list);
    // Parented to the view, so the model lives exactly as long as the list.
    m_model = new QStringListModel(lstRecords);
    lstRecords->setModel(m_model);
    lstRecords->setFont(Look::font(u"Courier New"_s, 12));
    lstRecords->setStyleSheet(u"QListView { color: black; background: white; }"_s);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // This holds because the delegate gives every line the same size.
    lstRecords->setUniformItemSizes(true);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstRecords->setItemDelegate(new WideLineDelegate(lstRecords));
    lstRecords->setAccessibleName(u"Elenco"_s);
    // Mouse events over the items arrive at the viewport, not the view, so the filter goes there;
    // eventFilter passes everything else to QObject.
    lstRecords->viewport()->installEventFilter(this);

    lblRigo03 = place<QLabel>(panel, "lblRigo03", layout.instruction, layout.instructionText);
    lblRigo03->setFont(Look::font(u"Verdana"_s, 11, true));
    lblRigo03->setStyleSheet(u"color: %1;"_s.arg(Look::kCrimson.name()));
    if (layout.instructionCentred)
        lblRigo03->setAlignment(Qt::AlignCenter);
}

void QuickFindBox::setCountLine(QLabel *label, std::function<QString(qsizetype)> text)
{
    m_countLabel = label;
    m_countText = std::move(text);
    // Called right away so the label shows the current count before the next setLines.
    updateCount();
}

void QuickFindBox::setLines(const QStringList &lines)
{
    m_lines = lines;
    // Model rows and m_lines come from the same list here, so a row from the view indexes m_lines
    // directly in selectedLine and btnTrovaClick.
    m_model->setStringList(m_lines);
    updateCount();
}

void QuickFindBox::updateCount()
{
    // Until setCountLine is called the label is null and m_countText is empty, so this check
    // guards the call too.
    if (m_countLabel)
        m_countLabel->setText(m_countText(m_lines.size()));
}

int QuickFindBox::selectedRow() const
{
    const QModelIndex current = lstRecords->currentIndex();
    // A current index can stay after the selection is cleared; requiring it to be selected as well
    // makes that case report -1.
    return current.isValid() && lstRecords->selectionModel()->isSelected(current) ? current.row() : -1;
}

QString QuickFindBox::selectedLine() const
{
    const int row = selectedRow();
    // value() yields an empty string even for a row outside m_lines.
    return row >= 0 ? m_lines.value(row) : QString();
}

void QuickFindBox::selectRow(int row)
{
    const QModelIndex index = m_model->index(row);
    // ClearAndSelect makes the row both current and the only selected one, which is exactly what
    // selectedRow checks.
    lstRecords->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lstRecords->scrollTo(index);
}

void QuickFindBox::restart()
{
    m_find.reset();
    txtTrova->clear();
}

bool QuickFindBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lstRecords->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // The space under the last line is no line: a click there leaves the selected one selected,
        // as a double click there then opens it.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // A press on a line passes through and the view selects it as usual.
        return !lstRecords->indexAt(at).isValid();
    }
    case QEvent::MouseButtonDblClick:
        // The view's own doubleClicked comes only from a line, so a double click under the last
        // one would do nothing; the window decides what a double click with no line selected means.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        // Returning true keeps the view from handling the double click as well, so a double click
        // on a line produces this single signal rather than also the view's doubleClicked.
        emit listDoubleClicked();
        return true;
    default:
        return false;
    }
}

void QuickFindBox::btnTrovaClick()
{
    // The selected row is -1 when none is selected.
    const QuickFind::Result result = m_find.find(m_lines, selectedRow(), txtTrova->text());
    // An empty list shows the message and leaves the selection as it was.
    if (result.emptyList) {
        m_prompter.message(lstRecords->window(), MessageKind::Plain, QuickFind::emptyListMessage());
        return;
    }
    selectRow(result.select);
}
