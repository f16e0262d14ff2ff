#pragma once

#include "account/profile/Uploader.h"

namespace account {

// A dialog with the server's stock avatars, of which one can be chosen.
class AvatarGrid : public account::Uploader
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, shown)
    SHOWN(QList<QUrl>, addresses)
    SHOWN(int, chosen, -1)

public:
    using Uploader::Uploader;

    Q_INVOKABLE virtual void open();
    Q_INVOKABLE void close() { m_shown = false; }
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void confirm();

protected:
    virtual Routine send(QString name) = 0;

    Routine m_preselection;

private:
    QStringList m_names;
};

// The profile panel's grid: sends the avatar's name.
class SelectAvatar final : public account::AvatarGrid
{
public:
    using AvatarGrid::AvatarGrid;

    void open() override;

private:
    Routine send(QString name) override;
};

// The home page's chooser: keeps the avatar's picture on the device and uploads it.
class AvatarSelect final : public account::AvatarGrid
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QImage, picture)

public:
    using AvatarGrid::AvatarGrid;

    void open() override;

private:
    Routine send(QString name) override;
};

} // namespace account
