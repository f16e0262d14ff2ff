#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>

// The lines that the client writes to its debug log while one of these lives. Qt keeps one message handler,
// so make it after the rig's window, which puts in its own.
class LogLines
{
public:
    LogLines()
    {
        QLoggingCategory::setFilterRules("gamehall.debug=true");
        s_current = this;
        m_previous = qInstallMessageHandler(note);
    }

    ~LogLines()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }

    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    // Every line written so far, without its "RES_Check" prefix.
    QStringList lines() const
    {
        const QMutexLocker locker(&m_lock);
        return m_lines;
    }

private:
    static void note(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        static const QString prefix = "RES_Check ";
        LogLines *current = s_current;
        if (current && context.category && qstrcmp(context.category, "gamehall") == 0) {
            const QMutexLocker locker(&current->m_lock);
            current->m_lines.append(message.startsWith(prefix) ? message.mid(prefix.size()) : message);
        }
        if (current && current->m_previous)
            current->m_previous(type, context, message);
    }

    static inline LogLines *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_lock;
    QStringList m_lines;
};
