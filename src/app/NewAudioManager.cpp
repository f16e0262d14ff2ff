/*
 * Turns two stored switches into playback and volumes. A toggle writes the preference first,
 * because the apply step reads it back through isMusic() or isSound(), and signals the change
 * last. The music switch stops and restarts the remembered clip, while the sound switch changes
 * volumes alone.
 */
#include "app/NewAudioManager.h"

NewAudioManager::NewAudioManager(AudioOutput &output, Preferences &preferences)
    : m_output(output), m_preferences(preferences)
{
    // One key stands for both, since the two defaults are written together.
    if (!m_preferences.contains("music")) {
        m_preferences.set("music", "on");
        m_preferences.set("sound", "on");
    }
    applyMusicSwitch();
    applySoundSwitch();
}

void NewAudioManager::toggleMusic(bool muted)
{
    m_preferences.set("music", muted ? "" : "on");
    applyMusicSwitch();
    emit switchesChanged();
}

void NewAudioManager::toggleSound(bool muted)
{
    m_preferences.set("sound", muted ? "" : "on");
    applySoundSwitch();
    emit switchesChanged();
}

void NewAudioManager::playMusic(Clip clip)
{
    m_output.setVolume(AudioSource::Music, musicVolume);
    play(AudioSource::Music, clip);
}

void NewAudioManager::chooseMusic(Clip clip)
{
    // Remembered even while the switch is off, so that the next toggleMusic(false) starts this
    // clip.
    m_music = clip;
    applyMusicSwitch();
}

void NewAudioManager::play(AudioSource source, Clip clip)
{
    if (source == AudioSource::Music)
        m_music = clip;
    m_output.play(source, clip);
}

void NewAudioManager::playButtonSound()
{
    if (isSound() && m_buttonMutes == 0)
        m_output.play(AudioSource::Click, Clip::Button);
}

Subscription NewAudioManager::muteButtons()
{
    // A count, not a flag: with two subscriptions held, ending one leaves 1 and the buttons stay
    // silent.
    ++m_buttonMutes;
    return Subscription([this] { --m_buttonMutes; });
}

void NewAudioManager::applyMusicSwitch()
{
    if (isMusic())
        return playMusic(m_music);
    m_output.stop(AudioSource::Music);
    m_output.setVolume(AudioSource::Music, 0);
}

void NewAudioManager::applySoundSwitch()
{
    for (const AudioSource source : {AudioSource::Game, AudioSource::Bet})
        m_output.setVolume(source, isSound() ? 1 : 0);
    for (int table = 0; table < tableSources; ++table)
        m_output.setVolume(tableSource(table), isSound() ? 1 : 0);
}
