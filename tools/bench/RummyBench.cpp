// A hand is to be evaluated within 10 µs; a drag's step and a status redraw, views included, within 2 ms.

#include "Work.h"
#include "games/rummy/RummyTable.h"
#include "support/Rig.h"

#include <benchmark/benchmark.h>

using namespace rummy;

namespace {

void rummyEvaluateHand(benchmark::State &state)
{
    QList<Cards> groups;
    for (const QString group : {"rp2 rp3 rp4", "bl7 jkr1 bl9", "rs9 bp9 rp9", "bpa bpk bp5", "rs2", "blq"})
        groups.append(cardsNamed(group.split(' ')));
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate(groups, {.wildRank = 5}));
}
BENCHMARK(rummyEvaluateHand)->Apply(leastRuns);

// A six-seat table on screen, on the player's turn.
RummyTable &sitDown(Rig &rig)
{
    rig.ui();
    auto &table = rig.open<RummyTable>("Pool_Rummy");
    rig.ui().waitUntil([&] { return table.game()->drawHint(); }, "the turn did not come");
    return table;
}

// Lifts a card, holds it over another and drops it there.
void rummyDrag(benchmark::State &state)
{
    Rig rig;
    GameManager &game = *sitDown(rig).game();
    for (auto _ : state) {
        const Cards cards = game.hand().cards();
        game.lift(cards.first().id);
        game.holdOver(cards.last().id);
        game.dropOnCard(cards.last().id);
    }
}
BENCHMARK(rummyDrag)->Unit(benchmark::kMillisecond)->Apply(leastRuns);

// From the reply's bytes, with the turn and the pile changing every time.
void rummyStatusRedraw(benchmark::State &state)
{
    Rig rig;
    RummyTable &table = sitDown(rig);
    QJsonObject status;
    QObject::connect(table.link(), &table::TableLink::polled, [&](const Json &reply) {
        if (status.isEmpty())
            status = reply.value().toObject();
    });
    table.link()->poll();
    rig.settle();

    std::array<QByteArray, 2> replies{toJsonText(status)};
    status.insert("chaal", table.seats()->at(1)->userId());
    status.insert("drop_card", QJsonArray{QJsonObject{{"card", "JKR1"}}});
    replies[1] = toJsonText(status);
    for (std::size_t turn = 0; auto _ : state)
        emit table.link()->polled(*Json::parse(replies[++turn % 2]));
}
BENCHMARK(rummyStatusRedraw)->Unit(benchmark::kMillisecond)->Apply(leastRuns);

} // namespace
