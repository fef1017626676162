#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QuickFindBox;
struct Context;
namespace SearchPanels { struct Filter; }

// The search windows with filters (trainees, lessons): the filter panel first; "Cerca" runs the
// search and shows the result lines with the quick find and the printed list. Each time the window
// opens it starts again on the filter panel; closing it empties the list. What a double-clicked
// line does is the window's own.
class FilterSearchWindow : public QDialog
{
    Q_OBJECT
public:
    QLabel *lblMemory;
    QWidget *panAvvio;
    QWidget *panContainer;
    QLabel *lblAttendere;
    QPushButton *btnAnnulla;
    QPushButton *btnCerca;
    QuickFindBox *list;
    QLabel *lblTrovate;
    QPushButton *btnChiudi;
    QPushButton *btnStampa;

    void btnCercaClick();
    void btnStampaClick();
    virtual void lstRecordsDblClick() = 0;

protected:
    struct Design {
        const char *windowName;
        QString caption;
        QString pictureFolder;                     // ":/assets/.../": istruzioni, decorazione, intestazione
        QList<SearchPanels::Filter> filters;
        std::span<const int> filterRows;           // two filters a row
        std::function<QString(qsizetype)> countText;
        QString printTitle;
    };
    FilterSearchWindow(Context &context, const Design &design, QWidget *parent);

    // The result lines for the filters as typed (in the order of the design's filters), in the
    // order the list shows them. Throws ArchiveError.
    virtual QStringList search(const QStringList &filterTexts) = 0;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

    Context &m_context;
    QList<QLineEdit *> m_filters;   // in the order of the design's filters

private:
    const QString m_printTitle;
};
