#pragma once

#include "app/NewAudioManager.h"
#include "app/ProfileDetails.h"
#include "games/betting/SimulatedPlayers.h"
#include "games/betting/Spot.h"

namespace betting {

// One tap on a spot. Its reply is booked to it, whatever has been tapped since.
struct Bet {
    QString roundId;
    QString spot;
    int amount = 0;

    bool operator==(const Bet &) const = default;
};

// The live round that every betting game plays. A game gives its description and writes its reveal.
class Round : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString playerName READ playerName CONSTANT)
    Q_PROPERTY(Profile::ProfileDetails *profile READ profile CONSTANT)
    Q_PROPERTY(QList<int> chipChoices READ chipChoices CONSTANT)
    Q_PROPERTY(bool hasCrowd READ hasCrowd CONSTANT)
    SHOWN(QString, wallet)
    SHOWN(int, betAmount) // the chosen chip; 0 before there is one
    SHOWN(QString, timerText)
    SHOWN(double, timeLeft) // 1 when betting opens, 0 when it closes
    SHOWN(bool, waitingBanner, true)
    SHOWN(bool, bettingBanner)
    SHOWN(QStringList, strip) // past results; an empty entry has no picture yet
    SHOWN(QString, notice)    // the table's own toast
    SHOWN(bool, lowBalance)
    SHOWN(bool, reconnecting)
    SHOWN_PART(betting::Chips, chips)
    SHOWN_PART(betting::SimulatedPlayers, players)

public:
    Round(const Services &services, Game game);

    QString playerName() const { return session().name; }
    Profile::ProfileDetails *profile() const { return &services().profile; }
    QList<int> chipChoices() const { return {chipValues.begin(), chipValues.end()}; }
    bool hasCrowd() const { return !m_game.crowd.burst.isEmpty(); }
    // Null for a code that the game has no spot for.
    Q_INVOKABLE betting::Spot *spot(const QString &code) const { return m_spots.value(code); }

    Q_INVOKABLE virtual void chooseChip(int value) { m_betAmount = value; }
    Q_INVOKABLE virtual void placeBet(const QString &code);
    void leave() override;

protected:
    // Who gets the chips of a spot on which the player has no stake.
    enum class Others { AnyBot, AnyBotButFirst, Nobody };

    // Plays the end of a round, from the closing status to finishRound().
    virtual Routine reveal(Status round) = 0;

    // The steps of a reveal.
    Routine blink(QString code, int times = 3);
    void light(const QString &code, bool lit);
    void returnChips(const Status &round, const QString &code, Others others);
    Task<int> getResult(QString roundId); // gives the reply's code, 0 without a reply
    Task<int> getResult(QString roundId, Endpoint endpoint);
    Routine updateData();
    void clearStakes(const Status &round);
    void drawStrip(const QStringList &lastWinning);
    void drawStripAtNextStatus() { m_stripIsStale = true; }
    void finishRound();

    // What a game may do its own way. An override of the first five calls this one.
    virtual void onConnected();
    virtual void onTimer(const QString &seconds);
    virtual void onStatus(const Status &status);
    virtual void openBetting();
    virtual void closeBetting();
    virtual bool endsRound(const Status &status) const;
    virtual void betBooked(const Bet &bet, const JsonResponse &reply);
    virtual void betRefused(const Bet &bet, const std::optional<JsonResponse> &reply);
    virtual void showWalletAfterBet(const QString &wallet);
    virtual void announce(bool won, const QString &message);
    // What the strip shows for a past result; nothing leaves its picture as it was.
    virtual QString stripMark(const QString &winning) const;

    const Game &game() const { return m_game; }
    const Status &status() const { return m_status; }
    bool isBettingOpen() const { return m_bettingOpen; }
    // The countdown has shown its last second in this round, since betting last closed, though a late timer
    // event may have shown another since.
    bool lastSecondShown() const { return m_lastSecondShown; }
    int stakeOn(const QString &roundId, const QString &code) const;
    // Posts a bet without asking the guard. Gives the reply's code, 0 without a reply.
    Task<int> putBet(Bet bet);
    void showMessage(const QString &text);
    // Moves to another game with the same spots.
    void switchTo(Game game);
    // Also takes the timer and the status that come under another game's event names.
    void listenTo(const QString &event);

private:
    void openSocket();
    void requestTimer();
    void showTime(const QString &seconds);
    bool isNews(const Status &status) const;
    void beginRound(const QString &nextId);
    void drawLabel(const SpotKeys &keys);
    void drawLabel(const QString &code);
    void addStake(const Bet &bet);
    void throwChip(const Bet &bet);
    void showWallet();

    Game m_game;

protected:
    Chips m_chips{clock(), random()};
    SimulatedPlayers m_players;

private:
    QHash<QString, Spot *> m_spots;
    Status m_status;
    QList<Bet> m_stakes;
    QString m_roundId;           // the round that the table plays: the newest that a status named
    QString m_closedId;          // the last round that ended here
    QSet<QString> m_knownRounds; // every round that a status has named, the one played and those before it
    bool m_bettingOpen = false;
    bool m_revealing = false;
    bool m_lastSecondShown = false;
    bool m_stripIsStale = true;
    double m_roundSeconds = 0;
    Subscription m_mutedButtons;
    Socket m_socket = makeSocket();
};

} // namespace betting
