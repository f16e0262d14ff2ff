#pragma once

#include "betting/LiveTable.h"

namespace practice {

Outcome drawColorDigit(Random &random);
Outcome drawJhandiMunda(Random &random);
Outcome drawRunningLight(Random &random);

// Animal Roulette, Car Roulette, Jhandi Munda, and Color Prediction in its three lengths.
void serveWheelTables(Server &server);

} // namespace practice
