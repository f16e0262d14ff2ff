#pragma once

#include "platform/Audio.h"
#include "platform/Preferences.h"
#include "platform/Subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The audio service: plays clips on the app's sources and keeps the player's two switches.
class NewAudioManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app has one")
    Q_PROPERTY(bool isMusic READ isMusic NOTIFY switchesChanged)
    Q_PROPERTY(bool isSound READ isSound NOTIFY switchesChanged)

public:
    static constexpr double musicVolume = 0.2;

    NewAudioManager(AudioOutput &output, Preferences &preferences);

    bool isMusic() const { return m_preferences.text("music") == "on"; }
    bool isSound() const { return m_preferences.text("sound") == "on"; }
    Q_INVOKABLE void toggleMusic(bool muted);
    Q_INVOKABLE void toggleSound(bool muted);
    // The settings panel's switch, which silences everything.
    void enableAudio(bool enabled) { m_output.setMuted(!enabled); }

    // A game's music, at the usual volume whatever the music switch says; some games ask isMusic() first.
    void playMusic(Clip clip);
    // Makes it the music that the switch plays or holds back.
    void chooseMusic(Clip clip);
    // Plays at the source's present volume, which the switches set for all but the click source.
    void play(AudioSource source, Clip clip);
    void stop(AudioSource source) { m_output.stop(source); }
    void setVolume(AudioSource source, double volume) { m_output.setVolume(source, volume); }
    void playButtonSound();
    // For a scene whose buttons do not click, for as long as it keeps the subscription.
    Subscription muteButtons();

signals:
    void switchesChanged();

private:
    void applyMusicSwitch();
    void applySoundSwitch();

    AudioOutput &m_output;
    Preferences &m_preferences;
    Clip m_music = Clip::LobbyMusic;
    int m_buttonMutes = 0;
};
