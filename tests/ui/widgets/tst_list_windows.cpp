// The list windows that hand a line back (the lesson search, the unconfirmed lessons, the
// certificate search, the trainee search): a double click anywhere on the list, also on the empty
// space under its last line, opens the selected line, or closes the window when none is selected.
#include "certificates/CertificateRecord.h"
#include "courses/LessonRecord.h"
#include "students/StudentArchive.h"
#include "tests/certificates/CertificateArchiveFixture.h"
#include "tests/courses/LessonFixtures.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/certificates/TrovaAttestati.h"
#include "ui/courses/DaConfermare.h"
#include "ui/courses/TrovaLezioni.h"
#include "ui/students/TrovaStudenti.h"
#include "ui/widgets/QuickFindBox.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Two records in each archive, stored in the order their lines are listed: row r is record r + 1.
const QString kCourseName = u"Pizzaiolo base"_s;

} // namespace

class TestListWindows : public QObject, private ContextFixture
{
    Q_OBJECT

private:
    std::unique_ptr<QDialog> window;
    QuickFindBox *list = nullptr;
    QList<qint64> handedBack;   // the record numbers the window handed back

    // The window of that name over two records, shown with its lines listed.
    void open(const QString &name)
    {
        const QString course = folder->file(kCourseName + u".gcp"_s);
        LessonFixtures::writeCourse(course, {LessonFixtures::lesson(u"Forno"_s), LessonFixtures::lesson(u"Impasti"_s)});
        CertificateFixture::writeArchive(QList<CertificateFixture::Texts>{{u"Bianchi Rosa"_s}, {u"Rossi Mario"_s}});
        StudentFixtures::fillArchive(2);
        const auto record = [this](qint64 number) { handedBack << number; };

        if (name == u"frmTrovaLezioni"_s) {
            auto search = make<TrovaLezioni>(course);
            search->lblMemory->setText(u"corsi"_s);
            connect(search.get(), &TrovaLezioni::lessonChosen, this, record);
            list = search->list;
            window = std::move(search);
        } else if (name == u"frmDaConfermare"_s) {
            auto unconfirmed = make<DaConfermare>(course, kCourseName);
            connect(unconfirmed.get(), &DaConfermare::lessonChosen, this, record);
            list = unconfirmed->list;
            window = std::move(unconfirmed);
        } else if (name == u"frmTrovaAttestati"_s) {
            auto search = make<TrovaAttestati>();
            connect(search.get(), &TrovaAttestati::certificateChosen, this, record);
            list = search->list;
            window = std::move(search);
        } else if (name == u"frmTrovaStudenti"_s) {
            auto search = make<TrovaStudenti>();
            search->lblMemory->setText(u"studenti"_s);
            connect(search.get(), &TrovaStudenti::traineeChosen, this, record);
            list = search->list;
            window = std::move(search);
        }
        QVERIFY2(window, qPrintable(name));
        showAndActivate(*window);
        if (auto *cerca = window->findChild<QPushButton *>(u"btnCerca"_s))
            QTest::mouseClick(cerca, Qt::LeftButton);
        QCOMPARE(rowCount(list->lstRecords), 2);
    }

private slots:
    void init()
    {
        start();
        handedBack.clear();
    }

    void cleanup()
    {
        window.reset();
        finish();
    }

    void doubleClickBelowTheLastLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("selected"); // the row selected first; -1 for none
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<qint64>>("records");
        for (const char *name : {"frmTrovaLezioni", "frmDaConfermare", "frmTrovaAttestati", "frmTrovaStudenti"}) {
            QTest::addRow("%s, nothing selected: closes", name)
                << QString::fromLatin1(name) << -1 << int(QDialog::Rejected) << QList<qint64>();
            QTest::addRow("%s, a line selected: opens it", name)
                << QString::fromLatin1(name) << 1 << int(QDialog::Accepted) << QList<qint64>{2};
        }
    }

    void doubleClickBelowTheLastLine()
    {
        QFETCH(QString, name);
        QFETCH(int, selected);
        QFETCH(int, result);
        QFETCH(QList<qint64>, records);
        open(name);
        if (QTest::currentTestFailed())
            return;
        if (selected >= 0)
            clickRow(list->lstRecords, selected);
        QCOMPARE(list->selectedRow(), selected);

        doubleClickBelowTheLastRow(list->lstRecords);
        QCOMPARE(handedBack, records);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), result);
        QVERIFY(prompter.calls.isEmpty());
    }
};

QTEST_MAIN(TestListWindows)
#include "tst_list_windows.moc"
