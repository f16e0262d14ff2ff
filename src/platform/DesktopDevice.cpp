/*
 * Stands in for the phone on a desktop: toasts go out as a signal, sharing fills the clipboard,
 * permissions are granted, and an orientation change swaps the window's width and height. Both
 * attach and setOrientation lead to turnWindow, which leaves a maximised, minimised or full-screen
 * window alone.
 */
#include "platform/DesktopDevice.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

void DesktopDevice::attach(QWindow *window)
{
    QtDevice::attach(window);
    turnWindow();
}

void DesktopDevice::showToast(const QString &text, Seconds duration)
{
    emit toastWanted(text, duration);
}

void DesktopDevice::share(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    showToast("Copied to the clipboard", 2s);
}

void DesktopDevice::setOrientation(Orientation orientation)
{
    if (std::exchange(m_orientation, orientation) != orientation)
        turnWindow();
}

Subscription DesktopDevice::requestPermission(Permission, std::function<void(Consent)> done)
{
    return later([done] { done(Consent::Granted); });
}

bool DesktopDevice::handOver(const QUrl &url, QString *)
{
    return QDesktopServices::openUrl(url);
}

void DesktopDevice::turnWindow()
{
    if (!window() || window()->windowStates() != Qt::WindowNoState)
        return;
    const auto hasWantedShape = [this](QSize size) {
        return !size.isEmpty() && (size.height() > size.width()) == (m_orientation == Orientation::Portrait);
    };
    const QSize size = window()->size();
    if (size.isEmpty() || hasWantedShape(size))
        return;

    // Turned on its side the window may be too tall for the screen; turning back restores its old size.
    const QSize room = window()->screen()->availableSize() * 0.9;
    // On a screen with 1920x1080 available, 1280x720 turns into 720x1280, which must fit 1728x972
    // and so shrinks to 546x972.
    const QSize turned = size.transposed().scaled(size.transposed().boundedTo(room), Qt::KeepAspectRatio);
    // The stored size is used only if it has the wanted shape; before the first turn it is empty
    // and `turned` applies.
    const QSize before = std::exchange(m_sizeBeforeTurning, size);
    window()->resize(hasWantedShape(before) ? before : turned);
}
