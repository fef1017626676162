#pragma once

#include "students/StudentRecord.h"

#include <QDialog>
#include <QString>

#include <array>

class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// frmAllegaCartella: the three files attached to a trainee. Picking a file copies it into the
// attachments folder and keeps its bare name; "Apri" opens that copy. The names and descriptions go
// back to the caller only with "Applica e chiudi".
class AllegaCartella : public QDialog
{
    Q_OBJECT
public:
    AllegaCartella(Context &context, QWidget *parent);

    struct Slot {
        QLineEdit *txtFile;
        PictureButton *imgCancella;
        QPushButton *btnSfoglia;
        QPushButton *btnApri;
        QLineEdit *txtDesc;
    };
    static constexpr int kSlots = 3;
    const Slot &slot(int number) const { return m_slots[size_t(number - 1)]; } // 1 to 3

    // The attachment fields of a trainee (File01 ... Desc03), each trimmed, into the edits.
    void setAttachments(const StudentValues &trainee);
    void setValue(QLatin1StringView field, const QString &text);
    QString value(QLatin1StringView field) const; // the edit's text, trimmed

    QLabel *lblMemory;
    QPushButton *btnAnnulla;
    QPushButton *btnApplica;

    void btnSfogliaClick(int number);
    void btnApriClick(int number);
    void imgCancellaClick(int number);
    void btnApplicaClick();

signals:
    // "Applica e chiudi" under the caller tag "studenti": the six attachment fields, trimmed.
    void attachmentsApplied(const StudentValues &attachments);

private:
    void buildSlot(int number, const QRect &box);
    QLineEdit *editFor(QLatin1StringView field) const;

    Context &m_context;
    std::array<Slot, kSlots> m_slots{};
};
