#pragma once

#include "app/Configuration.h"
#include "app/Session.h"
#include "platform/Fields.h"
#include "platform/Json.h"
#include "platform/Network.h"
#include "platform/Routine.h"

namespace ReplyCode {
enum {
    NoBet = 101,
    Won = 102,
    Lost = 103,
    Ok = 200,
    AlreadySeated = 205,
    NotAtTable = 403,
    Refused = 406,
    SessionEnded = 411
};
}

// Where a form goes. A bare path ("api/User/login") is on the API server with the usual header.
struct Endpoint {
    enum class Server { Api, Socket };
    enum class Key {
        Access,          // "Token": the access token
        AccessLowerCase, // "token": the access token
        Aviator,         // "token": Aviator's own
    };

    Endpoint() = default;
    Endpoint(const char *path) : path(path) {}
    Endpoint(QString path, Server server = Server::Api, Key key = Key::Access)
        : path(std::move(path)), server(server), key(key)
    {}

    QString path;
    Server server = Server::Api;
    Key key = Key::Access;
};

// The record, or why there is none.
template <typename Record>
struct Reply : std::optional<Record> {
    TransferError error = TransferError::None;
};

// A reply of which only the two common members matter.
struct MessageReply {
    int code = 0;
    QString message;

    static MessageReply read(const Json &json) { return {json.integer("code"), json.text("message")}; }
};

// The REST convention: a form POST to one of the two configured servers, answered by a JSON object.
// No time limit, no retry, no queue.
class Api
{
public:
    Api(Network &network, const Configuration &configuration, const Session &session);

    // With `Json` for a record, the reply's tree.
    template <typename Record>
    Pending<Reply<Record>> post(const Endpoint &endpoint, const Fields &fields) const
    {
        return postForm<Record>(endpoint, toForm(fields));
    }

    // For a form so large that it was encoded off the main thread.
    template <typename Record>
    Pending<Reply<Record>> postForm(const Endpoint &endpoint, const QByteArray &form) const
    {
        return Pending<Reply<Record>>([=, this](auto deliver) {
            return send(endpoint, form, [deliver](const Reply<Json> &reply) {
                if constexpr (std::is_same_v<Record, Json>)
                    deliver(reply);
                else
                    deliver({reply ? std::optional(Record::read(*reply)) : std::nullopt, reply.error});
            });
        });
    }

private:
    Subscription send(const Endpoint &endpoint, const QByteArray &form,
                      std::function<void(Reply<Json>)> done) const;

    Network &m_network;
    const Configuration &m_configuration;
    const Session &m_session;
};
