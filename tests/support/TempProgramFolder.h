#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh, empty program folder for one test; the program's files are looked up there until it
// goes out of scope.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;

    QString path() const;                         // ends with '/'
    QString file(const QString &name) const { return path() + name; }
    void makeReadOnly();                          // the folder and everything in it
    void makeWritable();

private:
    QTemporaryDir m_dir;
};

// A fixture file shipped in tests/data.
QString testDataPath(const QString &name);
