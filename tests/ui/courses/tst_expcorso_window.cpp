// The export window: the grid with its columns and rows, edits that reach only the export, the two
// questions, the shell-open of the written file, and the failure message.
#include "courses/LessonExport.h"
#include "courses/LessonExportReadBack.h"
#include "tests/support/WindowFixture.h"
#include "tests/ui/courses/LessonWindowFixtures.h"
#include "ui/courses/ExpCorso.h"
#include "ui/courses/LessonGridModel.h"
#include "ui/widgets/PictureButton.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;
using LessonFixtures::lesson;
using Kind = FakePrompter::Kind;

namespace {

// The first lesson has blanks around its type and a note with '&' and '<', '>' characters. These
// check trimming in the grid and that the note survives the export unchanged.
QList<Lesson> agenda()
{
    return {
        lesson({u" Pizza al forno "_s, u"03/02/2026"_s, u"09:00"_s, u"12:00"_s, u"Gennaro Esposito"_s,
                u"Rossi Mario"_s, u"1"_s, u"Aula 1"_s, u"nota & <1>"_s, u"No"_s}),
        lesson({u"Forno a legna"_s, u"10/03/2025"_s, u"14:00"_s, u"18:00"_s, u"Lucia Bianchi"_s, {}, u"0"_s,
                u"Laboratorio"_s, {}, u"Sì"_s}),
    };
}

// Reads the export file's bytes, or gives an empty array when the file is missing or cannot be
// opened.
QByteArray exported()
{
    QFile file(LessonExport::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestExpCorsoWindow : public QObject, private WindowFixture<ExpCorso>
{
    Q_OBJECT

private:
    QString course;

    void open()
    {
        // The leading blank in the course path must not stop the window from finding the file.
        build(u" "_s + course);
        showAndActivate(*window);
    }
    // Display text of a grid cell, read through the model rather than the view.
    QString cell(int row, int column) const
    {
        return window->model->index(row, column).data().toString();
    }

private slots:
    void init()
    {
        start();
        course = folder->file(u"Pizzaiolo base.gcp"_s);
        LessonFixtures::writeCourse(course, agenda());
    }
    void cleanup() { finish(); }

    void layoutAndHints()
    {
        open();
        QCOMPARE(window->objectName(), u"frmExpCorso"_s);
        QCOMPARE(window->windowTitle(), u" Esporta archivio lezioni in Microsoft Excel"_s);
        // The window offers no title-bar close button, so leaving it goes through the Esci button.
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(window->panInfo->text(), u"Esportazione archivio in Microsoft Excel."_s);
        QCOMPARE(window->panInfo->font().pixelSize(), 12);
        for (PictureButton *b : {window->cmdEsporta, window->cmdGuida, window->cmdEsci})
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        QCOMPARE(window->cmdEsporta->hint(), u"Esporta l'archivio in formato Microsoft Excel."_s);
        QCOMPARE(window->cmdGuida->hint(), u"Visualizza la pagina della guida sensibile al contesto."_s);
        QCOMPARE(window->cmdEsci->hint(), u"Esci da questo ambiente di lavoro."_s);
        // Hovering a button puts its hint in panInfo. Moving over the grid clears it, and QTRY
        // waits because both changes follow the mouse events.
        QTest::mouseMove(window->cmdEsporta);
        QTRY_COMPARE(window->panInfo->text(), window->cmdEsporta->hint());
        QTest::mouseMove(window->grdRecords->viewport());
        QTRY_COMPARE(window->panInfo->text(), QString());
        QCOMPARE(window->grdRecords->verticalHeader()->defaultSectionSize(), 21);
        QVERIFY(window->grdRecords->alternatingRowColors());
    }

    // One row per grid column: header, width, whether the cell is editable, and the first lesson's
    // text. The type shows trimmed, without the blanks stored around it.
    void columns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("firstRow");
        QTest::newRow("colNum") << 0 << u"N."_s << 60 << false << u"1"_s;
        QTest::newRow("colTipo") << 1 << u"Tipo lezione"_s << 250 << true << u"Pizza al forno"_s;
        QTest::newRow("colData") << 2 << u"Data lezione"_s << 160 << false << u"03/02/2026"_s;
        QTest::newRow("colOraInizio") << 3 << u"Ora inizio"_s << 140 << true << u"09:00"_s;
        QTest::newRow("colOraFine") << 4 << u"Ora fine"_s << 140 << false << u"12:00"_s;
        QTest::newRow("colIstruttore") << 5 << u"Istruttore"_s << 220 << true << u"Gennaro Esposito"_s;
        QTest::newRow("colTotale") << 6 << u"Totale presenti"_s << 140 << false << u"1"_s;
        QTest::newRow("colLocation") << 7 << u"Location"_s << 250 << true << u"Aula 1"_s;
        QTest::newRow("colNote") << 8 << u"Note"_s << 350 << true << u"nota & <1>"_s;
        QTest::newRow("colConfermata") << 9 << u"Confermata"_s << 140 << false << u"No"_s;
    }
    void columns()
    {
        QFETCH(int, column);
        QFETCH(QString, header);
        QFETCH(int, width);
        QFETCH(bool, editable);
        QFETCH(QString, firstRow);
        open();
        QCOMPARE(window->model->headerData(column, Qt::Horizontal).toString(), header);
        QCOMPARE(window->grdRecords->columnWidth(column), width);
        const QModelIndex index = window->model->index(0, column);
        QCOMPARE(bool(window->model->flags(index) & Qt::ItemIsEditable), editable);
        QCOMPARE(index.data().toString(), firstRow);
        // setData() succeeds exactly on the editable columns, so read-only cells refuse changes
        // made through the model as well as through the view.
        QCOMPARE(window->model->setData(index, u"cambiato"_s), editable);
    }

    void rowsAreTheLessonsOrTenEmptyRows()
    {
        open();
        // One row per lesson, numbered from 1 in column 0.
        QCOMPARE(window->model->rowCount(), 2);
        QCOMPARE(cell(1, 0), u"2"_s);
        QCOMPARE(cell(1, 1), u"Forno a legna"_s);

        // An empty course still gives a grid of ten blank rows. Their numbers run 1 to 10, so row
        // 9 reads "10".
        LessonFixtures::writeCourse(course, {});
        open();
        QCOMPARE(window->model->rowCount(), 10);
        QCOMPARE(cell(9, 0), u"10"_s);
        QCOMPARE(cell(9, 1), QString());
    }

    void exportWritesTheGridWithItsEditsAndOpensTheFile()
    {
        open();
        // Edits the note of row 1 in grid column 8. In the exported table that note is column 7,
        // because the number column is not exported. The surrounding blanks are trimmed on export.
        window->model->setData(window->model->index(1, 8), u"  scritta nella griglia "_s);
        // Two yes answers: the first confirms the export, the second agrees to open the written
        // file.
        prompter.confirmAnswers << true << true;
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);

        QCOMPARE(prompter.calls.size(), 3);
        QCOMPARE(prompter.calls[0].kind, Kind::Confirm);
        QCOMPARE(prompter.calls[0].text, LessonExport::confirmExport());
        QCOMPARE(prompter.calls[1].kind, Kind::Confirm);
        QCOMPARE(prompter.calls[1].text, u"Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                         u"Si vuole aprire il file di Excel?"_s);
        QCOMPARE(prompter.calls[2].kind, Kind::OpenExternal);
        QCOMPARE(prompter.openedUrls, QList<QUrl>{QUrl::fromLocalFile(folder->file(u"Archivio_Lezioni_Corso.xls"_s))});

        const auto table = LessonExport::readBackTable(exported());
        QVERIFY(table);
        // A header row plus the two lessons, so lesson rows start at index 1.
        QCOMPARE(table->size(), 3);
        QCOMPARE(table->at(1).at(0), u"Pizza al forno"_s);
        QCOMPARE(table->at(1).at(7), u"nota & <1>"_s);
        QCOMPARE(table->at(2).at(7), u"scritta nella griglia"_s);
        // The course file is untouched.
        QCOMPARE(LessonExport::readRows(course).at(1).at(7), QString());
    }

    void aCellStillBeingTypedIsExported()
    {
        open();
        const QModelIndex note = window->model->index(0, 8);
        window->grdRecords->setCurrentIndex(note);
        // Opens an editor on the note and types into it without committing. The export must still
        // pick up the typed text.
        window->grdRecords->edit(note);
        auto *editor = window->grdRecords->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        type(editor, u"battuta a mano"_s);
        // Yes to exporting, no to opening, so only the file is checked.
        prompter.confirmAnswers << true << false;
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        const auto table = LessonExport::readBackTable(exported());
        QVERIFY(table);
        QCOMPARE(table->at(1).at(7), u"battuta a mano"_s);
    }

    // Each row gives the answer to the export question, whether the file ends up written, and how
    // many questions get asked. The second answer is always no, so nothing is ever opened.
    void answersStopWhereTheyShould_data()
    {
        QTest::addColumn<bool>("exportNow");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("questions");
        QTest::newRow("No to exporting: nothing written") << false << false << 1;
        QTest::newRow("No to opening: written, not opened") << true << true << 2;
    }
    void answersStopWhereTheyShould()
    {
        QFETCH(bool, exportNow);
        QFETCH(bool, written);
        QFETCH(int, questions);
        open();
        prompter.confirmAnswers << exportNow << false;
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        QCOMPARE(prompter.calls.size(), questions);
        QVERIFY(prompter.openedUrls.isEmpty());
        QCOMPARE(QFile::exists(LessonExport::filePath()), written);
    }

    void failureShowsItsMessageAndKeepsThePreviousExport()
    {
        open();
        // A first, successful export leaves a file whose bytes are kept for comparison.
        prompter.confirmAnswers << true << false;
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        const QByteArray before = exported();
        QVERIFY(!before.isEmpty());

        window->model->setData(window->model->index(0, 1), u"mai scritto"_s);
        // A read-only folder makes the second export fail.
        folder->makeReadOnly();
        prompter.clear();
        prompter.confirmAnswers << true << true;
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        // The folder is made writable again before any check, because a failing QCOMPARE returns
        // at once and would leave it read-only for cleanup.
        folder->makeWritable();
        // The confirmation, then the failure message in place of the question about opening the
        // file. The earlier export stays byte for byte.
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls[1].kind, Kind::Plain);
        QCOMPARE(prompter.calls[1].text, u"Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                         u"Accertarsi che il file di Excel non sia già aperto."_s);
        QCOMPARE(exported(), before);
    }

    void helpAndExit()
    {
        open();
        // Help opens as a modal prompt, and Esci hides the window.
        QTest::mouseClick(window->cmdGuida, Qt::LeftButton);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].kind, Kind::Modal);
        QTest::mouseClick(window->cmdEsci, Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestExpCorsoWindow)
#include "tst_expcorso_window.moc"
