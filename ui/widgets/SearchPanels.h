#pragma once

#include <QList>
#include <QString>

#include <span>

class Prompter;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QuickFindBox;

// The two panels of the search windows (trainees, lessons) and the result panel of the list
// windows, at the places their layouts share: 833 x 529, centred in the window. Closing buttons
// close the window; pressing "Cerca" shows the waiting line before the search holds the window up.
namespace SearchPanels {

struct Filter {
    QString field;       // the edit is "txt" + field, its caption "lbl" + field
    QString caption;
    QString frameName;   // the yellow frame behind the edit
};

struct FilterPanel {
    QWidget *panAvvio;
    QList<QLineEdit *> edits;   // in the order of the filters, linked in an Enter ring
    QPushButton *btnAnnulla;
    QLabel *lblAttendere;
    QPushButton *btnCerca;
};

// The filters go in two columns, row after row, each row at one of `rowTops`.
FilterPanel filterPanel(QDialog &window, const QString &instructionPicture, const QString &decorationPicture,
                        const QList<Filter> &filters, std::span<const int> rowTops);

struct ResultPanel {
    QWidget *panContainer;
    QuickFindBox *list;
    QPushButton *btnChiudi;
    QLabel *lblTrovate;   // null without a count line
    QPushButton *btnStampa;
};

ResultPanel resultPanel(QDialog &window, Prompter &prompter, const QString &headerPicture,
                        const QString &listInstruction, bool withCountLine);

} // namespace SearchPanels
