/*
 * Declares the desktop device, on which vibrating and keeping awake do nothing.
 */
#pragma once

#include "platform/QtDevice.h"

// A desktop window standing in for the phone.
class DesktopDevice final : public QtDevice
{
public:
    void attach(QWindow *window) override;

    void showToast(const QString &text, Seconds duration) override;
    void vibrate(Seconds) override {}
    void share(const QString &text) override;
    void setOrientation(Orientation orientation) override;
    void keepAwake() override {}
    Subscription requestPermission(Permission permission, std::function<void(Consent)> done) override;

private:
    bool handOver(const QUrl &url, QString *why) override;
    void turnWindow();

    // Compared with each request, so that only a change turns the window.
    Orientation m_orientation = Orientation::Landscape;
    // The size just before the latest turn, empty until the first one.
    QSize m_sizeBeforeTurning;
};
