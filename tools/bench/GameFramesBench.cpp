// Every game on screen through a busy stretch: the client's own work in each 60 Hz frame, at the 99th
// percentile, as FrameTimer counts it. Each is to stay within 2 ms.

#include "Frames.h"
#include "Items.h"
#include "Work.h"

namespace {

struct Game {
    QString label;
    QString setup; // drive commands from the home page to a seat or a table with the round running
    // Drive commands tried once a second of play, each whose controls can be tapped then: bets, a player's
    // turns. A name that ends in '*' stands for the first such control whose name starts so.
    QStringList moves;
    // Long enough for the player's turn to come round more than once.
    Seconds play = 20s;
};

const QStringList bets{"tap spot.*"};
const QStringList ludoTurns{"tap dice", "tap token.*"};

const QList<Game> games{
    {"DragonTiger", "open DNT", bets},
    {"DragonTigerLobbyTable", "open DragonTigerTable", bets},
    {"AndarBahar", "open AndarBahar_NewSecene", bets},
    {"Baccarat", "open Baccarat", bets},
    {"HeadTail", "open Head&Tail", bets},
    {"JackpotTeenPatti", "open JackPotTeenPatti", bets},
    {"RedBlack", "open RedBlack", bets},
    {"SevenUpDown", "open 7UpDown", bets},
    {"NewSevenUpDown", "open New7UPDown", bets},
    {"AnimalRoulette", "open Animal Roullete", bets},
    {"CarRoulette", "open CarRoullete", bets},
    {"JhandiMunda", "open JhundiMunda", bets},
    {"ColorWheel", "open Color_Prediction", {"tap spot.*", "tap bet.confirm"}},
    {"ColorBoard", "open ColorVerticle", {"tap spot.*", "tap bet.confirm"}},
    {"Roulette", "open EuropeanRoulette_mobile", bets},
    {"Aviator", "open aviator", {"tap bet.1", "tap cashout.1"}},
    {"PointsRummy", "open Rummy_13", {"tap deck.closed", "drag card.* deck.open"}},
    {"PoolRummy", "open Pool_Rummy", {"tap deck.closed", "drag card.* deck.open"}},
    {"DealRummy", "open DealRummy", {"tap deck.closed", "drag card.* deck.open"}},
    // Four stand-ins move before the player's first turn, and the side show that a stand-in asks for is
    // answered.
    {"TeenPatti", "open TeenPatti_GamePlay", {"tap chaal", "tap blind", "tap show", "tap sideshow.yes"}, 40s},
    {"Poker", "open GamePlay", {"tap check", "tap call"}, 40s},
    {"OnlineLudo",
     "tap tile.29\ntap players.2\ntap tables.show\ntap join.0\nexpect Play Now\ntap play.now\nexpect tap the "
     "dice",
     ludoTurns},
    {"LocalLudo",
     "tap tile.30\nscene LocalLudo\ntype name.1 Asha\ntype name.2 Ravi\ntype name.3 Zoya\ntype name.4 Kabir\n"
     "tap names.confirm\nexpect Asha, tap the dice",
     ludoTurns},
};

// The first control of that name, or of that prefix, that a finger could reach now.
std::optional<QString> reachable(QQuickWindow &window, const QString &name)
{
    const QStringList candidates =
        name.endsWith('*') ? items::names(window).filter(
                                 QRegularExpression('^' + QRegularExpression::escape(name.chopped(1))))
                           : QStringList{name};
    for (const QString &candidate : candidates) {
        if (QQuickItem *item = items::find(window, candidate); item && items::reachablePoint(*item))
            return candidate;
    }
    return std::nullopt;
}

// Plays each move whose controls can be reached now, and counts those played. A move that the game refuses
// is no fault here.
int playMoves(Rig &rig, const QStringList &moves)
{
    int played = 0;
    for (const QString &move : moves) {
        QStringList words = move.split(' ');
        bool ready = true;
        for (qsizetype i = 1; ready && i < words.size(); ++i) {
            const auto name = reachable(rig.ui().window(), words[i]);
            ready = name.has_value();
            words[i] = name.value_or(QString());
        }
        if (!ready)
            continue;
        try {
            rig.play(words.join(' '));
            ++played;
        } catch (const Driver::Failure &) {
        }
    }
    return played;
}

double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values[std::size_t(std::ceil(share * double(values.size()))) - 1];
}

std::vector<FrameTimer::Time> playFrames(Rig &rig, const Game &game, int &moves)
{
    FrameTimer timer(rig);
    std::vector<FrameTimer::Time> times;
    for (int i = 0; i < qRound(work(game.play, Seconds(1)) / 1s) * 60; ++i) {
        if (i % 60 == 0)
            moves += playMoves(rig, game.moves);
        times.push_back(timer.frame());
    }
    return times;
}

void frameInEveryGame(benchmark::State &state)
{
    // FRAME_GAMES=Roulette,TeenPatti measures only those.
    const QStringList chosen = qEnvironmentVariable("FRAME_GAMES").split(',', Qt::SkipEmptyParts);
    Rig rig;
    rig.ui();
    QStringList failed;
    for ([[maybe_unused]] auto run : state) {
        double worst = 0;
        QString slowest;
        for (const Game &game : games) {
            if (!chosen.isEmpty() && !chosen.contains(game.label))
                continue;
            rig.services().router.load(homeScene);
            rig.wait(2s);
            qInfo("%s", qPrintable(game.label));
            try {
                rig.play(game.setup + "\nwait 2");
            } catch (const Driver::Failure &failure) {
                failed.append(game.label);
                qWarning("%s could not be set up: %s", qPrintable(game.label), failure.what());
                continue;
            }
            QElapsedTimer played;
            played.start();
            int moves = 0;
            const std::vector<FrameTimer::Time> times = playFrames(rig, game, moves);
            const auto p99 = [&](auto part) {
                std::vector<double> values;
                std::ranges::transform(times, std::back_inserter(values), part);
                return percentile(std::move(values), 0.99);
            };
            const double own = p99(&FrameTimer::Time::own);
            qInfo(
                "%-24s %6.3f ms a frame at the 99th percentile (%.3f with the practice server's, which takes "
                "%.3f at most; %.3f of the processor's time), %d moves played (%lld s)",
                qPrintable(game.label), own, p99(&FrameTimer::Time::all),
                std::ranges::max(times, {}, &FrameTimer::Time::server).server,
                p99(&FrameTimer::Time::processor), moves, played.elapsed() / 1000);
            state.counters[game.label.toStdString()] = own;
            if (own > worst)
                std::tie(worst, slowest) = std::tuple(own, game.label);
            rig.network.allPosts.clear();
            rig.network.allEmits.clear();
            rig.toasts.clear();
        }
        state.counters["worst_p99_ms"] = worst;
        state.SetIterationTime(worst / 1000);
        QString label = "worst: " + slowest;
        if (!failed.isEmpty())
            label += "; not played: " + failed.join(", ");
        state.SetLabel(label.toStdString());
    }
    if (!failed.isEmpty())
        state.SkipWithError(qPrintable("not played: " + failed.join(", ")));
}
BENCHMARK(frameInEveryGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(leastRuns);

} // namespace
