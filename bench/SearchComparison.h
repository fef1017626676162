#pragma once

// What a search benchmark needs to set one of our searches beside the same query in SQLite: the
// archive's rows in an in-memory table, the query's lines, and timings taken in turns in one run.
#include "core/RecordLayout.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace SearchComparison {

// An in-memory SQLite database holding one table with a text column per field of a layout, named
// as the fields, filled with each record's field texts as the program loads them.
class SqliteTable
{
public:
    SqliteTable(const char *table, const RecordLayout &layout) : m_layout(layout)
    {
        if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
            fail("open");
        QByteArray create = "CREATE TABLE " + QByteArray(table) + " (";
        QByteArray insert = "INSERT INTO " + QByteArray(table) + " VALUES (";
        for (size_t i = 0; i < layout.fields().size(); ++i) {
            create += (i ? ", " : "") + QByteArray(layout.fields()[i].name) + " TEXT";
            insert += i ? ", ?" : "?";
        }
        create += ")";
        insert += ")";
        exec(create);
        exec("BEGIN");
        if (sqlite3_prepare_v2(m_db, insert.constData(), -1, &m_insert, nullptr) != SQLITE_OK)
            fail("prepare insert");
    }
    ~SqliteTable()
    {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }
    SqliteTable(const SqliteTable &) = delete;
    SqliteTable &operator=(const SqliteTable &) = delete;

    void insert(const Record &record)
    {
        int column = 1;
        for (const Field &field : m_layout.fields()) {
            const QByteArray text = record.get(field).toUtf8();
            sqlite3_bind_text(m_insert, column++, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(m_insert) != SQLITE_DONE)
            fail("insert");
        sqlite3_reset(m_insert);
    }
    // Ends the loading; the table is then only queried.
    void commit() { exec("COMMIT"); }

    // The first column of every row the query gives, as the list would show it. `binds` fill the
    // query's parameters ?1, ?2, ... in order.
    QStringList lines(const char *sql, const QStringList &binds = {}) const
    {
        sqlite3_stmt *query = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &query, nullptr) != SQLITE_OK)
            fail("prepare query");
        for (int i = 0; i < binds.size(); ++i) {
            const QByteArray text = binds[i].toUtf8();
            sqlite3_bind_text(query, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        QStringList out;
        int step;
        while ((step = sqlite3_step(query)) == SQLITE_ROW)
            out.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, 0)),
                                         sqlite3_column_bytes(query, 0)));
        sqlite3_finalize(query);
        if (step != SQLITE_DONE)
            fail("step");
        return out;
    }

private:
    void exec(const QByteArray &sql) const
    {
        if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql.constData());
    }
    [[noreturn]] void fail(const char *what) const
    {
        std::fprintf(stderr, "SQLite: %s: %s\n", what, sqlite3_errmsg(m_db));
        std::exit(2);
    }

    const RecordLayout &m_layout;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
};

// Both sides must give the same lines in the same order, or the timings compare different work.
inline bool sameLines(const char *what, const QStringList &ours, const QStringList &sqlite)
{
    if (ours == sqlite) {
        std::printf("%-40s same %lld lines from both\n", what, qlonglong(ours.size()));
        return true;
    }
    std::printf("%-40s DIFFERENT: ours %lld lines, SQLite %lld lines\n", what, qlonglong(ours.size()),
                qlonglong(sqlite.size()));
    for (qsizetype i = 0; i < std::min(ours.size(), sqlite.size()); ++i) {
        if (ours[i] != sqlite[i]) {
            std::printf("  first difference at line %lld:\n  ours   [%s]\n  SQLite [%s]\n", qlonglong(i),
                        qPrintable(ours[i]), qPrintable(sqlite[i]));
            break;
        }
    }
    return false;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double millisecondsOf(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Times both sides `repetitions` times, in turns (the side that goes first alternates), and
// prints the medians and their ratio against the goal. Returns whether the goal was met.
inline bool compare(const char *what, int repetitions, double goal, const std::function<void()> &ours,
                    const std::function<void()> &sqlite)
{
    std::vector<double> oursMs, sqliteMs;
    for (int r = 0; r < repetitions; ++r) {
        if (r % 2) {
            sqliteMs.push_back(millisecondsOf(sqlite));
            oursMs.push_back(millisecondsOf(ours));
        } else {
            oursMs.push_back(millisecondsOf(ours));
            sqliteMs.push_back(millisecondsOf(sqlite));
        }
    }
    const double a = median(oursMs);
    const double b = median(sqliteMs);
    const bool met = a <= goal * b;
    std::printf("%-40s ours %8.1f ms  SQLite %8.1f ms  ratio %.2f (goal <= %.1f: %s)  median of %d\n", what, a,
                b, a / b, goal, met ? "met" : "MISSED", repetitions);
    return met;
}

// The load of the machine, to go with the figures: the three load averages of /proc/loadavg.
inline void printLoad(const char *when)
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (file.open(QIODevice::ReadOnly))
        std::printf("load average %s: %s", when, file.readLine().constData());
}

} // namespace SearchComparison
