#pragma once

#include "core/QuickFind.h"
#include "ui/widgets/SvgArt.h"
#include "ui/widgets/TextButton.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class EnterOrder;
class Prompter;
class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;
class QPushButton;
class QWidget;

// The list of a list window with its "Trova" strip: the magnifier box, the search strip with
// `txtTrova` and `btnTrova`, the framed list `lstRecords` of fixed-width lines (Courier New, each
// line 1600 pixels wide, scroll bars always shown), the crimson instruction `lblRigo03` under it
// and, if the window has one, its count line. Every list window (trainee, lesson and certificate
// searches, tests, unconfirmed lessons) builds its list from this.
class QuickFindBox : public QObject
{
    Q_OBJECT
public:
    struct Layout {
        int stripTop;        // the magnifier box (x 8, 81 wide) and the search strip (x 96) start here
        QRect listFrame;     // the frame around the list
        QRect list;          // lstRecords
        QRect instruction;   // lblRigo03
        bool instructionCentred;
        QString instructionText;
    };

    // Builds the controls on `panel`, in the panel's coordinates.
    QuickFindBox(Prompter &prompter, QWidget *panel, const Layout &layout);

    // A label that shows the number of lines, in the window's own words; kept up to date.
    void setCountLine(QLabel *label, std::function<QString(qsizetype)> text);

    // Replaces the lines, in the order given: a sorted list is sorted once by the caller
    // (ResultList::sortFolded), never line by line.
    void setLines(const QStringList &lines);
    void clear() { setLines({}); }
    const QStringList &lines() const { return m_lines; }
    // The selected line's row, or -1 when no line is selected.
    int selectedRow() const;
    QString selectedLine() const; // empty when none is selected
    void selectRow(int row);

    // Forgets the last quick-find text and empties txtTrova: done whenever the window is shown.
    void restart();

    void btnTrovaClick();

    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    QListView *lstRecords;   // over the lines as they are: no item is made per line
    QLabel *lblRigo03;

signals:
    // A double click with the left button anywhere on the list, below its last line too: the
    // window's lstRecordsDblClick, which acts on the selected line or closes when there is none.
    void listDoubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateCount();

    Prompter &m_prompter;
    QuickFind m_find;
    QStringList m_lines;
    QStringListModel *m_model;
    EnterOrder *m_enterOrder;
    QLabel *m_countLabel = nullptr;
    std::function<QString(qsizetype)> m_countText;
};

// The pieces the list windows share besides their list.
namespace ListWindow {

inline const QColor kDarkCyan{0x00, 0x8B, 0x8B};

// A box filled with a vertical gradient from `top` to white, with a light outline.
QWidget *gradientBox(QWidget *parent, const char *name, const QRect &geometry, const QColor &top);
// A white box with a light outline, holding an SVG picture (nothing when the picture is missing).
QWidget *pictureBox(QWidget *parent, const char *name, const QRect &box, const QString &resource,
                    const QRect &picture);
// A picture alone; its place stays empty when the resource is missing.
inline QLabel *picture(QWidget *parent, const char *name, const QRect &geometry, const QString &resource)
{
    return svgLabel(parent, name, geometry, resource);
}
// A text button of the list windows: Verdana bold, hand cursor, never pressed by Enter.
inline QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &caption)
{
    return textButton(parent, name, geometry, caption);
}

} // namespace ListWindow
