/*
 * Feeds an audio device from a mixer on a thread of its own. The first play() of a clip starts its
 * synthesis and leaves the source waiting; when the samples are ready, play() runs again for each
 * source that still wants that clip. The first finished clip also starts the output thread, which
 * reads the same mixer that play() and stop() change.
 */
#include "platform/Speakers.h"

#include "platform/Clips.h"
#include "platform/Worker.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>

namespace {

// Short enough that a click is heard with its tap.
constexpr qint64 bufferMicroseconds = 80'000;

class MixerStream final : public QIODevice
{
public:
    // Unbuffered keeps QIODevice from reading ahead, which would delay each change in the mixer.
    explicit MixerStream(Mixer &mixer) : m_mixer(mixer) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return sampleRate; } // it never runs dry

private:
    qint64 readData(char *data, qint64 most) override
    {
        // The device asks in bytes and the mixer fills whole samples: a request for 1025 bytes
        // gets 512 samples, or 1024 bytes.
        const std::span output(reinterpret_cast<std::int16_t *>(data), most / sizeof(std::int16_t));
        m_mixer.render(output);
        return static_cast<qint64>(output.size_bytes());
    }

    qint64 writeData(const char *, qint64) override { return -1; }

    Mixer &m_mixer;
};

// Runs until its thread is told to quit.
void feedDevice(Mixer &mixer)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    // Declared before the sink, so that the sink is destroyed first and never reads from a dead
    // stream.
    MixerStream stream(mixer);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(bufferMicroseconds));
    sink.start(&stream);
    QEventLoop().exec();
}

} // namespace

Speakers::Speakers() = default;

Speakers::~Speakers()
{
    if (m_output) {
        m_output->quit();
        // The thread uses m_mixer until it ends, so the members must not be destroyed before that.
        m_output->wait();
    }
}

void Speakers::play(AudioSource source, Clip clip)
{
    if (!m_sounds.contains(clip))
        prepare(clip);
    // Null while the clip is being synthesised. The source then falls silent, as in stop(), and a
    // later play() overwrites its wish, so only the latest clip is heard.
    const auto samples = m_sounds[clip].samples;
    m_mixer.play(source, samples);
    if (samples)
        m_awaited.erase(source);
    else
        m_awaited[source] = clip;
}

void Speakers::stop(AudioSource source)
{
    m_awaited.erase(source);
    m_mixer.play(source, nullptr);
}

void Speakers::prepare(Clip clip)
{
    // Entered in m_sounds only once filled, so the mixer is never given a clip that is still being
    // written.
    const auto samples = std::make_shared<Samples>();
    const auto ready = [this, clip, samples] {
        m_sounds[clip].samples = samples;
        // Goes through a copy, because play() erases from m_awaited.
        for (const auto &[source, awaited] : std::map(m_awaited)) {
            if (awaited == clip)
                play(source, clip);
        }
        if (!m_output) {
            m_output.reset(QThread::create([this] { feedDevice(m_mixer); }));
            m_output->start();
        }
    };
    // This creates the map entry at once, which keeps a second play() from starting the same
    // synthesis again.
    m_sounds[clip].synthesis = runOffThread([clip, samples] { *samples = synthesise(clip); }, ready);
}
