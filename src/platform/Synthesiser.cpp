/*
 * Builds a sound by adding waves into one buffer of fixed length. Notes, glides and noise each
 * hand a wave function to add(), which shapes it with an envelope and mixes it in. What runs past
 * the end wraps round to the beginning instead of being cut off. echo() repeats only what has been
 * mixed so far, so it comes after the sounds it is meant for, and finish() comes last, as it
 * scales the buffer and moves it out.
 */
#include "platform/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Overtone = Synthesiser::Overtone;

constexpr double radiansPerHertz = 2 * std::numbers::pi / sampleRate;

// Each pair is a multiple of the note's frequency and that overtone's share of the level.
constexpr Overtone bellOvertones[] = {{1, 1}, {2.01, 0.4}, {2.76, 0.25}, {5.4, 0.1}};
constexpr Overtone brassOvertones[] = {{1, 1}, {2, 0.7}, {3, 0.5}, {4, 0.3}, {5, 0.18}, {6, 0.1}};
constexpr Overtone fluteOvertones[] = {{1, 1}, {2, 0.22}, {3, 0.07}};
constexpr Overtone marimbaOvertones[] = {{1, 1}, {4, 0.2}, {9.2, 0.04}};
// Two nearly equal tones beat against each other: at 440 Hz they lie 1.76 Hz apart, which makes a
// slow swell.
constexpr Overtone padOvertones[] = {{0.998, 0.6}, {1.002, 0.6}, {2.003, 0.2}};
constexpr Overtone pluckOvertones[] = {{1, 1}, {2, 0.55}, {3, 0.35}, {4, 0.15}, {6, 0.08}};
constexpr Overtone bassOvertones[] = {{1, 1}, {2, 0.45}, {3, 0.15}};

double between(double fromHertz, double toHertz, double progress)
{
    // Moves by equal ratios, as the ear hears pitch: halfway from 200 to 800 Hz is 400, not 500.
    // Both ends must be above zero.
    return fromHertz * std::pow(toHertz / fromHertz, progress);
}

} // namespace

// The second value is the attack in seconds.
const Synthesiser::Instrument Synthesiser::bell{bellOvertones, 0.002};
const Synthesiser::Instrument Synthesiser::brass{brassOvertones, 0.03};
const Synthesiser::Instrument Synthesiser::flute{fluteOvertones, 0.06};
const Synthesiser::Instrument Synthesiser::marimba{marimbaOvertones, 0.003};
const Synthesiser::Instrument Synthesiser::pad{padOvertones, 0.5};
const Synthesiser::Instrument Synthesiser::pluck{pluckOvertones, 0.004};
const Synthesiser::Instrument Synthesiser::softBass{bassOvertones, 0.01};

Synthesiser::Synthesiser(double length) : m_samples(static_cast<std::size_t>(length * sampleRate)) {}

// Every sound rises over its attack and dies away to exactly nothing, so that none clicks.
template <typename Wave>
void Synthesiser::add(double start, double length, double attack, double level, Wave wave)
{
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto count = static_cast<std::size_t>(length * sampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double progress = double(i) / count;
        // The fall is quadratic: halfway through, a sound whose attack is over has a quarter of
        // its level.
        const double envelope = std::min(1.0, i / (attack * sampleRate)) * (1 - progress) * (1 - progress);
        // In a buffer of 1000 samples, a sound of 300 that starts at 900 fills 900 to 999 and then
        // 0 to 199.
        m_samples[(first + i) % m_samples.size()] += level * envelope * wave(progress);
    }
}

void Synthesiser::note(const Instrument &instrument, double start, double length, double pitch, double level)
{
    // Pitch counts semitones, with 69 at 440 Hz; 81 is an octave higher, at 880 Hz.
    const double hertz = 440 * std::exp2((pitch - 69) / 12);
    for (const auto &[ratio, share] : instrument.overtones) {
        // A tone at or above half the sample rate would fold back as a false lower one.
        if (hertz * ratio >= sampleRate / 2.0)
            continue;
        // A turning phasor is far cheaper than a sine a sample. High overtones fade first, as on a real
        // string.
        const std::complex turn = std::polar(1.0, hertz * ratio * radiansPerHertz);
        // An overtone at ratio 4 lasts half as long as the note. The lower bound of 1 keeps ratios
        // such as 0.998 from outlasting it.
        add(start, length / std::sqrt(std::max(1.0, ratio)), instrument.attack, level * share,
            [turn, phasor = std::complex(1.0)](double) mutable { return (phasor *= turn).imag(); });
    }
}

void Synthesiser::glide(double start, double length, double fromHertz, double toHertz, double level,
                        double growl)
{
    add(start, length, 0.004 + 0.1 * growl, level, [=, phase = 0.0](double progress) mutable {
        // Summing the phase step by step keeps the wave continuous while its frequency changes.
        phase += between(fromHertz, toHertz, progress) * radiansPerHertz;
        // Without growl this is a plain sine. A growl of 1 bends the phase by up to 3 radians and
        // lets the level waver between 0.5 and 1.5.
        return std::sin(phase + 3 * growl * std::sin(phase)) * (1 - 0.5 * growl * std::sin(phase * 0.23));
    });
}

void Synthesiser::noise(double start, double length, double fromHertz, double toHertz, double level,
                        double attack)
{
    // A state-variable band-pass filter, stable up to about 7 kHz.
    add(start, length, attack, level, [=, this, low = 0.0, band = 0.0](double progress) mutable {
        const double tuning = 2 * std::sin(between(fromHertz, toHertz, progress) * radiansPerHertz / 2);
        const double white = 2.0 * m_noise() / std::minstd_rand::max() - 1;
        // `low` is updated first, and `band` then uses its new value; the filter depends on this
        // order.
        low += tuning * band;
        band += tuning * (white - low - 0.7 * band);
        // The higher the filter is tuned, the wider its band and the more noise it lets through.
        // The division evens out the loudness over a sweep.
        return band / std::sqrt(tuning);
    });
}

void Synthesiser::echo(double delay, double level)
{
    // Reading from a copy gives a single repeat; otherwise the echo would echo itself.
    const Samples dry = m_samples;
    const auto offset = static_cast<std::size_t>(delay * sampleRate);
    for (std::size_t i = 0; i < dry.size(); ++i)
        m_samples[(i + offset) % dry.size()] += level * dry[i];
}

Samples Synthesiser::finish(double peak) &&
{
    const auto [lowest, highest] = std::ranges::minmax(m_samples);
    // Scales by the largest swing either way: samples from -0.8 to 0.5 with a peak of 0.4 are
    // halved.
    const double gain = peak / std::max(-lowest, highest);
    for (float &sample : m_samples)
        sample *= gain;
    return std::move(m_samples);
}
