#pragma once

#include "platform/Subscription.h"

#include <QMap>
#include <QUrl>

#include <memory>

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    QUrl url;
    QMap<QByteArray, QByteArray> headers;
    QByteArray form; // the body of a POST, application/x-www-form-urlencoded
};

// Why a transfer brought nothing to read: no answer, an HTTP error status, or a body that makes no sense.
enum class TransferError { None, Connection, Protocol, DataProcessing };

// The kind of failure, for the debug log.
inline QString describe(TransferError error)
{
    if (error == TransferError::Connection)
        return "Connection error";
    return error == TransferError::Protocol ? "Protocol error" : "Data processing error";
}

struct HttpResponse {
    TransferError error = TransferError::None;
    QByteArray body;
};

// One WebSocket. Destroying it sends what is still queued, closes it and silences its events;
// that is allowed from inside one of them.
class Link
{
public:
    struct Events {
        std::function<void(const QString &text)> received;
        std::function<void()> closed; // also when it could not be opened
    };

    virtual ~Link() = default;
    virtual void send(const QString &text) = 0;
};

// Everything that leaves the device goes through here. Nothing is ever called back from inside these calls.
class Network
{
public:
    virtual ~Network() = default;

    virtual Subscription send(const HttpRequest &request, std::function<void(HttpResponse)> done) = 0;
    virtual std::unique_ptr<Link> open(const QUrl &url, Link::Events events) = 0;
};
