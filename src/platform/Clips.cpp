/*
 * Turns a Clip into samples by laying notes, glides and noise onto a Synthesiser at times in
 * seconds, then finishing it. synthesise picks the recipe and its figures: music goes through a
 * Tune, from which playMelody and playBar write melody and accompaniment, and the other clips go
 * through small builders for phrases, bounces and sweeps. Each builder makes a synthesiser of its
 * own and gives it up to finish, so that call comes last.
 */
#include "platform/Clips.h"

#include <array>
#include <string_view>

namespace {

using Synth = Synthesiser;

// Eight bars of four beats. Melody and rhythm have a character for each half beat, and blanks between bars.
struct Tune {
    double beatsPerMinute;
    int keynote;
    std::array<int, 7> scale;
    const Synth::Instrument &lead;
    // Its length sets the number of bars, so the melody needs eight characters for each chord once
    // its blanks are gone.
    std::string_view chords; // the scale degree of each bar's chord
    std::string_view melody; // a scale degree from 1 to 9, '-' to hold it, '.' to rest
    std::string_view rhythm; // one bar: 'B' bass and drum, 's' snare, 'h' hi-hat, '.' rest

    double halfBeat() const { return 30 / beatsPerMinute; }
    // Degrees count from 0 and run on into the next octave: in lounge a '9' is degree 8, which
    // gives 60 + 12 + scale[1] = 74. A negative degree would index outside the scale.
    int pitch(int degree) const { return keynote + 12 * (degree / 7) + scale[degree % 7]; }
};

constexpr std::array major{0, 2, 4, 5, 7, 9, 11};
constexpr std::array mixolydian{0, 2, 4, 5, 7, 9, 10};
constexpr std::array minor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array dorian{0, 2, 3, 5, 7, 9, 10};

const Tune lounge{104,        60,
                  major,      Synth::marimba,
                  "16451625", "3-5-8-75 6-.31-3. 4-6-8-64 5--2.345 3-5-8-98 6-8-6-3. 4-6-4-23 2---5-..",
                  "B.hBs.h."};
const Tune bazaar{92,         62,
                  mixolydian, Synth::pluck,
                  "11714171", "1-345-45 7-545-.. 7-424-21 3-1---.. 4-568-76 5-875-43 4-272-42 1----...",
                  "B.hs.Bsh"};
const Tune nightFlight{122,        57,
                       minor,      Synth::bell,
                       "16371645", "5.8.5.35 6.8.6.3. 5.7.5.35 4.7.9-7. 8.5.8.98 8-6-3-6. 4.6.8.64 5-7-9-..",
                       "BhshBhsh"};
const Tune cardRoom{84,         64,
                    dorian,     Synth::flute,
                    "14143471", "5--3--1. 4-6-8--. 7-5-3-45 4----... 3-5-7--8 6--4--6. 7-4-2-32 1-----..",
                    "B..hs.Bh"};

void playMelody(Synth &synth, const Tune &tune)
{
    std::string steps(tune.melody);
    std::erase(steps, ' ');
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] == '-' || steps[step] == '.')
            continue;
        // Counts the note and each '-' after it: in "3-5" the 3 is held for 2 steps, sounds for
        // 3.5 half beats and so overlaps the 5. For a hold that runs to the end of the text the
        // search gives npos, which the bound turns into the end.
        const std::size_t held = std::min(steps.find_first_not_of('-', step + 1), steps.size()) - step;
        synth.note(tune.lead, step * tune.halfBeat(), (held + 1.5) * tune.halfBeat(),
                   tune.pitch(steps[step] - '1') + 12, 0.5);
    }
    synth.echo(3 * tune.halfBeat(), 0.25);
}

void playBar(Synth &synth, const Tune &tune, double start, int chord)
{
    // The remainder keeps the triad within one octave of the keynote: on chord 5 the degrees are
    // 5, 0 and 2. Each note lasts 12 half beats, so it reaches four into the next bar.
    for (const int third : {0, 2, 4})
        synth.note(Synth::pad, start, 12 * tune.halfBeat(), tune.pitch((chord + third) % 7), 0.2);

    for (double time = start; const char stroke : tune.rhythm) {
        if (stroke == 'B') {
            synth.note(Synth::softBass, time, 4 * tune.halfBeat(), tune.pitch(chord) - 24, 0.45);
            synth.glide(time, 0.16, 130, 45, 0.45);
        } else if (stroke == 's') {
            synth.noise(time, 0.14, 2200, 1500, 0.2);
        } else if (stroke == 'h') {
            synth.noise(time, 0.05, 7000, 6500, 0.12);
        }
        time += tune.halfBeat();
    }
}

Samples music(const Tune &tune)
{
    // The length is a whole number of bars, so the loop comes round on the beat: lounge has 8 bars
    // of about 2.31 s, some 18.5 s in all.
    const double bar = 8 * tune.halfBeat();
    Synth synth(tune.chords.size() * bar);
    playMelody(synth, tune);
    for (std::size_t i = 0; i < tune.chords.size(); ++i)
        playBar(synth, tune, i * bar, tune.chords[i] - '1');
    return std::move(synth).finish(0.9);
}

// Notes one after another, each ringing on.
Samples phrase(const Synth::Instrument &instrument, std::initializer_list<int> pitches, double gap,
               double ring, double peak)
{
    // The last note starts after size - 1 gaps and still needs its full ring: RoundWin takes 5 *
    // 0.09 + 1.1 = 1.55 s. The list must not be empty, or the unsigned subtraction wraps.
    Synth synth((pitches.size() - 1) * gap + ring);
    for (double time = 0; const int pitch : pitches) {
        synth.note(instrument, time, ring, pitch);
        time += gap;
    }
    return std::move(synth).finish(peak);
}

// Something hard that bounces, ever faster and softer.
Samples bounces(int count, double firstGap, double hertz)
{
    Synth synth(count * firstGap);
    double time = 0;
    for (int i = 0; i < count; ++i) {
        // Falls from 1 to 1 / count. No gap exceeds firstGap, so every bounce starts within the
        // length set above.
        const double left = 1 - double(i) / count;
        // The remainder runs 0, 3, 2, 1 and repeats, so from 750 Hz the hits sound at 750, 1020,
        // 930 and 840 Hz.
        const double tone = hertz * (1 + 0.12 * (i * 7 % 4));
        synth.noise(time, 0.03, 2 * tone, 2 * tone, left);
        synth.glide(time, 0.04, tone, 0.9 * tone, 0.6 * left);
        time += firstGap * (0.3 + 0.7 * left);
    }
    return std::move(synth).finish(0.6);
}

Samples swish(double length, double fromHertz, double toHertz, double peak)
{
    Synth synth(length);
    synth.noise(0, length, fromHertz, toHertz, 1, length / 4);
    return std::move(synth).finish(peak);
}

// A beast or an engine: a rough tone with breath an octave or two above it.
Samples roar(double length, double fromHertz, double toHertz)
{
    Synth synth(length);
    synth.glide(0, length, fromHertz, toHertz, 1, 1);
    synth.glide(0, length, 1.5 * fromHertz, 1.5 * toHertz, 0.4, 0.7);
    synth.noise(0, length, 6 * fromHertz, 6 * toHertz, 0.7, length / 5);
    return std::move(synth).finish(0.7);
}

Samples thud(double length, double brightHertz)
{
    Synth synth(length);
    synth.noise(0, length, brightHertz, 120);
    synth.glide(0, length * 0.6, 190, 40, 0.9);
    return std::move(synth).finish(0.75);
}

Samples rollingBall()
{
    constexpr double length = 4;
    Synth synth(length);
    synth.noise(0, length, 1100, 450, 0.6, 0.15);
    // The gaps widen from 0.06 s to about 0.25 s as the ball slows, while the clicks fade from 0.5
    // towards 0.15. Stopping 0.1 s early leaves room for the last click.
    for (double time = 0; time < length - 0.1; time += 0.06 + 0.05 * time)
        synth.noise(time, 0.02, 3200, 2800, 0.5 - 0.09 * time);
    return std::move(synth).finish(0.45);
}

} // namespace

Samples synthesise(Clip clip)
{
    switch (clip) {
    case Clip::LobbyMusic:
        return music(lounge);
    case Clip::AndarBaharMusic:
        return music(bazaar);
    case Clip::Music3:
        return music(nightFlight);
    case Clip::Music4:
        return music(cardRoom);
    case Clip::Button:
        return phrase(Synth::marimba, {79, 86}, 0.025, 0.07, 0.35);
    case Clip::Coin:
        return phrase(Synth::bell, {100, 103, 98}, 0.035, 0.14, 0.4);
    case Clip::Patti:
        return swish(0.13, 1800, 5500, 0.5);
    case Clip::RoundWin:
        return phrase(Synth::bell, {72, 76, 79, 84, 88, 91}, 0.09, 1.1, 0.7);
    case Clip::RoundLost:
        return phrase(Synth::flute, {67, 65, 63, 60}, 0.22, 0.55, 0.5);
    case Clip::Dragon:
        return roar(1.5, 230, 85);
    case Clip::Tiger:
        return roar(1.0, 105, 62);
    case Clip::TakeOff:
        return roar(2.2, 70, 330);
    case Clip::Crash:
        return thud(1.2, 3000);
    case Clip::DiceRoll:
        return bounces(9, 0.09, 750);
    case Clip::TokenStep:
        return phrase(Synth::marimba, {72}, 0, 0.12, 0.45);
    case Clip::Capture:
        return phrase(Synth::brass, {67, 62, 55}, 0.07, 0.25, 0.6);
    case Clip::Tick:
        return phrase(Synth::pluck, {93}, 0, 0.04, 0.35);
    case Clip::Turn:
        return phrase(Synth::bell, {81, 88}, 0.12, 0.6, 0.5);
    case Clip::BallRoll:
        return rollingBall();
    case Clip::BallDrop:
        return bounces(1, 0.16, 1700);
    }
    // Reached only by a value that is no enumerator, as each Clip has its case above.
    return {};
}
