#pragma once

#include <QString>

#include <optional>

// The k-format: 999, 1.0k, 2.5k, 10k, 12.3k. A text that is no number comes back as it is.
QString formatNumber(const QString &amount);

// The wallet form: shortened only above 10000. Nothing for a text that is no number, so that a label can
// keep what it showed: `m_wallet = walletForm(text).value_or(*m_wallet)`.
std::optional<QString> walletForm(const QString &amount);

// A figure in plain decimal, with no grouping, exponent or trailing zeros, to the fifteen significant digits
// that a double holds exactly: 12345678, 47.5, and 0.3 for the sum of 0.1 and 0.2.
QString formatDecimal(double value);

// The same to seven significant digits at most, as a single-precision figure prints: 150, 47.5, 12345680.
QString formatFloat(double value);

// A sum or difference of amounts without the noise that binary arithmetic leaves past their sixth decimal, so
// that 100 - 100.1 writes as -0.1.
double withoutBinaryNoise(double amount);
