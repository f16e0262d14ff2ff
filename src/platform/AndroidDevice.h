/*
 * Declares the Android device: toasts, vibration, sharing, orientation, staying awake, permissions
 * and link hand-over are overridden here, and the rest of its behaviour comes from QtDevice.
 */
#pragma once

#include "platform/QtDevice.h"

// The phone, reached through JNI.
class AndroidDevice final : public QtDevice
{
public:
    void showToast(const QString &text, Seconds duration) override;
    void vibrate(Seconds duration) override;
    void share(const QString &text) override;
    void setOrientation(Orientation orientation) override;
    void keepAwake() override;
    Subscription requestPermission(Permission permission, std::function<void(Consent)> done) override;

private:
    bool handOver(const QUrl &url, QString *why) override;
};
