#pragma once

#include <QString>

#include <optional>

// The k-format: 999, 1.0k, 2.5k, 10k, 12.3k. A text that is no number comes back as it is.
QString formatNumber(const QString &amount);

// The wallet form: shortened only above 10000. Nothing for a text that is no number, so that a label can
// keep what it showed: `m_wallet = walletForm(text).value_or(*m_wallet)`.
std::optional<QString> walletForm(const QString &amount);

// A figure with up to seven significant digits and no exponent: 150, 47.5.
QString formatFloat(double value);
