#pragma once

#include "platform/Device.h"

#include <QPointer>
#include <QWindow>

// What Qt does alike on the desktop and on a phone: pause, quit, the system's picture chooser and the camera.
class QtDevice : public Device
{
public:
    QtDevice();

    // The app's window: a QQuickView, or a window made in QML.
    virtual void attach(QWindow *window) { m_window = window; }

    bool openLink(const QUrl &url, QString *why = nullptr) final;
    void quit() override;
    Subscription pickFromGallery(std::function<void(QString path)> done) override;
    Subscription watchCamera(std::function<void(QImage frame)> frame) override;

protected:
    QWindow *window() const { return m_window; }
    virtual bool handOver(const QUrl &url, QString *why) = 0;

    // Calls back from the event loop, unless the subscription is dropped first.
    static Subscription later(std::function<void()> call);

private:
    void follow(Qt::ApplicationState state);

    enum class Presence { Starting, Active, Paused };

    QPointer<QWindow> m_window;
    Presence m_presence = Presence::Starting;
};
