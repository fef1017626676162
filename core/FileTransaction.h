#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

// A change to several files under one folder that happens whole or not at all, even when the
// process is killed or the power fails at any moment.
//
// The new contents are staged first, in a folder of the change's own on the same disk, and synced.
// Then a journal naming every change is written and synced: that is the moment the change is
// decided. Before it nothing has changed, and an interrupted change leaves only staged files, which
// recover() removes. After it the files are replaced and removed, synced, and the journal goes last;
// whoever finds the journal of a change whose process is gone (recover(), at the next start)
// carries the change out again from the staged files, which stay until the journal is gone.
//
//     FileTransaction change(root, workFolder, u"cancellazione"_s);
//     writeNewArchive(change.stagedPath(u"Archivio_Studenti.pro"_s));
//     change.replaceInPlace(u"Archivio_Studenti.pro"_s, 3389);
//     change.stage(u"Corso base.gcp"_s, lessons);
//     change.replace(u"Corso base.gcp"_s);
//     change.remove(u"Anagrafica/Scheda_Studente_3.jpg"_s);
//     change.commit();
//
// Targets are paths relative to the root, with '/' between folders. The journal and the staged
// files live in the work folder as <name>.giornale and <name>.preparazione/, beside <name>.in_uso,
// which the owning process keeps locked so that no other process (on this computer or another)
// takes a change in progress for an interrupted one.
class FileTransaction
{
public:
    // Why commit() stopped. Not decided: nothing changed and the staged files are gone. Decided:
    // some files may have changed; the journal and the staged files stay for finish() or recover().
    class Error : public std::runtime_error
    {
    public:
        Error(bool decided, const QString &detail);
        bool decided() const { return m_decided; }
        QString detail() const { return m_detail; } // the file concerned, relative to the root
    private:
        bool m_decided;
        QString m_detail;
    };

    // What became of a decided change that was carried out again.
    enum class Outcome {
        Dropped,   // it had not been decided: its staged files are removed, nothing had changed
        Completed, // carried out from its staged files; its journal is gone
        NotWhole,  // a staged file is missing or damaged (or the journal is unreadable): nothing was
                   // done and the journal stays, for the caller to undo the change another way
        Failed,    // a file could not be changed (in use, not writable, disk full): the journal stays
    };

    // A change found by recover(), and what became of it.
    struct Recovered {
        QString name;
        Outcome outcome = Outcome::Dropped;
        QMap<QString, QString> notes; // as setNote() left them
        QStringList targets;          // every file the change replaces or removes
        QString detail;               // NotWhole, Failed: the file concerned
    };

    // Makes the work folder when missing and claims a name in it: `name`, or `name` with "_2",
    // "_3"... when a change of that name is there already. Throws Error (not decided) on failure.
    FileTransaction(const QString &root, const QString &workFolder, const QString &name);
    // A change never decided is dropped with its staged files; a decided one that did not finish
    // keeps its journal for recover().
    ~FileTransaction();
    FileTransaction(const FileTransaction &) = delete;
    FileTransaction &operator=(const FileTransaction &) = delete;

    QString name() const;
    // Every file the change replaces or removes, so far.
    QStringList targets() const;

    // Where the new contents of `target` are to be written; its folders are made. Throws Error
    // (not decided) when they cannot be.
    QString stagedPath(const QString &target) const;
    // Writes `contents` there. Throws Error (not decided) on failure.
    void stage(const QString &target, const QByteArray &contents) const;

    // `target` is to be replaced by its staged file, renamed over it. `sha256` (hexadecimal) is the
    // staged file's, when the caller knows it; commit() computes it otherwise.
    void replace(const QString &target, const QByteArray &sha256 = {});
    // The same, copying the staged bytes over the target's own (a record file of `recordSize`
    // whose lock another copy of the program may be waiting on). The caller holds its exclusive
    // lock during commit(); recover() takes it.
    void replaceInPlace(const QString &target, int recordSize, const QByteArray &sha256 = {});
    // `target` is to be removed (nothing happens if it is not there).
    void remove(const QString &target);
    // A note kept in the journal and handed back by recover(): what the caller needs to undo the
    // change another way, for instance.
    void setNote(const QString &key, const QString &value);
    // An unfinished change in the same work folder that this one undoes or replaces: its journal
    // and staged files are removed once this one is decided.
    void supersede(const QString &name);

    // Syncs the staged files, writes and syncs the journal, carries out every change, syncs, then
    // removes the journal and the staged files. Throws Error: not decided when it stops before the
    // journal is on the disk, decided after.
    void commit();
    // After a decided Error: checks the staged files and carries the change out again.
    Outcome finish(QString *detail = nullptr);

    // Every change in `workFolder` whose process is gone: undecided ones are dropped, decided ones
    // carried out. Changes whose process still runs are left alone.
    static QList<Recovered> recover(const QString &root, const QString &workFolder);
    // The changes in `workFolder` that have a journal, with their notes, read without touching them.
    static QList<Recovered> decided(const QString &workFolder);

private:
    struct State;
    std::unique_ptr<State> d;
};
