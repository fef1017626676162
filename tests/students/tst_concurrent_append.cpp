// Two copies of the program appending to one archive at the same time: every record lands whole
// at its own index. The test starts this same executable twice as the two writers.
#include "core/ProgramFolder.h"
#include "core/RecordScan.h"
#include "students/StudentArchive.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPerWriter = 500;
const char kWriterFlag[] = "--append-writer";

// Every field of a writer's record is filled, so a torn or interleaved write shows.
StudentValues writerRecord(const QString &writer, int i)
{
    StudentValues v;
    for (int f = 0; f < StudentRecord::kFieldCount; ++f)
        v.texts[size_t(f)] = QString(StudentRecord::kFields[f].capacity, writer[0]);
    v[QLatin1StringView("Studente")] = u"%1 %2"_s.arg(writer).arg(i);
    return v;
}

// The writer process: appends kPerWriter records through the workspace's save.
int runWriter(const QString &folder, const QString &writer)
{
    ProgramFolder::overrideForTesting(folder);
    for (int i = 0; i < kPerWriter; ++i)
        if (StudentArchive::save(u""_s, writerRecord(writer, i), QImage()).failed)
            return 1;
    return 0;
}

} // namespace

class TestConcurrentAppend : public QObject
{
    Q_OBJECT

private slots:
    void twoWritersAppendWholeRecords()
    {
        TempProgramFolder folder;
        QList<QProcess *> writers;
        for (const QString &writer : {u"Alfa"_s, u"Beta"_s}) {
            auto *process = new QProcess(this);
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(kWriterFlag), folder.path(), writer});
            writers.append(process);
        }
        for (QProcess *process : writers) {
            QVERIFY(process->waitForFinished(120'000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }

        QCOMPARE(QFileInfo(StudentRecord::path()).size(), qint64(2 * kPerWriter) * StudentRecord::kSize);
        QSet<QString> names;
        QHash<QString, int> lastOfWriter;
        scanRecords(StudentRecord::path(), StudentRecord::kLayout, [&](const Record &record, qint64) {
            const StudentValues values = StudentValues::loadFrom(record);
            const QString name = values[QLatin1StringView("Studente")];
            const QString writer = name.section(u' ', 0, 0);
            const int i = name.section(u' ', 1).toInt();
            QCOMPARE(values, writerRecord(writer, i));
            QVERIFY(lastOfWriter.value(writer, -1) < i); // each writer's records in its own order
            lastOfWriter[writer] = i;
            names.insert(name);
        });
        QCOMPARE(names.size(), 2 * kPerWriter);
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], kWriterFlag) == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestConcurrentAppend test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_concurrent_append.moc"
