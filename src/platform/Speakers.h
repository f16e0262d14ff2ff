#pragma once

#include "platform/Mixer.h"
#include "platform/Subscription.h"

class QThread;

// The sound device. Clips are synthesised when first played and the device is opened with the first of them,
// both off the main thread. Without a device it stays silent.
class Speakers final : public AudioOutput
{
public:
    Speakers();
    ~Speakers() override;

    void play(AudioSource source, Clip clip) override;
    void stop(AudioSource source) override;
    void setVolume(AudioSource source, double volume) override { m_mixer.setVolume(source, volume); }
    void setMuted(bool muted) override { m_mixer.setMuted(muted); }

private:
    void prepare(Clip clip);

    struct Sound {
        std::shared_ptr<const Samples> samples;
        Subscription synthesis;
    };

    Mixer m_mixer;
    std::map<Clip, Sound> m_sounds;
    // What each source is to play as soon as it has been synthesised.
    std::map<AudioSource, Clip> m_awaited;
    std::unique_ptr<QThread> m_output;
};
