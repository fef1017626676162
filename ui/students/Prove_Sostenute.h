#pragma once

#include "students/TestRecords.h"

#include <QDialog>
#include <QString>

class DataEntryForm;
class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QuickFindBox;
struct Context;

// frmProve_Sostenute: the tests a trainee has taken. The list panel lists them, finds a text and
// prints the list; the entry panel adds a test or changes the one picked in the list.
class Prove_Sostenute : public QDialog
{
    Q_OBJECT
public:
    Prove_Sostenute(Context &context, QWidget *parent);

    // The trainee on screen in the workspace: its record number names the test file. A number
    // below 1 (a damaged position label) names none: nothing is listed and a save fails.
    void setRecordNumber(qint64 number) { m_trainee = number; }
    void setTraineeName(const QString &name) { m_name = name; }

    QLineEdit *edit(QLatin1StringView field) const;

    QWidget *panContainer;
    QWidget *panCosti;
    QLabel *lblTitolo;
    QLabel *lblRigo01;
    QuickFindBox *list;
    QLabel *lblTotale;
    QPushButton *btnChiudi;
    QPushButton *btnAggiungi;
    QPushButton *btnModifica;
    QPushButton *btnStampa;
    QLabel *lblPosizione; // the test number on the entry panel
    PictureButton *impOggi;
    QPushButton *btnSalva;
    QPushButton *cmdClose;

    void btnAggiungiClick();
    void btnModificaClick();
    void btnStampaClick();
    void btnSalvaClick();
    void impOggiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildListPanel();
    void buildEntryPanel();
    void showEntryPanel(const TestRecords::TestValues &values, const QString &testNumber);
    TestRecords::TestValues values() const;
    bool hasTrainee() const { return m_trainee > 0; }

    Context &m_context;
    DataEntryForm *m_form = nullptr;
    qint64 m_trainee = 0;
    QString m_name;
    // The stored version of the test in the entry panel, which a save over it expects to find.
    RecordVersion m_loaded;
};
