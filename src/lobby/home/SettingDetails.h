#pragma once

#include "app/Controller.h"
#include "app/NewAudioManager.h"

namespace lobby {

// The music and sound switches, and the one that silences the whole app until the home page next opens.
class SettingDetails : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(NewAudioManager *switches READ switches CONSTANT)
    SHOWN(bool, audible, true)

public:
    explicit SettingDetails(Controller *owner) : Controller(owner) { audio().enableAudio(true); }

    NewAudioManager *switches() const { return &audio(); }

    Q_INVOKABLE void enableAudio(bool enabled)
    {
        m_audible = enabled;
        audio().enableAudio(enabled);
        services().preferences.set("Audio", enabled ? 1 : 0);
    }
};

} // namespace lobby
