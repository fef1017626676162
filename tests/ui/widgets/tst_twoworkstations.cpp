// Two workstations on one archive, for trainees, lessons and certificates: this workspace shows a
// record, another copy of the program saves over it, and Save here asks before it overwrites.
#include "certificates/CertificateArchive.h"
#include "core/ProgramFolder.h"
#include "courses/LessonArchive.h"
#include "students/StudentArchive.h"
#include "tests/courses/LessonFixtures.h"
#include "tests/support/CertificateFixtures.h"
#include "tests/support/StoredVersion.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/certificates/Attestati.h"
#include "ui/courses/Corsi.h"
#include "ui/students/Studenti.h"
#include "ui/widgets/ChangedElsewhere.h"
#include "ui/widgets/PictureButton.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;

namespace {

// The three archives every data-driven test runs over; kArchives gives each its row name.
enum class Archive { Trainees, Lessons, Certificates };

// Compared literally with the text the workspace asks, line breaks included, so any change here or
// there fails saveOverARecordSavedElsewhere.
const QString kQuestion = u"Attenzione: la scheda è stata modificata da un'altra postazione dopo che è stata aperta.\n\r\n\r"
                          u"Sovrascriverla con i dati presenti sullo schermo, oppure visualizzare la versione salvata "
                          u"dall'altra postazione (i dati sullo schermo andranno persi)?"_s;
// The button texts in the order the question must offer them.
const QStringList kButtons{u"Sovrascrivi"_s, u"Mostra l'altra versione"_s, u"Annulla"_s};

// What the test needs of one archive and its workspace: where the archive is, how to fill it, the
// name-like field the test changes, and the other workstation's save over record 1.
struct Desk {
    QString path;
    const RecordLayout *layout;
    const char *nameControl; // the workspace's control of the name field
    const char *nameField;   // the same field in the record
    // Saves record 1 as another copy of the program would, expecting the version stored in the
    // file at that moment; QVERIFY inside fails the running test if the save reports failure.
    std::function<void(const QString &name)> otherSavesRecord1;
};

const std::pair<Archive, const char *> kArchives[] = {
    {Archive::Trainees, "trainees"}, {Archive::Lessons, "lessons"}, {Archive::Certificates, "certificates"}};

// deskFor and open both use this path, so the workspace and the other workstation's save work on
// one course file.
QString courseFile()
{
    return ProgramFolder::path() + u"Corso Base.gcp"_s;
}

// Each Desk pairs the screen control with the record field holding the same value, for example
// "txtStudente" on screen with "Studente" in the trainee record.
Desk deskFor(Archive archive)
{
    switch (archive) {
    case Archive::Trainees:
        return {StudentRecord::path(), &StudentRecord::kLayout, "txtStudente", "Studente", [](const QString &name) {
                    QVERIFY(!StudentArchive::save(u"1"_s, StudentFixtures::trainee(name), StudentFixtures::picture(Qt::blue),
                                                  storedVersion(StudentRecord::path(), StudentRecord::kLayout, 1))
                                 .failed);
                }};
    case Archive::Lessons:
        return {courseFile(), &LessonRecord::kLayout, "txtTipo", "Tipo", [](const QString &name) {
                    QVERIFY(!LessonArchive::save(courseFile(), u"1"_s, LessonFixtures::lesson(name),
                                                 storedVersion(courseFile(), LessonRecord::kLayout, 1))
                                 .failed);
                }};
    case Archive::Certificates:
        return {CertificateRecord::path(), &CertificateRecord::kLayout, "txtNomeIntestatario", "NomeIntestatario",
                [](const QString &name) {
                    QVERIFY(!CertificateArchive::save(u"1"_s, CertificateFixtures::certificate(name),
                                                      CertificateFixtures::logo(Qt::blue),
                                                      storedVersion(CertificateRecord::path(), CertificateRecord::kLayout, 1))
                                 .failed);
                }};
    }
    // Reached only for a value outside the three cases; the empty Desk has a null layout and no
    // save function.
    return {};
}

// The whole file, or an empty array when it cannot be opened; the tests compare these bytes to
// tell whether the archive was written.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the record straight from the file, not through the workspace; record numbers count from 1
// and file rows from 0, so record 1 is read at row 0.
QString storedName(const Desk &desk, qint64 number)
{
    RecordFile file(desk.path, desk.layout->size(), RecordFile::Access::Read);
    Record record(*desk.layout);
    file.read(number - 1, record.bytes());
    return record.get(QLatin1StringView(desk.nameField));
}

} // namespace

// Registered so the data tables can carry both types and QFETCH can read them.
Q_DECLARE_METATYPE(Archive)
Q_DECLARE_METATYPE(ChangedElsewhereAnswer)

class TestTwoWorkstations : public QObject, private ContextFixture
{
    Q_OBJECT

    std::unique_ptr<QWidget> workspace;

    // The workspace of `archive` on an archive of two records, shown and active.
    Desk open(Archive archive)
    {
        const Desk desk = deskFor(archive);
        switch (archive) {
        case Archive::Trainees: {
            StudentFixtures::fillArchive(2);
            workspace = make<Studenti>();
            break;
        }
        case Archive::Lessons: {
            // The lessons workspace shows records only once a course is opened, so the course file
            // is filled first and then opened by path and name.
            LessonFixtures::fill(courseFile(), 2);
            auto corsi = make<Corsi>();
            corsi->openCourse({courseFile(), u"Corso Base"_s});
            workspace = std::move(corsi);
            break;
        }
        case Archive::Certificates:
            CertificateFixtures::fillArchive(2);
            workspace = make<Attestati>();
            break;
        }
        // Shown and activated before any test clicks its buttons.
        showAndActivate(*workspace);
        return desk;
    }

    void click(const char *button) { QTest::mouseClick(control<PictureButton>(*workspace, button), Qt::LeftButton); }
    QWidget *nameOnScreen(const Desk &desk) { return control<QWidget>(*workspace, desk.nameControl); }
    // The record number on screen; it reads empty while the screen holds a record not yet in the
    // archive, as startNewRecord checks.
    QString position() { return control<QLabel>(*workspace, "lblPosizione")->text(); }

    // The workspace, gone by `arrow` to one of its records, whose name the user has changed.
    Desk openAndEdit(Archive archive, const char *arrow)
    {
        const Desk desk = open(archive);
        click(arrow);
        // Set through the "text" property so one call covers the line edits and the certificate's
        // label alike.
        nameOnScreen(desk)->setProperty("text", u"Mine"_s);
        return desk;
    }

    // The workspace turns to a new record that keeps the texts on screen.
    void startNewRecord(Archive archive)
    {
        switch (archive) {
        case Archive::Trainees: click("cmdDuplica"); break;
        case Archive::Lessons:
            click("cmdDuplica");
            // The lesson copy also gets a different date before it is saved.
            control<QLineEdit>(*workspace, "txtData")->setText(u"11/03/2026"_s);
            break;
        case Archive::Certificates: click("cmdNuovo"); break; // the data-entry dialog is cancelled
        }
        QCOMPARE(position(), QString());
    }

private slots:
    void init() { start(); }
    void cleanup()
    {
        workspace.reset();
        finish();
    }

    void saveOverARecordSavedElsewhere_data()
    {
        QTest::addColumn<Archive>("archive");
        QTest::addColumn<ChangedElsewhereAnswer>("answer");
        const std::pair<ChangedElsewhereAnswer, const char *> answers[] = {
            {ChangedElsewhereAnswer::Overwrite, "overwrite"},
            {ChangedElsewhereAnswer::ShowOther, "show the other version"},
            {ChangedElsewhereAnswer::Cancel, "cancel"}};
        // Three archives by three answers gives nine rows, named as in "trainees, overwrite".
        for (const auto &[archive, archiveName] : kArchives)
            for (const auto &[answer, answerName] : answers)
                QTest::addRow("%s, %s", archiveName, answerName) << archive << answer;
    }

    void saveOverARecordSavedElsewhere()
    {
        QFETCH(Archive, archive);
        QFETCH(ChangedElsewhereAnswer, answer);
        const Desk desk = openAndEdit(archive, "cmdPrimo");
        QCOMPARE(position(), u"1"_s);

        // The other save lands after the workspace loaded record 1, so the version the workspace
        // holds no longer matches the file; theirs is the file just after it.
        desk.otherSavesRecord1(u"Theirs"_s);
        const QByteArray theirs = fileBytes(desk.path);
        // Cleared so the first message is the question; the queued answer is what the prompter
        // returns to it.
        prompter.clear();
        prompter.askAnswers.enqueue(int(answer));
        click("cmdSalva");

        QCOMPARE(prompter.messages().first().kind, Kind::Ask);
        QCOMPARE(prompter.messages().first().text, kQuestion);
        QCOMPARE(prompter.askedButtons, QList<QStringList>{kButtons});
        // Whatever the answer, the workspace stays on record 1.
        QCOMPARE(position(), u"1"_s);
        switch (answer) {
        case ChangedElsewhereAnswer::Overwrite:
            QCOMPARE(storedName(desk, 1), u"Mine"_s);
            QCOMPARE(prompter.messages().size(), 2);
            QCOMPARE(prompter.messages().last().kind, Kind::Information);
            // Overwrite writes Mine into record 1 and confirms with an information message; the
            // file length is unchanged, so the record was replaced in place rather than appended.
            QCOMPARE(fileBytes(desk.path).size(), theirs.size());
            break;
        case ChangedElsewhereAnswer::ShowOther:
            // Showing the other version leaves the file untouched, loads Theirs onto the screen
            // and says nothing more.
            QCOMPARE(fileBytes(desk.path), theirs);
            QCOMPARE(nameOnScreen(desk)->property("text").toString(), u"Theirs"_s);
            QCOMPARE(prompter.messages().size(), 1);
            // The screen now stands for the other version: saving it again asks nothing.
            prompter.clear();
            click("cmdSalva");
            QCOMPARE(prompter.messages().size(), 1);
            QCOMPARE(prompter.messages().first().kind, Kind::Information);
            break;
        case ChangedElsewhereAnswer::Cancel:
            // Cancel leaves both the file and the screen as they were.
            QCOMPARE(fileBytes(desk.path), theirs);
            QCOMPARE(nameOnScreen(desk)->property("text").toString(), u"Mine"_s);
            QCOMPARE(prompter.messages().size(), 1);
            break;
        }
    }

    // Saving twice, and saving what another workstation saved with the same texts, asks nothing:
    // only a change of what the record reads counts.
    void ownSavesAndEqualTextsAskNothing_data()
    {
        QTest::addColumn<Archive>("archive");
        // One row per archive, reused by appendWhileTheOtherEditsAsksNothing.
        for (const auto &[archive, name] : kArchives)
            QTest::newRow(name) << archive;
    }

    void ownSavesAndEqualTextsAskNothing()
    {
        QFETCH(Archive, archive);
        const Desk desk = openAndEdit(archive, "cmdUltimo");
        click("cmdSalva");
        nameOnScreen(desk)->setProperty("text", u"Mine again"_s);
        // The file changed since loading, but by this workspace's own first save, so the second
        // save must not ask either.
        click("cmdSalva");
        QCOMPARE(storedName(desk, 2), u"Mine again"_s);
        // Any question would show up here as a message of another kind.
        for (const FakePrompter::Call &call : prompter.messages())
            QCOMPARE(call.kind, Kind::Information);
    }

    // A new record is appended whatever the other workstation does meanwhile.
    void appendWhileTheOtherEditsAsksNothing_data() { ownSavesAndEqualTextsAskNothing_data(); }

    void appendWhileTheOtherEditsAsksNothing()
    {
        QFETCH(Archive, archive);
        const Desk desk = open(archive);
        // The new record starts from record 1, which the other workstation then saves over.
        click("cmdPrimo");
        startNewRecord(archive);
        nameOnScreen(desk)->setProperty("text", u"Mine"_s);
        desk.otherSavesRecord1(u"Theirs"_s);
        prompter.clear();
        click("cmdSalva");
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages().first().kind, Kind::Information);
        // Two records were there, so the appended one becomes record 3, while record 1 keeps the
        // other workstation's Theirs.
        QCOMPARE(position(), u"3"_s);
        QCOMPARE(storedName(desk, 1), u"Theirs"_s);
        QCOMPARE(storedName(desk, 3), u"Mine"_s);
    }

    // Between the question and the overwrite a third workstation saves again: the overwrite
    // asks once more rather than write over a version the user never saw.
    void anotherSaveDuringTheQuestionAsksAgain()
    {
        // What the save step returns: a non-null changedElsewhere reports a conflict together with
        // the version found on disk.
        struct Outcome {
            RecordVersion version;
            std::shared_ptr<const Outcome> changedElsewhere;
        };
        const RecordVersion loaded(std::array<QString, 1>{u"loaded"_s});
        const RecordVersion second(std::array<QString, 1>{u"second"_s});
        const RecordVersion third(std::array<QString, 1>{u"third"_s});
        // The disk already holds second, so the first attempt, expecting loaded, conflicts.
        RecordVersion onDisk = second;
        QList<RecordVersion> expectedAtSave;
        QList<bool> applied;
        // Two answers of 0 for the two questions this trace must ask.
        prompter.askAnswers << 0 << 0;
        // Trace: expecting loaded finds second, a conflict and the first question; expecting
        // second finds third, a conflict and the second question; expecting third matches, and
        // only that outcome is applied.
        saveAskingOverChangesElsewhere(
            prompter, nullptr, loaded,
            [&](const RecordVersion &expected) {
                expectedAtSave << expected;
                Outcome out;
                if (expected != onDisk) {
                    out.changedElsewhere = std::make_shared<const Outcome>(Outcome{onDisk, {}});
                    // Set on every conflict; at the second conflict it is third already, so the
                    // third attempt matches.
                    onDisk = third; // saved by a third workstation while the question is open
                }
                return out;
            },
            [&](const Outcome &outcome) { applied << !outcome.changedElsewhere; });
        QCOMPARE(expectedAtSave, (QList<RecordVersion>{loaded, second, third}));
        QCOMPARE(prompter.messages().size(), 2);
        // The apply step runs once, with the outcome that had no conflict.
        QCOMPARE(applied, QList<bool>{true});
    }
};

QTEST_MAIN(TestTwoWorkstations)
#include "tst_twoworkstations.moc"
