#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects what the program writes to its log while it lives (category and text), and passes
// every message on to the handler that was there before.
class LogCapture
{
public:
    struct Entry {
        QtMsgType type;
        QString category;
        QString text;
    };

    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // The warnings of one category, in order.
    QStringList warnings(const QString &category) const
    {
        const QMutexLocker lock(&m_mutex);
        QStringList texts;
        for (const Entry &entry : m_entries)
            if (entry.type == QtWarningMsg && entry.category == category)
                texts.append(entry.text);
        return texts;
    }
    // Every text logged, whatever its category.
    QString all() const
    {
        const QMutexLocker lock(&m_mutex);
        QStringList texts;
        for (const Entry &entry : m_entries)
            texts.append(entry.category + QLatin1StringView(": ") + entry.text);
        return texts.join(u'\n');
    }

private:
    static LogCapture *&current()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        LogCapture *capture = current();
        if (!capture)
            return;
        {
            const QMutexLocker lock(&capture->m_mutex);
            capture->m_entries.append({type, QString::fromUtf8(context.category), text});
        }
        if (capture->m_previous)
            capture->m_previous(type, context, text);
    }

    mutable QMutex m_mutex;
    QList<Entry> m_entries;
    QtMessageHandler m_previous;
};
