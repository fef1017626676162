// Backup and restore of a program folder with 10,000 trainees, each with a photo (about 25 KB, as
// a small JPEG is) and a test file, plus courses, certificates with logos and attachments, set
// beside Info-ZIP on the same folder in the same run: our backup against `zip -r -q` of the
// folder, our restore into an empty folder against `unzip -q` of the same backup into another
// one. Then the restore over the folder itself (the automatic backup of the current state
// included), for the record.
// Usage: bench_backup [folder for the temporary data, default the system's temporary folder]
#include "backup/Backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTrainees = 10'000;
constexpr int kPhotoBytes = 25'000;

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray randomBytes(QRandomGenerator &random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// Records that look like the program's: a little text at the start of each field, zeros after it.
QByteArray records(int count, int size)
{
    QByteArray bytes(qsizetype(count) * size, '\0');
    for (int i = 0; i < count; ++i) {
        const QByteArray text = "Cognome" + QByteArray::number(i) + " Nome corso Pizzaiolo base 01/09/2026";
        for (int at = 0; at + text.size() + 1 < size; at += 120) {
            bytes[qsizetype(i) * size + at] = char(text.size());
            memcpy(bytes.data() + qsizetype(i) * size + at + 1, text.constData(), size_t(text.size()));
        }
    }
    return bytes;
}

qint64 fill(const QString &folder)
{
    QRandomGenerator random(42);
    const QDir root(folder);
    put(root.filePath(u"Archivio_Studenti.pro"_s), records(kTrainees, 3389));
    for (int n = 1; n <= kTrainees; ++n) {
        put(root.filePath(u"Anagrafica/Scheda_Studente_%1.jpg"_s.arg(n)), "\xFF\xD8\xFF\xE0" + randomBytes(random, kPhotoBytes));
        put(root.filePath(u"Archivio_Prove/Prove_Studente_%1.pro"_s.arg(n)), records(3, 149));
    }
    for (int n = 1; n <= 300; ++n)
        put(root.filePath(u"Documenti_Allegati/Documento_%1.pdf"_s.arg(n)), randomBytes(random, 100'000));
    put(root.filePath(u"Corso base.gcp"_s), records(200, 5897));
    put(root.filePath(u"Corso avanzato.gcp"_s), records(200, 5897));
    put(root.filePath(u"Archivio_Attestati.pro"_s), records(500, 2019));
    for (int n = 1; n <= 500; ++n)
        put(root.filePath(u"Attestati/Logo_%1.jpg"_s.arg(n)), "\xFF\xD8\xFF\xE0" + randomBytes(random, 20'000));
    put(root.filePath(u"unins000.dll"_s), "[Accesso]\r\nValore=0A1B\r\n"_ba);

    qint64 total = 0;
    QDir::Filters filters = QDir::Files | QDir::Hidden;
    std::function<void(const QString &)> walk = [&](const QString &dir) {
        for (const QFileInfo &info : QDir(dir).entryInfoList(filters | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (info.isDir())
                walk(info.filePath());
            else
                total += info.size();
        }
    };
    walk(folder);
    return total;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Each timing starts with nothing left to write back from the step before.
double timed(const std::function<void()> &step)
{
    ::sync();
    QElapsedTimer timer;
    timer.start();
    step();
    return seconds(timer);
}

// Runs an Info-ZIP command in `folder`; false when it is not installed.
bool infoZip(const QString &program, const QStringList &arguments, const QString &folder)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(path, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir folder(base + u"/bench_backup_XXXXXX"_s), empty(base + u"/bench_restore_XXXXXX"_s),
        unzipped(base + u"/bench_unzip_XXXXXX"_s), out(base + u"/bench_zip_XXXXXX"_s);
    if (!folder.isValid() || !empty.isValid() || !unzipped.isValid() || !out.isValid())
        qFatal("cannot make the temporary folders under %s", qPrintable(base));

    QElapsedTimer timer;
    timer.start();
    const qint64 bytes = fill(folder.path());
    std::printf("program folder: %d trainees with photos, %.1f MB, made in %.1f s\n", kTrainees, bytes / 1e6, seconds(timer));

    const QDateTime when = QDateTime::currentDateTime();
    const QString zip = out.filePath(Backup::proposedFileName(when));
    Backup::Summary summary;
    const double ours = timed([&] { summary = Backup::create(folder.path(), zip, when); });
    std::printf("backup: %d files, ZIP %.1f MB\n", summary.files, summary.zipSize / 1e6);
    bool haveZip = false;
    const double theirs = timed([&] { haveZip = infoZip(u"zip"_s, {u"-r"_s, u"-q"_s, out.filePath(u"info-zip.zip"_s), u"."_s}, folder.path()); });
    if (haveZip)
        std::printf("backup vs zip: ours %.2f s, zip %.2f s, ratio %.2f\n", ours, theirs, ours / theirs);
    else
        std::printf("backup: ours %.2f s (zip is not installed: scripts/install-deps.sh)\n", ours);

    Backup::Restored restored;
    const double oursRestore = timed([&] { restored = Backup::restore(empty.path(), zip, when); });
    bool haveUnzip = false;
    const double theirsRestore = timed([&] { haveUnzip = infoZip(u"unzip"_s, {u"-q"_s, zip, u"-d"_s, unzipped.path()}, base); });
    if (haveUnzip)
        std::printf("restore vs unzip: ours %.2f s, unzip %.2f s, ratio %.2f\n", oursRestore, theirsRestore,
                    oursRestore / theirsRestore);
    else
        std::printf("restore into an empty folder: ours %.2f s (unzip is not installed)\n", oursRestore);

    const double over = timed([&] { Backup::restore(folder.path(), zip, when.addSecs(1)); });
    std::printf("restore over the folder: %.2f s (automatic backup of the current state included)\n", over);
    return 0;
}
