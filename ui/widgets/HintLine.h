#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

// The hint line at the bottom of a workspace: the mouse over a control shows that control's hint;
// over the background it empties; over anything else it stays as it is.
class HintLine : public QObject
{
    Q_OBJECT
public:
    explicit HintLine(QLabel *line);

    void addHint(QWidget *control, const QString &hint); // also becomes its tooltip
    void addBlank(QWidget *background);                   // hovering empties the line

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_line;
};
