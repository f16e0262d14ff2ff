/*
 * Mixes one voice per source into 16-bit samples. The entry points hold the same mutex for their
 * whole run, so a render never sees a half-changed voice.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <limits>

void Mixer::play(AudioSource source, std::shared_ptr<const Samples> samples)
{
    const std::scoped_lock lock(m_mutex);
    Voice &voice = m_voices[source];
    voice.samples = std::move(samples);
    voice.position = 0;
}

void Mixer::setVolume(AudioSource source, double volume)
{
    const std::scoped_lock lock(m_mutex);
    m_voices[source].volume = volume;
}

void Mixer::setMuted(bool muted)
{
    const std::scoped_lock lock(m_mutex);
    m_muted = muted;
}

void Mixer::render(std::span<std::int16_t> output)
{
    const std::scoped_lock lock(m_mutex);
    for (std::int16_t &sample : output) {
        double sum = 0;
        for (auto &[source, voice] : m_voices) {
            // A finished voice adds nothing. Empty samples are skipped here too, so the remainder
            // below never divides by zero.
            if (!voice.samples || voice.position == voice.samples->size())
                continue;
            sum += voice.volume * (*voice.samples)[voice.position++];
            if (source == AudioSource::Music)
                voice.position %= voice.samples->size();
        }
        // Muting comes after the positions have moved, so playback goes on unheard. A sum of 1.5
        // is cut to 1 and written as 32767.
        const double level = m_muted ? 0 : std::clamp(sum, -1.0, 1.0);
        sample = static_cast<std::int16_t>(level * std::numeric_limits<std::int16_t>::max());
    }
}
