/*
 * Checks QtNetwork against small local servers that give a fixed answer and hang up. Tests compare
 * what the caller is told with the requests that a server really received, which shows repeats and
 * redirects that the response alone would hide.
 */
#include "platform/QtNetwork.h"
#include "Doubles.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr auto Post = HttpRequest::Method::Post;

// Gives every request the same bytes and hangs up.
struct CannedServer : QTcpServer {
    // Peeks until the request is complete and only then reads it, as it may arrive in pieces. A
    // GET is complete at its blank line, a POST when its body finishes with "end"; a form without
    // that ending would never be answered.
    explicit CannedServer(const QByteArray &answer)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [=, this] {
            QTcpSocket *peer = nextPendingConnection();
            connect(peer, &QTcpSocket::readyRead, [=, this] {
                const QByteArray request = peer->peek(peer->bytesAvailable());
                if (!request.endsWith(request.startsWith("POST") ? "end" : "\r\n\r\n"))
                    return;
                requests.append(peer->readAll());
                peer->write(answer);
                peer->disconnectFromHost();
            });
        });
    }

    QUrl url() const { return QString("http://127.0.0.1:%1/api/bet").arg(serverPort()); }

    QByteArrayList requests;
};

const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

HttpRequest bet(const QUrl &url, const QByteArray &form = "amount=10&end")
{
    return {Post, url, {{"Token", "secret"}}, form};
}

} // namespace

// The form must arrive byte for byte: its %2B may not be encoded again. Header names are compared
// in lower case because HTTP ignores their case.
TEST(QtNetwork, PostsAFormWithItsHeaders)
{
    CannedServer server(ok);
    QtNetwork network;
    const QByteArray form = "picture=" + QByteArray(500'000, 'A') + "%2B&end";
    EXPECT_EQ(transfer(network, bet(server.url(), form)).body, "ok");

    const QByteArray request = server.requests.value(0);
    EXPECT_TRUE(request.startsWith("POST /api/bet HTTP/1.1\r\n"));
    EXPECT_TRUE(request.toLower().contains("\r\ntoken: secret\r\n"));
    EXPECT_TRUE(request.toLower().contains("\r\ncontent-type: application/x-www-form-urlencoded\r\n"));
    EXPECT_TRUE(request.endsWith("\r\n\r\n" + form));
}

TEST(QtNetwork, AFailedPostIsReportedAndNeverSentAgain)
{
    // A hang-up without a word, a body of 1 byte where 99 were promised, a server error, and a
    // 307, which asks for the same POST elsewhere. A bet sent twice would count twice, so each
    // server must have seen exactly one request.
    const std::pair<QByteArray, TransferError> cases[] = {
        {"", TransferError::Connection},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{", TransferError::Connection},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\n{}", TransferError::Protocol},
        {"HTTP/1.1 307 Again\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n", TransferError::Protocol},
    };
    for (const auto &[answer, error] : cases) {
        CannedServer server(answer);
        QtNetwork network;
        EXPECT_EQ(transfer(network, bet(server.url())).error, error) << answer.data();
        EXPECT_EQ(server.requests.size(), 1) << answer.data();
    }
}

TEST(QtNetwork, OnlyARequestWithoutHeadersFollowsARedirectToAnotherOrigin)
{
    CannedServer elsewhere(ok);
    CannedServer server(
        "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + elsewhere.url().toEncoded() + "\r\n\r\n");
    QtNetwork network;
    // Following the redirect would carry the token to another origin. Both requests with headers
    // must fail and leave the second server untouched; the bare GET may go on and gets its "ok".
    EXPECT_NE(transfer(network, bet(server.url())).error, TransferError::None);
    EXPECT_NE(transfer(network, {.url = server.url(), .headers = {{"Token", "secret"}}}).error,
              TransferError::None);
    EXPECT_TRUE(elsewhere.requests.isEmpty());
    EXPECT_EQ(transfer(network, {.url = server.url()}).body, "ok");
}

TEST(QtNetwork, LocalAndDeadAddressesFail)
{
    QtNetwork network;
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more.
    const QUrl dead = CannedServer(ok).url();
    for (QUrl url : {QUrl("file:///etc/passwd"), QUrl("data:,text"), QUrl(), dead}) {
        EXPECT_EQ(transfer(network, {.url = url}).error, TransferError::Connection);

        // Turns the dead http address into ws and leaves the other schemes alone.
        url.setScheme(url.scheme().replace("http", "ws"));
        int closings = 0;
        const auto link = network.open(url, {.closed = [&] { ++closings; }});
        // As with send(), a failure is reported later from the event loop and never from inside
        // open().
        EXPECT_EQ(closings, 0);
        EXPECT_TRUE(eventually([&] { return closings == 1; }));
    }
}

TEST(QtNetwork, ADroppedSubscriptionIsNeverCalledAndMayBeDroppedInItsCallback)
{
    CannedServer server(ok);
    QtNetwork network;
    // The event loop runs further down while the last request is awaited, which gives a wrongly
    // kept callback its chance to fail the test.
    network.send(bet(server.url()), [](auto) { ADD_FAILURE(); }).cancel();
    network.send({}, [](auto) { ADD_FAILURE(); }).cancel();

    QByteArray body;
    Subscription sent;
    sent = network.send(bet(server.url()), [&](const HttpResponse &response) {
        // The response must stay readable after the callback has cancelled its own subscription.
        sent.cancel();
        body = response.body;
    });
    EXPECT_TRUE(eventually([&] { return body == "ok"; }));
}
