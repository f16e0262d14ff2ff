/*
 * Checks the sound clips by measuring their samples, and the mixer by comparing its output sample
 * by sample. Each clip is reduced to a length and a rate of zero crossings, and compared with all
 * clips before it. The mixer test is one sequence, in which each step depends on the playing
 * position that the step before has left.
 */
#include "platform/Clips.h"
#include "platform/Mixer.h"
#include "support/Testing.h"

namespace {

// How long a clip lasts and how high it sounds, roughly: by how often it crosses zero.
struct Character {
    double seconds;
    double crossingsPerSecond;

    bool differsFrom(const Character &other) const
    {
        // More than 5% apart, whichever is larger: 1 s and 1.04 s count as the same, 1 s and 1.06
        // s don't.
        const auto apart = [](double a, double b) { return std::max(a, b) > 1.05 * std::min(a, b); };
        return apart(seconds, other.seconds) || apart(crossingsPerSecond, other.crossingsPerSecond);
    }
};

// A pure tone of 440 Hz gives about 880 crossings per second. It needs at least one sample, or it
// would divide by zero.
Character characterOf(const Samples &samples)
{
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    const double seconds = double(samples.size()) / sampleRate;
    return {seconds, crossings / seconds};
}

} // namespace

TEST(Sound, EveryClipIsAudibleDistinctAndEndsWithoutAClick)
{
    std::vector<Character> heard;
    for (int clip = 0; clip <= int(Clip::BallDrop); ++clip) {
        SCOPED_TRACE(clip);
        const Samples samples = synthesise(Clip(clip));
        const bool isMusic = Clip(clip) <= Clip::Music4;
        ASSERT_GT(samples.size(), sampleRate * (isMusic ? 10 : 0.02));

        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        // The root of the mean square, so a single loud peak in a silent clip is not enough.
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.02);
        EXPECT_LT(std::ranges::max(samples), 1);
        // Music starts over at its end, so the last sample must meet the first; an effect has to
        // fade to zero.
        EXPECT_NEAR(samples.back(), isMusic ? samples.front() : 0, 0.02);

        // Two clips that only differ in loudness would sound the same to a player.
        const Character character = characterOf(samples);
        for (std::size_t other = 0; other < heard.size(); ++other)
            EXPECT_TRUE(character.differsFrom(heard[other])) << "sounds like clip " << other;
        heard.push_back(character);
    }
}

TEST(Sound, MusicLoopsEffectsEndAndMutingKeepsThePlace)
{
    Mixer mixer;
    const auto play = [&](AudioSource source, Samples samples) {
        mixer.play(source, std::make_shared<Samples>(std::move(samples)));
    };
    const auto percents = [&](std::size_t count) {
        std::vector<std::int16_t> output(count);
        mixer.render(output);
        std::vector<int> rounded;
        rounded.reserve(output.size());
        for (const int sample : output)
            rounded.push_back(qRound(sample / 327.67));
        return rounded;
    };

    mixer.setVolume(AudioSource::Music, 0.2);
    play(AudioSource::Music, {0.5, 1, -1});
    play(AudioSource::Game, {0.1, 0.1, 0.1});
    play(AudioSource::Game, {0.3, 0.9});
    // The second effect replaces the first: 0.5 * 0.2 + 0.3 gives 40. Next, 0.2 + 0.9 is clipped
    // to 100. Then the effect has ended and the music goes on alone, starting over at the fourth
    // sample with 10.
    EXPECT_EQ(percents(4), std::vector({40, 100, -20, 10}));

    mixer.setMuted(true);
    // The music moves on while muted: this silent sample stands for its second one, so the third,
    // -20, comes next.
    EXPECT_EQ(percents(1), std::vector({0}));
    mixer.setMuted(false);
    EXPECT_EQ(percents(1), std::vector({-20}));
    mixer.play(AudioSource::Music, nullptr);
    EXPECT_EQ(percents(1), std::vector({0}));
}
