// Every game played whole over a network that is late, out of order and now and then says a thing twice, and
// the seat games and Andar Bahar again against a server that lags behind itself, whose seat tables change
// rivals between games. The rig's watcher checks what must hold in any order; the plays only keep the games
// going, and leave.

#include "games/betting/Round.h"
#include "games/betting/aviator/Aviator_Socket.h"
#include "games/betting/colorprediction/CPV_Socket_Manager.h"
#include "games/ludo/LudoSocketManager.h"
#include "games/ludo/OnlineTurns.h"
#include "games/poker/PokerGameSocketManager.h"
#include "games/rummy/RummyTable.h"
#include "games/teenpatti/TeenPattiSocketManager.h"
#include "support/Testing.h"

#include "../games/ludo/Playing.h"

using namespace testing;

namespace {

// Each seed plays every game differently. GAMEHALL_LATE_SEEDS="1-40" or "4,9" plays others.
std::vector<quint64> seeds()
{
    const QString given = qEnvironmentVariable("GAMEHALL_LATE_SEEDS");
    if (given.isEmpty())
        return {4, 15, 25};
    std::vector<quint64> seeds;
    for (const QString &part : given.split(',')) {
        const QStringList ends = part.split('-');
        for (quint64 seed = ends.first().toULongLong(); seed <= ends.last().toULongLong(); ++seed)
            seeds.push_back(seed);
    }
    return seeds;
}

// The bounds of the holds are the game's: its turns or rounds must still be playable. Where the server lags,
// its seat tables also change rivals between games, and the seed plays the server's games too.
template <typename Game>
struct LatePlay : TestWithParam<std::tuple<Game, quint64>> {
    explicit LatePlay(Lateness::Bounds bounds = {.reply = 8s, .event = 8s, .repeat = 24s})
        : rig({.seed = bounds.lag > 0s ? seed() : 1,
               .lateness = Lateness(seed(), bounds),
               .reseats = bounds.lag > 0s})
    {}

    quint64 seed() const { return std::get<1>(this->GetParam()); }

    const Game &game() const { return std::get<0>(this->GetParam()); }

    template <typename C>
    C &enter(const QString &script)
    {
        rig.play(script);
        rig.waitUntil([&] { return rig.services().router.activeScene() && has<C>(); });
        return rig.controller<C>();
    }

    // After a while for the last replies, unless the table has sent the player home already.
    template <typename C>
    void leave()
    {
        rig.wait(3s);
        if (has<C>())
            rig.controller<C>().leave();
        rig.waitUntil([&] { return rig.scene() == "ZUQHomePage"; });
    }

    template <typename C>
    bool has() const
    {
        try {
            rig.controller<C>();
            return true;
        } catch (const std::runtime_error &) {
            return false;
        }
    }

    Rig rig;
};

template <typename Game>
std::string nameOf(const TestParamInfo<std::tuple<Game, quint64>> &info)
{
    QString name = std::get<0>(info.param).name;
    name.remove(QRegularExpression("[^A-Za-z0-9]"));
    return QString("%1_seed%2").arg(name).arg(std::get<1>(info.param)).toStdString();
}

struct LiveGame {
    QString name; // the scene
    QStringList spots;
};

const LiveGame liveGames[] = {
    {"AndarBahar_NewSecene", {"0", "1"}},
    {"Head&Tail", {"0", "1"}},
    {"DNT", {"0", "2"}},
    {"Baccarat", {"0", "3"}},
    {"7UpDown", {"0", "2"}},
    {"RedBlack", {"1", "7"}},
    {"JackPotTeenPatti", {"1", "6"}},
    {"Animal Roullete", {"1", "8"}},
    {"CarRoullete", {"2", "5"}},
    {"JhundiMunda", {"1", "6"}},
    {"Color_Prediction", {"0", "12"}},
    {"ColorVerticle", {"15", "3"}}, // a bet panel, whose confirm sends one bet at a time
    {"EuropeanRoulette_mobile", {"17", "44"}},
};

// A status may come again a round or two later.
struct LateLiveGame : LatePlay<LiveGame> {
    explicit LateLiveGame(Seconds lag = 0s) : LatePlay({.reply = 8s, .event = 8s, .repeat = 60s, .lag = lag})
    {}

    void playRounds();
};

INSTANTIATE_TEST_SUITE_P(, LateLiveGame, Combine(ValuesIn(liveGames), ValuesIn(seeds())), nameOf<LiveGame>);

TEST_P(LateLiveGame, RoundsWithStakesEndWithTheWalletOfTheServer)
{
    playRounds();
}

// Now and then a tick of the countdown comes behind the status after it.
struct LaggingLiveGame : LateLiveGame {
    LaggingLiveGame() : LateLiveGame(6s) {}
};

INSTANTIATE_TEST_SUITE_P(, LaggingLiveGame, Combine(Values(liveGames[0]), ValuesIn(seeds())),
                         nameOf<LiveGame>);

TEST_P(LaggingLiveGame, RoundsRevealInTheirOwnLastSecond)
{
    playRounds();
}

// Six rounds with a chip on each of two spots, then home. The chips go down at once, as the timer events may
// be seconds behind the server's.
void LateLiveGame::playRounds()
{
    rig.services().router.load(game().name);
    rig.waitUntil([&] { return has<betting::Round>(); });
    auto &round = rig.controller<betting::Round>();
    round.chooseChip(50);
    for (int played = 0; played < 6; ++played) {
        rig.waitUntil(
            [&] { return parseNumber(round.timerText()).value_or(0) >= 12 && !round.waitingBanner(); }, 180s);
        for (const QString &spot : game().spots) {
            round.placeBet(spot);
            if (auto *board = qobject_cast<colorprediction::CPV_Socket_Manager *>(&round))
                board->confirm();
            rig.wait(100ms);
        }
        rig.waitUntil([&] { return round.timeLeft() == 0; }, 180s);
    }
    rig.wait(20s);
    leave<betting::Round>();
}

struct SeatGame {
    QString name;
    QString sitDown; // drive commands from the home page
};

const SeatGame rummyGames[] = {
    {"PointsRummy", "open Join_Table\ntap players.2\ntap tables.show\ntap join.0"},
    {"DealRummy", "open Join_Table(Deal)\ntap players.2\ntap tables.show\ntap join.0"},
    {"PoolRummy", "open Join_Table(Pool)\ntap players.2\ntap tables.show\ntap join.0"},
};

// A status reply may come after the next game has been dealt.
struct LateRummy : LatePlay<SeatGame> {
    explicit LateRummy(Seconds lag = 0s) : LatePlay({.reply = 20s, .event = 3s, .repeat = 9s, .lag = lag}) {}

    void playGames();
};

INSTANTIATE_TEST_SUITE_P(, LateRummy, Combine(ValuesIn(rummyGames), ValuesIn(seeds())), nameOf<SeatGame>);

TEST_P(LateRummy, GamesEndWithTheWalletOfTheServer)
{
    playGames();
}

struct LaggingRummy : LateRummy {
    LaggingRummy() : LateRummy(6s) {}
};

INSTANTIATE_TEST_SUITE_P(, LaggingRummy, Combine(ValuesIn(rummyGames), ValuesIn(seeds())), nameOf<SeatGame>);

TEST_P(LaggingRummy, GamesEndWithTheSeatsOfTheNewestReport)
{
    playGames();
}

// The player draws and throws the drawn card away for three turns of each game, then drops out, until ten
// boards have shown or the match is over.
void LateRummy::playGames()
{
    const QPointer table = &enter<rummy::RummyTable>(game().sitDown);
    rummy::GameManager &hand = *table->game();
    int boards = 0;
    bool wasShown = false;
    QHash<QString, int> turns; // by game
    for (const Seconds end = rig.clock.now() + 1h; table && boards < 10 && !table->matchOver();
         rig.wait(250ms)) {
        ASSERT_LT(rig.clock.now(), end);
        boards += table->boardShown() && !std::exchange(wasShown, true);
        wasShown = table->boardShown();
        if (!table->playing()) {
            continue;
        } else if (hand.discardHint()) {
            hand.lift(hand.display()->cardsRows().last().cardId);
            hand.dropOnPile();
        } else if (hand.drawHint() && turns[table->gameIdText()]++ < 3) {
            hand.tapClosedDeck();
        } else if (hand.drawHint() && turns[table->gameIdText()] == 4) {
            table->packGame();
        }
    }
    leave<rummy::RummyTable>();
}

const SeatGame potGames[] = {
    {"TeenPatti", "tap tile.9\ntap join.0"},
    {"Poker", "tap tile.21\ntap join.0"},
};

struct LatePotTable : LatePlay<SeatGame> {
    explicit LatePotTable(Seconds lag = 0s) : LatePlay({.reply = 8s, .event = 8s, .repeat = 24s, .lag = lag})
    {}

    void playHands();
};

INSTANTIATE_TEST_SUITE_P(, LatePotTable, Combine(ValuesIn(potGames), ValuesIn(seeds())), nameOf<SeatGame>);

TEST_P(LatePotTable, HandsEndWithTheWalletOfTheServer)
{
    playHands();
}

struct LaggingPotTable : LatePotTable {
    LaggingPotTable() : LatePotTable(6s) {}
};

INSTANTIATE_TEST_SUITE_P(, LaggingPotTable, Combine(ValuesIn(potGames), ValuesIn(seeds())), nameOf<SeatGame>);

TEST_P(LaggingPotTable, HandsEndWithTheSeatsOfTheNewestReport)
{
    playHands();
}

// Four hands: the player stays in with the least stake, or packs when nothing else is offered. A move waits
// for the answer to the one before, which may be seconds late.
void LatePotTable::playHands()
{
    const QPointer table = &enter<table::PotTable>(game().sitDown);
    const QPointer teenPatti = qobject_cast<teenpatti::TeenPattiSocketManager *>(table);
    const QPointer poker = qobject_cast<poker::PokerGameSocketManager *>(table);
    int hands = 0;
    bool wasShown = false;
    bool wasAsked = false;
    for (const Seconds end = rig.clock.now() + 30min; table && hands < 4; rig.wait(500ms)) {
        ASSERT_LT(rig.clock.now(), end);
        hands += table->winnerSeat() >= 0 && !std::exchange(wasShown, true);
        wasShown = table->winnerSeat() >= 0;
        const bool isAsked = teenPatti ? teenPatti->ownTurn() || teenPatti->sideShowAsked()
                                       : poker->canCheck() || poker->canCall();
        if (!isAsked || std::exchange(wasAsked, isAsked))
            continue;
        if (teenPatti && teenPatti->sideShowAsked())
            teenPatti->answerSideShow(false);
        else if (teenPatti)
            teenPatti->chaal(false);
        else if (poker->canCheck())
            poker->check();
        else
            poker->call();
    }
    leave<table::PotTable>();
}

const SeatGame ludoGames[] = {
    {"Ludo", "tap tile.29\ntap players.2\ntap tables.show\ntap join.0\nexpect Play Now\ntap play.now"},
};

// A turn lasts only seconds.
struct LateLudo : LatePlay<SeatGame> {
    explicit LateLudo(Seconds lag = 0s) : LatePlay({.reply = 4s, .event = 4s, .repeat = 12s, .lag = lag}) {}

    void playGame();
};

INSTANTIATE_TEST_SUITE_P(, LateLudo, Combine(ValuesIn(ludoGames), ValuesIn(seeds())), nameOf<SeatGame>);

TEST_P(LateLudo, AGameEndsWithTheWalletOfTheServer)
{
    playGame();
}

struct LaggingLudo : LateLudo {
    LaggingLudo() : LateLudo(4s) {}
};

INSTANTIATE_TEST_SUITE_P(, LaggingLudo, Combine(ValuesIn(ludoGames), ValuesIn(seeds())), nameOf<SeatGame>);

TEST_P(LaggingLudo, AGameAnswersEachThrowOnce)
{
    playGame();
}

// A whole game, the player throwing and moving whenever the board lets it, and throwing again only once the
// last throw has had its answer.
void LateLudo::playGame()
{
    const QPointer table = &enter<ludo::LudoSocketManager>(game().sitDown);
    const QPointer turns = table->turns();
    Seconds thrown{-1000};
    for (const Seconds end = rig.clock.now() + 2h; table && !table->ended(); rig.wait(500ms)) {
        ASSERT_LT(rig.clock.now(), end);
        if (turns->game()->choosing()) {
            turns->tapToken(suggestedPiece(*turns->game()));
        } else if (turns->isChaal() && !turns->isDiceThrow() && turns->acting() < 0 &&
                   rig.clock.now() - thrown > 10s) {
            thrown = rig.clock.now();
            turns->throwDice();
        }
    }
    leave<ludo::LudoSocketManager>();
}

const SeatGame crashGames[] = {
    {"Aviator", "tap tile.20"},
};

// An event may come again a round or two later; a flight lasts seconds.
struct LateCrashGame : LatePlay<SeatGame> {
    LateCrashGame() : LatePlay({.reply = 3s, .event = 3s, .repeat = 40s}) {}
};

INSTANTIATE_TEST_SUITE_P(, LateCrashGame, Combine(ValuesIn(crashGames), ValuesIn(seeds())), nameOf<SeatGame>);

// Eight rounds with a bet on both panels, placed while the plane is on the ground. The first panel cashes
// out at 1.3x, the second at 1.6x every other round; a bet still in the air at the crash is lost. The play
// leaves on the ground with no bet open.
TEST_P(LateCrashGame, RoundsWithBetsEndWithTheWalletOfTheServer)
{
    using enum aviator::BetPanel::State;
    auto &view = enter<aviator::Aviator_Socket>(game().sitDown);
    const std::array panels{view.firstPanel(), view.secondPanel()};
    const auto isIdle = [&] {
        return std::ranges::all_of(panels,
                                   [](auto *panel) { return panel->state() == NoBet && !panel->busy(); });
    };
    panels[1]->fixedAmount(50);
    for (int played = 0; played < 8; ++played) {
        rig.waitUntil([&] { return view.waiting() && isIdle(); }, 120s);
        for (aviator::BetPanel *panel : panels)
            panel->putBetButton();
        rig.waitUntil([&] { return !view.waiting(); }, 120s);
        for (; !view.waiting(); rig.wait(100ms)) {
            const double multiplier = parseNumber(view.multiplier().remove(QChar('x'))).value_or(0);
            if (panels[0]->state() == InFlight && multiplier >= 1.3)
                panels[0]->redeemButton();
            if (panels[1]->state() == InFlight && multiplier >= 1.6 && played % 2 == 1)
                panels[1]->redeemButton();
        }
    }
    rig.waitUntil(isIdle, 30s);
    leave<aviator::Aviator_Socket>();
}

} // namespace
