#pragma once

#include "platform/Audio.h"
#include "platform/Synthesiser.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

// Adds up what the sources are playing. One thread may render while another gives orders.
class Mixer
{
public:
    // Null stops the source.
    void play(AudioSource source, std::shared_ptr<const Samples> samples);
    void setVolume(AudioSource source, double volume);
    void setMuted(bool muted);

    void render(std::span<std::int16_t> output);

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t position = 0;
        double volume = 1;
    };

    std::mutex m_mutex;
    std::map<AudioSource, Voice> m_voices;
    bool m_muted = false;
};
