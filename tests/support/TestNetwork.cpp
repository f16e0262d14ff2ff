#include "support/TestNetwork.h"

#include "platform/SocketPacket.h"

QString TestNetwork::Post::field(const QString &key) const
{
    const Fields fields = fromForm(form);
    const auto found = std::ranges::find(fields, key, &Field::key);
    return found == fields.end() ? QString() : found->value.toString();
}

void TestNetwork::answer(const QString &path, const QByteArray &body, Seconds delay)
{
    m_answers.insert(path, {{TransferError::None, body}, delay});
}

void TestNetwork::fail(const QString &path, TransferError error)
{
    m_answers.insert(path, {{error}, 0s});
}

void TestNetwork::queue(const QString &path, const QByteArray &body)
{
    m_queued[path].append(body);
}

void TestNetwork::push(const QString &nsp, const QString &event, const QJsonValue &payload)
{
    m_serverClock.charge([&] { m_server.channel(nsp).broadcast(event, payload); });
}

QList<TestNetwork::Post> TestNetwork::posts(const QString &path) const
{
    QList<Post> found = allPosts;
    found.removeIf([&](const Post &post) { return post.path != path; });
    return found;
}

QList<TestNetwork::Emit> TestNetwork::emits(const QString &event) const
{
    QList<Emit> found = allEmits;
    found.removeIf([&](const Emit &sent) { return sent.event != event; });
    return found;
}

Task<HttpResponse> TestNetwork::respond(HttpRequest request)
{
    const QString path = request.url.path().split('/', Qt::SkipEmptyParts).join('/');
    if (request.method == HttpRequest::Method::Post)
        allPosts.append({path, request.url.host(), request.headers, request.form});
    else
        downloads.append(path);

    if (auto queued = m_queued.find(path); queued != m_queued.end() && !queued->isEmpty()) {
        const QByteArray body = queued->size() > 1 ? queued->takeFirst() : queued->first();
        co_await wait(latency);
        co_return {TransferError::None, body};
    }
    HttpResponse response;
    if (m_answers.contains(path)) {
        const Answer canned = m_answers.value(path);
        co_await wait(latency + canned.delay);
        response = canned.response;
    } else {
        response = co_await MemoryNetwork::respond(request);
    }
    if (transcript && request.method == HttpRequest::Method::Post)
        transcript->replied(path, response.body);
    co_return response;
}

void TestNetwork::frameSent(const QString &frame)
{
    const auto packet = SocketPacket::decode(frame);
    if (packet && packet->type == SocketPacket::Type::Event)
        allEmits.append({packet->nsp, packet->event, packet->data});
    if (packet && packet->type == SocketPacket::Type::Connect && admitsAnyNamespace)
        m_serverClock.charge([&] { m_server.channel(packet->nsp); });
}

void TestNetwork::frameReceived(const QString &frame)
{
    if (transcript)
        transcript->received(frame);
}
