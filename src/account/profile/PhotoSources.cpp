#include "account/profile/PhotoSources.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Worker.h"

namespace account {

void GalleryUpload::openGallery()
{
    if (!*m_busy)
        pickAndUpload().keep();
}

Routine GalleryUpload::pickAndUpload()
{
    const QString path = co_await chooseFile();
    if (path.isEmpty())
        co_return;
    m_busy = true;
    if (const Photo photo = co_await readPhoto(path); !photo.isEmpty())
        co_await uploadProfilePicture(photo);
    m_busy = false;
}

void ImageCaptureAndUpload::takePhoto()
{
    if (!*m_isCapturing)
        return startCamera();
    send(*m_previewImage).keep();
    stopCamera();
}

void ImageCaptureAndUpload::stopCamera()
{
    m_camera.cancel();
    m_isCapturing = false;
    m_label = "Take Photo";
    m_problem = QString();
}

void ImageCaptureAndUpload::startCamera()
{
    m_label = "Stop Photo";
    m_problem = QString();
    m_camera = device().requestPermission(Device::Permission::Camera, [this](Device::Consent consent) {
        if (consent == Device::Consent::Granted)
            m_camera = device().watchCamera([this](const QImage &frame) { showFrame(frame); });
        else
            fail("Camera permission denied.");
    });
}

void ImageCaptureAndUpload::showFrame(const QImage &frame)
{
    if (frame.isNull())
        return fail("No camera found on the device.");
    m_previewImage = frame;
    m_isCapturing = true;
}

void ImageCaptureAndUpload::fail(const QString &why)
{
    Log::check(why);
    m_problem = why;
    m_isCapturing = false;
    m_camera.cancel();
}

Routine ImageCaptureAndUpload::send(QImage frame)
{
    const Photo photo = co_await offThread([frame] { return Photo::of(frame); });
    co_await uploadProfilePicture(photo);
}

} // namespace account
