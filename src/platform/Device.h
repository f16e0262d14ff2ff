#pragma once

#include "platform/Clock.h"

#include <QImage>
#include <QObject>
#include <QUrl>

// What only the phone, or the desktop standing in for it, can do. Callbacks always come later.
class Device : public QObject
{
    Q_OBJECT

public:
    enum class Orientation { Landscape, Portrait };
    enum class Permission { Camera, Storage };
    // A refusal that the player may take back when asked again, or one for good.
    enum class Consent { Granted, MayAskAgain, Refused };

    virtual void showToast(const QString &text, Seconds duration) = 0;
    virtual void vibrate(Seconds duration) = 0;
    virtual void share(const QString &text) = 0;
    // Hands the address to the browser or to the app that claims it. False if nothing took it, with the
    // system's reason in `why` where it gave one.
    virtual bool openLink(const QUrl &url, QString *why = nullptr) = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void keepAwake() = 0;
    virtual void quit() = 0;

    virtual Subscription requestPermission(Permission permission, std::function<void(Consent)> done) = 0;
    // The chosen file, or an empty path if the player chose none.
    virtual Subscription pickFromGallery(std::function<void(QString path)> done) = 0;
    // Camera frames for as long as the subscription lives; one null image if there is no camera or it fails.
    virtual Subscription watchCamera(std::function<void(QImage frame)> frame) = 0;

signals:
    void pausedOrResumed();
    // From a device without toasts of its own: the app shows the text in its window.
    void toastWanted(const QString &text, Seconds duration);
};
