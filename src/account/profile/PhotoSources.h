#pragma once

#include "account/profile/Uploader.h"

namespace account {

// Makes a picture from the gallery the player's own.
class GalleryUpload : public account::Uploader
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, busy)

public:
    using Uploader::Uploader;

    Q_INVOKABLE void openGallery();

private:
    Routine pickAndUpload();
};

// Makes a photo from the camera the player's own. One button starts the camera, and then takes the photo.
class ImageCaptureAndUpload : public account::Uploader
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, label, "Take Photo")
    SHOWN(QImage, previewImage) // the live view, then the photo
    SHOWN(bool, isCapturing)
    SHOWN(QString, problem)

public:
    using Uploader::Uploader;

    Q_INVOKABLE void takePhoto();
    void stopCamera();

private:
    void endWithView() override { stopCamera(); }
    void startCamera();
    void showFrame(const QImage &frame);
    void fail(const QString &why);
    Routine send(QImage frame);

    Subscription m_camera; // the permission request, then the feed
};

} // namespace account
