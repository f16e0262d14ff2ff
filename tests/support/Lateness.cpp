/*
 * Builds the lateness of a test run from an environment variable, and writes one back in the same
 * form so that a run can be repeated.
 */
#include "support/Lateness.h"

std::optional<Lateness> Lateness::fromEnvironment()
{
    const QStringList parts = qEnvironmentVariable("GAMEHALL_TEST_LATENESS").split(',', Qt::SkipEmptyParts);
    bool isNumber = false;
    // An unset variable leaves no parts, so this parses an empty text and fails, as a word would.
    const quint64 seed = parts.value(0).toULongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const auto given = [&](int part) {
        return parts.size() > part ? std::optional(Seconds(parts[part].toDouble())) : std::nullopt;
    };
    Bounds bounds;
    // Set first, since event and repeat fall back on it: "7,5" gives reply 5, event 5, repeat 15.
    bounds.reply = given(1).value_or(bounds.reply);
    bounds.event = given(2).value_or(bounds.reply);
    bounds.repeat = given(3).value_or(3 * bounds.reply);
    bounds.lag = given(4).value_or(bounds.lag);
    return Lateness(seed, bounds);
}

QString Lateness::name() const
{
    const QString name = QString("GAMEHALL_TEST_LATENESS=%1,%2,%3,%4")
                             .arg(m_seed)
                             .arg(m_bounds.reply.count())
                             .arg(m_bounds.event.count())
                             .arg(m_bounds.repeat.count());
    return lags() ? name + QString(",%1").arg(m_bounds.lag.count()) : name;
}
