/*
 * Implements the device features that Qt covers by itself. The gallery and the camera follow one
 * pattern: a helper object receives Qt's signals through queued connections, and the returned
 * subscription holds the helper. Results therefore come from the event loop, and dropping the
 * subscription discards those still queued. Failure is reported through the same callback, as an
 * empty path or a null image.
 */
#include "platform/QtDevice.h"

#include "platform/Log.h"

#include <QCamera>
#include <QGuiApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// Both outcomes emit done; after a rejection, chosen is still empty.
constexpr char galleryDialog[] = R"qml(
import QtQuick
import QtQuick.Dialogs

FileDialog {
    property url chosen
    signal done

    title: "Select an image"
    nameFilters: ["Pictures (*.png *.jpg *.jpeg *.gif *.bmp)"]
    onAccepted: { chosen = selectedFile; done() }
    onRejected: done()
})qml";

QQmlEngine *engineOf(QWindow *window)
{
    // A QQuickView carries its own engine, while a window made in QML is looked up through its
    // context. No window gives no engine.
    const auto *view = qobject_cast<QQuickView *>(window);
    return view ? view->engine() : window ? qmlEngine(window) : nullptr;
}

QObject *makeGalleryDialog(QWindow *window)
{
    QQmlEngine *engine = engineOf(window);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine);
    component.setData(galleryDialog, {});
    QObject *dialog = component.createWithInitialProperties({{"parentWindow", QVariant::fromValue(window)}});
    // The window owns the dialog and may delete it first, which is why pickFromGallery holds it in
    // a QPointer.
    if (dialog)
        dialog->setParent(window);
    else
        Log::check("No picture chooser: " + component.errorString());
    return dialog;
}

// Passes on a signal that exists only in QML, and so cannot be connected to a lambda.
class Relay final : public QObject
{
    Q_OBJECT

signals:
    void fired();
};

struct CameraRig final : QObject {
    explicit CameraRig(const QCameraDevice &device) : camera(device)
    {
        capture.setCamera(&camera);
        capture.setVideoSink(&sink);
    }

    QCamera camera;
    QVideoSink sink;
    // Declared last, so it is destroyed before the camera and the sink it refers to.
    QMediaCaptureSession capture;
};

} // namespace

QtDevice::QtDevice()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &QtDevice::follow);
    // The state may have been set before the connection was made, so it is read once here.
    follow(QGuiApplication::applicationState());
}

void QtDevice::follow(Qt::ApplicationState state)
{
    // Coming to the front for the first time is no resume.
    const Presence now = state == Qt::ApplicationActive ? Presence::Active : Presence::Paused;
    // Starting lasts until the first activation, which emits nothing. Inactive, active, inactive,
    // active thus gives two signals, for the last two changes; a repeated state gives none.
    if (m_presence == Presence::Starting)
        m_presence = now == Presence::Active ? now : m_presence;
    else if (std::exchange(m_presence, now) != now)
        emit pausedOrResumed();
}

bool QtDevice::openLink(const QUrl &url, QString *why)
{
    // Addresses come from servers: none may open or run something on this device's own storage.
    static const QStringList local{"", "file", "content", "qrc"};
    if (url.isValid() && !local.contains(url.scheme()))
        return handOver(url, why);
    if (why)
        *why = "Not an address that may be opened";
    return false;
}

void QtDevice::quit()
{
    QCoreApplication::quit();
}

Subscription QtDevice::pickFromGallery(std::function<void(QString)> done)
{
    const QPointer dialog = makeGalleryDialog(m_window);
    if (!dialog)
        return later([done] { done({}); });

    const auto relay = std::make_shared<Relay>();
    const auto answered = [dialog, done] {
        // Android names the picture by a content address, which QFile reads like a path.
        const QUrl chosen = dialog ? dialog->property("chosen").toUrl() : QUrl();
        done(chosen.isLocalFile() ? chosen.toLocalFile() : chosen.toString(QUrl::FullyEncoded));
    };
    connect(dialog, SIGNAL(done()), relay.get(), SIGNAL(fired()));
    // The relay is also the context of the queued call, so destroying it cancels an answer that is
    // on its way.
    connect(relay.get(), &Relay::fired, relay.get(), answered, Qt::QueuedConnection);
    QMetaObject::invokeMethod(dialog, "open");

    return Subscription([dialog, relay] {
        if (dialog) {
            // Disconnected before closing, so that a done emitted by the closing dialog is not
            // passed on.
            dialog->disconnect(relay.get());
            QMetaObject::invokeMethod(dialog, "close");
            dialog->deleteLater();
        }
    });
}

Subscription QtDevice::watchCamera(std::function<void(QImage)> frame)
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return later([frame] { frame({}); });

    const auto rig = std::make_shared<CameraRig>(device);
    const auto arrived = [frame](const QVideoFrame &video) {
        // A frame that cannot be converted is skipped, because a null image tells the caller that
        // the camera failed.
        if (const QImage image = video.toImage(); !image.isNull())
            frame(image);
    };
    connect(&rig->sink, &QVideoSink::videoFrameChanged, rig.get(), arrived, Qt::QueuedConnection);
    // Only the first error is reported, however many follow.
    connect(
        &rig->camera, &QCamera::errorOccurred, rig.get(), [frame] { frame({}); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    rig->camera.start();
    // The subscription holds the last reference to the rig, so the camera lives exactly as long as
    // it does.
    return Subscription([rig] { rig->camera.stop(); });
}

Subscription QtDevice::later(std::function<void()> call)
{
    const auto receiver = std::make_shared<QObject>();
    QMetaObject::invokeMethod(receiver.get(), std::move(call), Qt::QueuedConnection);
    // The lambda does nothing but keep the receiver alive. Once it is destroyed, Qt drops the call
    // posted to it.
    return Subscription([receiver] {});
}

#include "QtDevice.moc"
