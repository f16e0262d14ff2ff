/*
 * Carries HTTP requests and WebSockets over Qt's network classes. A request passes through start,
 * which sets its redirect and connection rules, and its reply through read, which sorts the
 * outcome into a body or a kind of error. Callbacks are queued to a receiver that belongs to the
 * caller's subscription or link, so destroying that silences them. Replies and sockets belong to
 * longer-lived objects and are deleted through the event loop.
 */
#include "platform/QtNetwork.h"

#include "platform/Log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

using namespace std::chrono_literals;

namespace {

// How long a closing socket may wait for the other side before it is deleted anyway.
constexpr std::chrono::milliseconds closingTimeOut = 3s;
// Shorter than servers keep an idle connection, so that a POST does not meet one that is just being closed.
constexpr std::chrono::seconds idleConnectionLife = 4s;

// When a connection drops before the reply, Qt rewinds the body and sends the request again, which could
// place a bet twice. This body cannot be rewound, so the transfer fails instead.
class OneShotBody final : public QIODevice
{
public:
    explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return m_bytes.size(); }
    // Succeeds only while nothing has been read. After the first byte Qt cannot start the body
    // over.
    bool reset() override { return pos() == 0 && size() > 0; }

private:
    qint64 readData(char *data, qint64 most) override
    {
        // With 100 bytes, 60 of them read and 64 wanted, this gives the last 40; at the end it
        // gives 0.
        const qint64 count = std::min(most, size() - pos());
        std::copy_n(m_bytes.constData() + pos(), count, data);
        return count;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

    const QByteArray m_bytes;
};

QNetworkReply *start(QNetworkAccessManager &manager, const HttpRequest &request)
{
    // No transfer time-out: a reply that comes is handled however late, and leaving a screen ends its
    // requests.
    QNetworkRequest wire(request.url);
    wire.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                      int(idleConnectionLife.count()));
    for (const auto &[name, value] : request.headers.asKeyValueRange())
        wire.setRawHeader(name, value);

    if (request.method == HttpRequest::Method::Get) {
        // Without headers, redirects are followed except from https to http. With headers, which
        // could identify the user, they must stay on the same origin.
        wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          request.headers.isEmpty() ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                    : QNetworkRequest::SameOriginRedirectPolicy);
        return manager.get(wire);
    }

    // A redirected POST is not sent on; its 3xx status reaches the caller as a protocol error.
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    wire.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    auto *body = new OneShotBody(request.form);
    QNetworkReply *reply = manager.post(wire, body);
    // The manager does not take ownership of the body, which must last as long as the transfer, so
    // the reply owns it.
    body->setParent(reply);
    return reply;
}

HttpResponse read(QNetworkReply &reply)
{
    // The status is 0 if no answer came. So 0 with an error gives Connection, 302 or 500 gives
    // Protocol, and a 200 that breaks off midway gives Connection.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 300 && reply.error() == QNetworkReply::NoError)
        return {.body = reply.readAll()};
    Log::check(
        QString("%1 failed with status %2, error %3").arg(reply.url().path()).arg(status).arg(reply.error()));
    return {.error = status >= 300 ? TransferError::Protocol : TransferError::Connection};
}

// Events are queued, so that none comes from inside a call and none runs inside QWebSocket's own code.
class WebSocketLink final : public QObject, public Link
{
public:
    // The socket belongs to the owner and not to this link, so that it can finish closing after
    // the link is gone.
    WebSocketLink(const QUrl &url, Events events, QObject &owner)
        : m_events(std::move(events)),
          m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &owner))
    {
        const auto received = [this](const QString &text) {
            // The handler is copied because it may destroy this link, and m_events with it, while
            // it runs.
            if (const auto call = m_events.received)
                call(text);
        };
        const auto closed = [this] {
            // Emptying the events first means closed is reported once, though an error and a
            // disconnection can both lead here, and that no text is delivered afterwards.
            if (const auto call = std::exchange(m_events, {}).closed)
                call();
        };
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        const auto failed = &QWebSocket::errorOccurred;
#else
        const auto failed = qOverload<QAbstractSocket::SocketError>(&QWebSocket::error);
#endif
        connect(m_socket, &QWebSocket::textMessageReceived, this, received, Qt::QueuedConnection);
        connect(m_socket, &QWebSocket::disconnected, this, closed, Qt::QueuedConnection);
        connect(m_socket, failed, this, closed, Qt::QueuedConnection);

        // Any other scheme is reported as closed from the event loop, and not at all if the link
        // is destroyed before that.
        if (url.scheme() == "ws" || url.scheme() == "wss")
            m_socket->open(url);
        else
            QTimer::singleShot(0, this, closed);
    }

    ~WebSocketLink() override
    {
        // The owner may have deleted the socket already.
        if (!m_socket)
            return;
        // Must come before closing, or the link would hear of its own end.
        m_socket->disconnect(this);
        if (m_socket->state() == QAbstractSocket::ConnectedState) {
            // Whichever comes first deletes the socket, the finished closing handshake or the
            // time-out. A socket that is not connected has nothing to finish and is aborted.
            connect(m_socket, &QWebSocket::disconnected, m_socket, &QObject::deleteLater);
            QTimer::singleShot(closingTimeOut, m_socket.data(), &QObject::deleteLater);
            m_socket->close();
        } else {
            m_socket->abort();
            m_socket->deleteLater();
        }
    }

    void send(const QString &text) override
    {
        if (m_socket)
            m_socket->sendTextMessage(text);
    }

private:
    Events m_events;
    QPointer<QWebSocket> m_socket;
};

} // namespace

Subscription QtNetwork::send(const HttpRequest &request, std::function<void(HttpResponse)> done)
{
    // Holds the callback: the subscription deletes it, and with it whatever has not been delivered yet.
    const QPointer receiver = new QObject(&m_owner);
    QPointer<QNetworkReply> reply;

    if (request.url.scheme() == "http" || request.url.scheme() == "https") {
        reply = start(manager(), request);
        const auto finished = [reply, done] {
            // Scheduled before the callback, which may drop the subscription; the reply itself
            // stays readable until control returns to the event loop.
            reply->deleteLater();
            done(read(*reply));
        };
        QObject::connect(reply, &QNetworkReply::finished, receiver, finished, Qt::QueuedConnection);
    } else {
        const auto refused = [done] { done({.error = TransferError::Connection}); };
        QMetaObject::invokeMethod(receiver, refused, Qt::QueuedConnection);
    }

    return Subscription([receiver, reply] {
        // The receiver goes first, because abort makes the reply emit finished, which would
        // otherwise be delivered as a failure.
        delete receiver;
        if (reply) {
            reply->abort();
            reply->deleteLater();
        }
    });
}

std::unique_ptr<Link> QtNetwork::open(const QUrl &url, Link::Events events)
{
    return std::make_unique<WebSocketLink>(url, std::move(events), m_owner);
}

QNetworkAccessManager &QtNetwork::manager()
{
    // Made on first use and then shared by all requests, so that connections can be reused;
    // m_owner deletes it.
    if (!m_manager)
        m_manager = new QNetworkAccessManager(&m_owner);
    return *m_manager;
}
