#pragma once

#include "app/ChipPlans.h"

#include <optional>

// How a table list tells a table scene what was chosen. Values stay until they are overwritten.

struct TableChoice {
    QString noOfPlayers;
    QString bootValue;
};

using PoolrummyData = TableChoice;
using DRummy_Data = TableChoice;
using LudoData = TableChoice;

struct RummyScriptable : TableChoice {
    QString tableCode;
};

struct TeenPattiData {
    QString bootValue;
    int tableId = 0;
};

struct PokerData {
    QString blind1Value;
};

// What one visit to the roulette table tells the next.
struct RouletteSound {
    bool muted = false;
    double musicVolume = 1;
};

struct HandOffs {
    RummyScriptable rummy;
    PoolrummyData pool;
    DRummy_Data deal;
    LudoData ludo;
    TeenPattiData teenPatti;
    PokerData poker;
    RouletteSound rouletteSound;
    // The plans that the home page fetched for the shop it opens, until that shop takes them.
    std::optional<QList<PlanDetail>> shopPlans;
};
