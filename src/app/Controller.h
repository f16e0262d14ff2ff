#pragma once

#include "app/Api.h"
#include "app/ProfileReply.h"
#include "app/Services.h"
#include "platform/ListModel.h"
#include "platform/Scope.h"
#include "platform/Shown.h"
#include "platform/Socket.h"

#include <QtQml/qqmlregistration.h>

// Lets a view declare `required property MyController controller`.
#define QML_CONTROLLER                                                                                       \
    QML_ELEMENT                                                                                              \
    QML_UNCREATABLE("The router makes controllers")

// The logic of a screen, or of a part of one. Its routines, requests and sockets end with it.
// A part is a member that takes its owner in place of the services.
class Controller : public QObject, public Scope
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Controller(const Services &services);
    explicit Controller(Controller *owner);

    // Ends its routines and those of its parts while their members still stand.
    void shutDown();
    // Its panel has closed, while the scene goes on: only its kept routines, and those of its parts, run on.
    // True if some still do; it then signals `idle` when they have ended.
    bool closeView();
    bool isIdle() const;

    // Closes the panel that it runs; in a scene, goes to the lobby.
    Q_INVOKABLE virtual void leave();

signals:
    void idle();

protected:
    const Services &services() const { return m_services; }
    const Configuration &configuration() const { return m_services.configuration; }
    Session &session() const { return m_services.session; }
    Random &random() const { return m_services.random; }
    Router &router() const { return m_services.router; }
    NewAudioManager &audio() const { return m_services.audio; }
    Device &device() const { return m_services.device; }

    void toast(const QString &text, Seconds duration = 3s) const;
    // The panel that it runs has closed, and what it still does is for the screen beneath.
    bool isViewClosed() const;
    // Ends what it has under way apart from routines, such as a camera, when its panel closes.
    virtual void endWithView() {}

    // `user_id` and `token`, in that order.
    Fields identity() const;
    // For the requests that are not sent without an access token: false, with a line in the log, if there is
    // none.
    bool hasAccessToken(const QString &path) const;

    template <typename Record>
    Pending<Reply<Record>> post(const Endpoint &endpoint, const Fields &fields) const
    {
        return m_services.api.post<Record>(endpoint, fields);
    }

    // The profile fetch with which games refresh the wallet.
    Pending<Reply<newLogInOutputs>> fetchProfile() const;

    // A closed socket for the socket server: `Socket m_socket = makeSocket();`
    Socket makeSocket() const;

private:
    void routinesEnded() override;

    const Services &m_services;
    bool m_viewClosed = false;
};
