/*
 * Gives each test its own empty temporary folder and points the program-folder lookup at it while
 * the object lives. The destructor first restores write permission, even after makeReadOnly, so
 * QTemporaryDir (destroyed after the destructor body) can delete its contents. It then clears the
 * override.
 */
#include "tests/support/TempProgramFolder.h"

#include "core/ProgramFolder.h"

#include <QDirIterator>
#include <QFile>

TempProgramFolder::TempProgramFolder()
{
    Q_ASSERT(m_dir.isValid());
    ProgramFolder::overrideForTesting(m_dir.path());
}

TempProgramFolder::~TempProgramFolder()
{
    makeWritable();
    ProgramFolder::overrideForTesting(QString());
}

QString TempProgramFolder::path() const
{
    return m_dir.path() + u'/';
}

static void setWritable(const QString &root, bool writable)
{
    const auto apply = [writable](const QString &p) {
        QFile::Permissions perms = QFile::permissions(p);
        const QFile::Permissions write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        // Making a path writable adds only the owner and user write bits. Making it read-only
        // clears all four write bits, so group or other write bits removed earlier are not
        // restored.
        QFile::setPermissions(p, writable ? perms | QFile::WriteOwner | QFile::WriteUser : perms & ~write);
    };
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        apply(it.next());
    apply(root);
}

void TempProgramFolder::makeReadOnly() { setWritable(m_dir.path(), false); }

void TempProgramFolder::makeWritable() { setWritable(m_dir.path(), true); }

QString testDataPath(const QString &name)
{
    return qEnvironmentVariable("LIEVITORA_TEST_DATA") + u'/' + name;
}
