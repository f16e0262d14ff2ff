/*
 * Stands in for the device and the speakers during a run, keeping calls in public fields that the
 * runner can read. Toasts are the exception: they are passed on as a signal and not stored.
 * Answers to permission, gallery and camera requests go through the clock, so none arrives before
 * the asking call has returned and the clock has moved on.
 */
#pragma once

#include "platform/Audio.h"
#include "platform/Device.h"

// A device that does nothing but remember what it was asked, and answers as it is set to.
class RecordingDevice final : public Device
{
public:
    explicit RecordingDevice(Clock &clock) : m_clock(clock) {}

    void showToast(const QString &text, Seconds duration) override { emit toastWanted(text, duration); }
    void vibrate(Seconds duration) override { vibrations.append(duration); }
    void share(const QString &text) override { shared.append(text); }
    void setOrientation(Orientation wanted) override { orientation = wanted; }
    void keepAwake() override { awake = true; }
    void quit() override { quitted = true; }

    bool openLink(const QUrl &url, QString *why) override
    {
        // The link is recorded even when the answer is a failure.
        links.append(url);
        if (why)
            *why = linkFailure;
        return linkFailure.isEmpty();
    }

    Subscription requestPermission(Permission, std::function<void(Consent)> done) override
    {
        // The answer is read when the clock fires, not when asked, so setting it in between still
        // counts.
        return m_clock.after(0s, [this, done] { done(consent); });
    }

    Subscription pickFromGallery(std::function<void(QString)> done) override
    {
        return m_clock.after(0s, [this, done] { done(galleryFile); });
    }

    Subscription watchCamera(std::function<void(QImage)> frame) override
    {
        // Delivers a single frame for each watch, not a stream.
        return m_clock.after(0s, [this, frame] { frame(cameraFrame); });
    }

    Consent consent = Consent::Granted;
    QString linkFailure; // why links fail to open, if they do
    QString galleryFile;
    QImage cameraFrame;

    QList<Seconds> vibrations;
    QStringList shared;
    QList<QUrl> links;
    Orientation orientation = Orientation::Landscape;
    bool awake = false;
    bool quitted = false;

private:
    // Held by reference, so the clock must outlive the device.
    Clock &m_clock;
};

// Remembers what would have been heard.
class RecordingAudio final : public AudioOutput
{
public:
    void play(AudioSource source, Clip clip) override
    {
        playing[source] = clip;
        // A source whose volume was never set counts as 1. A clip started while muted or at volume
        // 0 is listed as playing but not as heard, and unmuting later does not add it.
        if (!muted && volumes.value(source, 1) > 0)
            ++timesHeard[clip];
    }

    void stop(AudioSource source) override { playing.remove(source); }
    void setVolume(AudioSource source, double volume) override { volumes[source] = volume; }
    void setMuted(bool silent) override { muted = silent; }

    QMap<Clip, int> timesHeard;
    QMap<AudioSource, Clip> playing;
    QMap<AudioSource, double> volumes;
    bool muted = false;
};
