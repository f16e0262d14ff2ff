#pragma once

#include <QtGlobal>

#include <algorithm>
#include <random>

// Seeded, so that a test or a practice game can be replayed.
class Random
{
public:
    explicit Random(quint64 seed) : m_engine(seed) {}

    // From `low` up to but not including `high`; `low` if that leaves nothing.
    int range(qsizetype low, qsizetype high)
    {
        return static_cast<int>(high <= low ? low : std::uniform_int_distribution(low, high - 1)(m_engine));
    }

    double real(double low = 0, double high = 1)
    {
        return low + (high - low) * std::uniform_real_distribution()(m_engine);
    }

    bool chance(double probability) { return real() < probability; }

    // `items` must not be empty.
    template <typename Items>
    auto pick(const Items &items)
    {
        return items[range(0, std::ssize(items))];
    }

    template <typename Items>
    void shuffle(Items &items)
    {
        std::shuffle(items.begin(), items.end(), m_engine);
    }

private:
    std::mt19937_64 m_engine;
};
