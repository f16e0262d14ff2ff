#pragma once

#include "app/Controller.h"
#include "app/HandOffs.h"

namespace roulette {

// The table's sounds, and the two settings of its menu, which last from visit to visit. The sounds take the
// table sources in turn, so that a bounce does not cut the win short.
class AudioManager : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool muted READ muted WRITE toggleSound NOTIFY changed)
    Q_PROPERTY(double musicVolume READ musicVolume WRITE changeVolume NOTIFY changed)

public:
    enum class Sound { Win, Bounce, Spin, Chip };

    explicit AudioManager(Controller *owner);

    bool muted() const { return m_settings.muted; }
    double musicVolume() const { return m_settings.musicVolume; }
    void toggleSound(bool muted);
    void changeVolume(double volume);
    void soundPlay(Sound sound);

signals:
    void changed();

private:
    void applyMusic();

    RouletteSound &m_settings;
    int m_nextSource = 0;
};

} // namespace roulette
