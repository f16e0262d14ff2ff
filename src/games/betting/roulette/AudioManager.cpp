/*
 * Applies the table's mute switch and music volume, and plays its effects over a ring of audio
 * sources. Both settings live in a shared structure held by reference, so they outlast this
 * object. The app's own sound and music switches still come first.
 */
#include "games/betting/roulette/AudioManager.h"

#include "app/NewAudioManager.h"

namespace roulette {

AudioManager::AudioManager(Controller *owner)
    : Controller(owner), m_settings(services().handOffs.rouletteSound)
{
    applyMusic();
}

void AudioManager::toggleSound(bool muted)
{
    m_settings.muted = muted;
    if (muted) {
        // Muting cuts off what is playing. Unmuting restarts nothing; the next soundPlay() is
        // heard again.
        for (int source = 0; source < tableSources; ++source)
            audio().stop(tableSource(source));
    }
    emit changed();
}

void AudioManager::changeVolume(double volume)
{
    m_settings.musicVolume = volume;
    applyMusic();
    emit changed();
}

void AudioManager::soundPlay(Sound sound)
{
    // Indexed by Sound, so the order must match the enum: Win, Bounce, Spin, Chip.
    constexpr std::array clips{Clip::RoundWin, Clip::BallDrop, Clip::BallRoll, Clip::Tick};
    if (!audio().isSound() || muted())
        return;
    audio().play(tableSource(m_nextSource), clips[std::size_t(sound)]);
    // Moves on only after a sound was played, and wraps to 0 after the last source, cutting off
    // the oldest sound first.
    m_nextSource = (m_nextSource + 1) % tableSources;
}

void AudioManager::applyMusic()
{
    if (audio().isMusic())
        audio().setVolume(AudioSource::Music, NewAudioManager::musicVolume * musicVolume());
    else
        audio().stop(AudioSource::Music);
}

} // namespace roulette
