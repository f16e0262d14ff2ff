/*
 * Declares two games that add nothing to RunningLight but the description each constructor hands
 * to it.
 */
#pragma once

#include "games/betting/runninglight/RunningLight.h"

namespace runninglight {

class animalroulette_Manager : public RunningLight
{
public:
    explicit animalroulette_Manager(const Services &services);
};

class CarRouletteManager : public RunningLight
{
public:
    explicit CarRouletteManager(const Services &services);
};

} // namespace runninglight
