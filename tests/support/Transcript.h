#pragma once

#include "platform/Clock.h"

#include <QStringList>

// What a server said to the client, and when, as lines that fuzz-tables plays back:
//   @SCENE            loads a scene          +PANEL          opens a panel
//   ~MILLISECONDS     lets time pass         !               cuts every link
//   /NSP EVENT DATA   an event               =PATH BODY      the next reply to that path
class Transcript
{
public:
    explicit Transcript(const Clock &clock) : m_clock(clock) {}

    void opened(const QString &screen, bool isScene);
    void received(const QString &frame);
    void replied(const QString &path, const QByteArray &body);

    bool isEmpty() const { return m_lines.isEmpty(); }
    // Writes the lines to a new file in `folder`.
    void save(const QString &folder);

private:
    void add(const QString &line);

    const Clock &m_clock;
    Seconds m_last{};
    QStringList m_lines;
};
