#pragma once

#include <random>
#include <span>
#include <vector>

constexpr int sampleRate = 44100;
// Mono, from -1 to 1.
using Samples = std::vector<float>;

// Builds a sound out of notes, glides and noise. Times are in seconds, pitches are MIDI note numbers.
// What rings past the end comes in again at the start, so music loops without a seam.
class Synthesiser
{
public:
    struct Overtone {
        double ratio;
        double level;
    };

    struct Instrument {
        std::span<const Overtone> overtones;
        double attack;
    };

    static const Instrument bell, brass, flute, marimba, pad, pluck, softBass;

    explicit Synthesiser(double length);

    void note(const Instrument &instrument, double start, double length, double pitch, double level = 1);
    // A tone that slides between two frequencies. `growl` from 0 to 1 roughens it.
    void glide(double start, double length, double fromHertz, double toHertz, double level = 1,
               double growl = 0);
    // Noise in a band that slides between two frequencies.
    void noise(double start, double length, double fromHertz, double toHertz, double level = 1,
               double attack = 0.002);
    void echo(double delay, double level);

    // The sound, with its loudest sample at `peak`.
    Samples finish(double peak) &&;

private:
    template <typename Wave>
    void add(double start, double length, double attack, double level, Wave wave);

    Samples m_samples;
    std::minstd_rand m_noise;
};
