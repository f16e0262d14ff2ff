#pragma once

#include "platform/Clock.h"

#include <QString>

#include <optional>
#include <random>

// A network as a phone's is: each reply and each socket event is held for a while, so that replies overtake
// each other, and now and then an event comes twice. A link keeps its events in order, so that an event is
// held for its own time or until the one before it has come. The holds are drawn from the seed, so that a
// run plays again the same on the manual clock. Where it lags, the server also lags behind itself: a poll of
// a table is answered in order, but with the table's state as it stood a drawn while before.
class Lateness
{
public:
    struct Bounds {
        Seconds reply = 3s;         // a reply is held up to this long
        Seconds event = reply;      // and an event
        Seconds repeat = 3 * reply; // a repeat comes up to this long after the first, as from a server that
                                    // sends again what it thinks was lost
        Seconds lag = 0s;           // a poll tells the table's state as it stood up to this long before
    };

    Lateness(quint64 seed, Bounds bounds) : m_seed(seed), m_bounds(bounds), m_draws(seed) {}

    // From GAMEHALL_TEST_LATENESS, as in "7", "7,5", "7,20,3,60" or "7,20,3,60,6": the seed, then the bounds
    // in seconds, as far as given. Nothing when it is not set.
    static std::optional<Lateness> fromEnvironment();

    // As GAMEHALL_TEST_LATENESS would give it: "GAMEHALL_TEST_LATENESS=7,3,3,9", with the lag where there is
    // one.
    QString name() const;

    // How long the next reply, or event, is held: from none to its bound, evenly.
    Seconds replyHold() { return draw(m_bounds.reply); }
    Seconds eventHold() { return draw(m_bounds.event); }
    // Whether the next event comes twice: one in eight does. Then how long after the first.
    bool repeats() { return std::uniform_int_distribution<int>(0, 7)(m_draws) == 0; }
    Seconds repeatGap() { return draw(m_bounds.repeat); }
    bool lags() const { return m_bounds.lag > 0s; }
    // How far behind the server's answer to the next poll is.
    Seconds lag() { return draw(m_bounds.lag); }
    Seconds longestLag() const { return m_bounds.lag; }
    // Whether the next tick of a live round's countdown comes behind what the server sent after it: one in
    // eight does, where the server lags. Then how far behind.
    bool tickLags() { return lags() && repeats(); }
    Seconds tickLag() { return draw(std::min<Seconds>(m_bounds.lag, 3s)); }

private:
    Seconds draw(Seconds most)
    {
        return Seconds(std::uniform_real_distribution<double>(0, most.count())(m_draws));
    }

    quint64 m_seed;
    Bounds m_bounds;
    std::mt19937_64 m_draws;
};
