#pragma once

#include "app/Api.h"
#include "platform/Audio.h"
#include "platform/Clock.h"

namespace betting {

inline constexpr int botSeatCount = 6;
inline constexpr std::array chipValues{10, 50, 100, 1000, 5000};

struct SpotKeys {
    QString code;  // sent as `bet`
    QString total; // the status member with the table's total; empty if the label shows the own stake alone
};

enum class TimerRequest { Never, OnConnect, EveryRound };

// What opens betting.
enum class Opening {
    EveryTimer,   // every timer event, and the betting banner stays up
    ForGood,      // as EveryTimer, but the end of a round does not close it again
    FirstTimer,   // the first timer event after a close, with the banner for 2 s
    AfterCleanUp, // as FirstTimer, but not before the last round has been cleared away
    Status,       // a status that says so; timer events only count down
};

// What a tap on a spot needs.
enum class Guard {
    OpenAndStatus, // betting opened and the status says so
    Status,        // the status alone
    OpenOrToast,   // betting opened; otherwise the player is asked to wait
};

enum class ChipThrow { AtTap, WhenBooked, Never };

// What the player sees of a bet that was not booked.
enum class Refusal {
    Message,    // 406 shows the reply's message
    LowBalance, // 406 shows the low-balance notice
    AnyMessage, // every code shows the reply's message
    Silent,
};

enum class Faces { FromPool, ByName, NoSeats };

// A chain throws one chip every 0.3 s from one of the seats `firstSeat` to `lastSeat`.
struct Bots {
    QStringList spots; // drawn uniformly, so repeat a code to favour it; none for no chains
    int firstSeat = 0;
    int lastSeat = botSeatCount - 1;
};

struct Crowd {
    QList<std::pair<QString, int>> burst; // chips for each spot, in order; none for no crowd
    Seconds period = 1s;
    Seconds betweenChips = 0s;
    std::optional<AudioSource> sound;
};

// Everything in which one live game differs from another, but for its reveal.
struct Game {
    QString event; // the namespace is "/" + event; the events are event + "_timer" and event + "_status"
    Endpoint placeBet;
    Endpoint getResult;
    QList<SpotKeys> spots;

    TimerRequest timerRequest = TimerRequest::EveryRound;
    QString timerArgument; // the timer event's own name, unless set
    Opening opening = Opening::EveryTimer;
    bool keepsTimerAtClose = false; // the closing status leaves the last second on the timer, not "0"
    bool showsReconnect = false;

    Guard guard = Guard::OpenAndStatus;
    ChipThrow chipThrow = ChipThrow::AtTap;
    bool pilesChips = false;  // the player's chips land on one point of their spot, each on those before it
    bool stakesAtTap = false; // the stake shows before the reply, and is taken back unless that books it
    Refusal refusal = Refusal::Message;

    bool labelsWhileClosed = false; // a status redraws the spots' labels even while betting is closed
    bool liveStrip = false;         // every status redraws the result strip, not only the first

    Faces faces = Faces::ByName;
    Bots bots;
    Crowd crowd;

    std::optional<Clip> music;     // a game without music has no sounds either, not even clicks
    bool ownToast = false;         // messages show on the table for 2 s, not on the toast for 3 s
    bool anyPayoutWins = false;    // a lost round that paid something counts as won
    bool refreshesAccount = false; // the wallet refresh copies the whole user row
    bool shortensByReply = false;  // a bet's new wallet is shortened by its own size, not the last refresh's
};

} // namespace betting
