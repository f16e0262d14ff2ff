/*
 * Records what reaches the client as text lines, each preceded by the time passed since the last,
 * and writes them out at the end.
 */
#include "support/Transcript.h"

#include "platform/SocketPacket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>

void Transcript::opened(const QString &screen, bool isScene)
{
    add((isScene ? '@' : '+') + screen);
}

void Transcript::received(const QString &frame)
{
    const auto packet = SocketPacket::decode(frame);
    if (packet && packet->type == SocketPacket::Type::Event)
        add(packet->nsp + ' ' + packet->event + ' ' + QString::fromUtf8(packet->data));
}

void Transcript::replied(const QString &path, const QByteArray &body)
{
    QString line = '=' + path + ' ' + QString::fromUtf8(body);
    // An entry is one line, so a body spread over several is joined.
    add(line.replace('\n', ' '));
}

void Transcript::save(const QString &folder)
{
    // Counts the files of this process, so that several transcripts get names of their own.
    static std::atomic<int> saved = 0;
    QDir().mkpath(folder);
    QFile file(
        QStringLiteral("%1/%2-%3.txt").arg(folder).arg(QCoreApplication::applicationPid()).arg(++saved));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        file.write(m_lines.join('\n').toUtf8() + '\n');
}

void Transcript::add(const QString &line)
{
    const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.now() - m_last);
    if (passed.count() > 0) {
        m_lines.append('~' + QString::number(passed.count()));
        // Moves on by the whole milliseconds written, not to now, so that fractions add up:
        // entries at 10.6 and 21.2 ms give ~10 and ~11, not ~10 twice.
        m_last += passed;
    }
    m_lines.append(line);
}
