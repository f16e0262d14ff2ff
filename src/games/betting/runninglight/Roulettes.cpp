#include "games/betting/runninglight/Roulettes.h"

// The server's names for the totals are not always those of the spots: the wolf's is `cheetah_amount`.
namespace runninglight {

animalroulette_Manager::animalroulette_Manager(const Services &services)
    : RunningLight(services, {.event = "animal_roulette",
                              .group = "AnimalRoulette",
                              .totals = {"tiger_amount", "snake_amount", "shark_amount", "cheetah_amount",
                                         "fox_amount", "bear_amount", "whale_amount", "lion_amount"}})
{}

CarRouletteManager::CarRouletteManager(const Services &services)
    : RunningLight(services,
                   {.event = "car_roulette",
                    .group = "CarRoulette",
                    .totals = {"bmw_amount", "audi_amount", "porsche_amount", "mercedes_amount",
                               "ferrari_amount", "lamborghini_amount", "toyota_amount", "mahindra_amount"}})
{}

} // namespace runninglight
