#include "Frames.h"
#include "games/betting/aviator/Aviator_Socket.h"

namespace {

void aviatorFlightFrame(benchmark::State &state)
{
    Rig rig({.games = false});
    auto &game = rig.open<aviator::Aviator_Socket>("aviator");
    rig.network.answer("api/aviator/place_bet", R"({"code":200,"result":{"id":1}})");
    rig.network.push("/aviator", "next_game_id", "1");
    rig.play("tap bet.1\ntap bet.2\nexpect Cancel");
    rig.network.push("/aviator", "Game", R"({"time":100,"game_id":1,"sec":600})");
    rig.settle();
    measureFrames(state, rig);
    if (!game.flight()->flying())
        state.SkipWithError("the plane was not in the air");
}

BENCHMARK(aviatorFlightFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
