#pragma once

// The app's sounds, all synthesised.
enum class Clip {
    LobbyMusic,
    AndarBaharMusic,
    Music3,
    Music4,
    Button,
    Coin,
    Patti,
    RoundWin,
    RoundLost,
    Dragon,
    Tiger,
    TakeOff,
    Crash,
    DiceRoll,
    TokenStep,
    Capture,
    Tick,
    Turn,
    BallRoll,
    BallDrop,
};

// A source plays one clip at a time; a new clip cuts the one before. Music loops.
enum class AudioSource { Music, Game, Bet, Click, Table };

// The sources from `Table` on, for a table whose sounds must overlap: it takes them in turn.
constexpr int tableSources = 15;
constexpr AudioSource tableSource(int index)
{
    return AudioSource(int(AudioSource::Table) + index % tableSources);
}

class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    virtual void play(AudioSource source, Clip clip) = 0;
    virtual void stop(AudioSource source) = 0;
    virtual void setVolume(AudioSource source, double volume) = 0;
    // Silences every source without stopping it.
    virtual void setMuted(bool muted) = 0;
};
