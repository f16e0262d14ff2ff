#pragma once

#include "account/profile/Photo.h"
#include "app/Controller.h"

namespace account {

// The base of the parts that pick or send pictures.
class Uploader : public Controller
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Uploader(Controller *owner) : Controller(owner) {}

signals:
    // The server has taken this as the player's picture.
    void pictureAccepted(const QImage &preview);

protected:
    // Empty if the player chose nothing.
    Task<QString> chooseFile();
    // Empty, after telling the player, if the file is no picture.
    Task<Photo> readPhoto(QString path);

    // A post whose form, which may run to many megabytes, is encoded off the main thread.
    Task<Reply<MessageReply>> upload(Endpoint endpoint, Fields fields);
    // Uploads, tells the player of a refusal, and reads the profile again. True if the server accepted.
    Task<bool> uploadAndRefresh(Endpoint endpoint, Fields fields);
    Task<bool> uploadProfilePicture(Photo photo);
    Routine refreshSession();

private:
    Subscription m_storagePermission;
};

} // namespace account
