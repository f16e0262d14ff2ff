#include "support/TestNetwork.h"

#include "platform/SocketPacket.h"
#include "support/Watcher.h"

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
    const Post post{path, request.url.host(), request.headers, request.form};
    const Seconds askedAt = clock().now();
    if (request.method == HttpRequest::Method::Post)
        allPosts.append(post);
    else
        downloads.append(path);
    if (watcher && request.method == HttpRequest::Method::Post)
        watcher->posted(post);

    HttpResponse response;
    bool isQueued = false;
    if (auto queued = m_queued.find(path); queued != m_queued.end() && !queued->isEmpty()) {
        response.body = queued->size() > 1 ? queued->takeFirst() : queued->first();
        isQueued = true;
        co_await wait(latency);
    } else if (m_answers.contains(path)) {
        const Answer canned = m_answers.value(path);
        co_await wait(latency + canned.delay);
        response = canned.response;
    } else {
        response = co_await MemoryNetwork::respond(request);
    }
    if (lateness)
        co_await wait(lateness->replyHold());
    if (request.method == HttpRequest::Method::Post) {
        if (transcript && !isQueued)
            transcript->replied(path, response.body);
        if (watcher)
            watcher->replied(post, response, askedAt);
    }
    co_return response;
}

void TestNetwork::frameSent(const QString &frame)
{
    const auto packet = SocketPacket::decode(frame);
    if (packet && packet->type == SocketPacket::Type::Event) {
        allEmits.append({packet->nsp, packet->event, packet->data});
        if (watcher)
            watcher->emitted(allEmits.last());
    }
    if (packet && packet->type == SocketPacket::Type::Connect && admitsAnyNamespace)
        m_serverClock.charge([&] { m_server.channel(packet->nsp); });
}

void TestNetwork::frameReceived(const QString &frame)
{
    if (transcript)
        transcript->received(frame);
    if (const auto packet = watcher ? SocketPacket::decode(frame) : std::nullopt)
        watcher->received(*packet);
}

// A link keeps its frames in order, however long each is held; only a repeat comes when it will.
QList<Seconds> TestNetwork::arrivals(const QString &frame)
{
    if (!lateness)
        return {latency};
    const auto packet = SocketPacket::decode(frame);
    const bool isEvent = packet && packet->type == SocketPacket::Type::Event;
    const Seconds now = clock().now();
    m_lastArrival = std::max(m_lastArrival, now + latency + (isEvent ? lateness->eventHold() : 0s));
    QList<Seconds> times{m_lastArrival - now};
    if (isEvent && lateness->repeats())
        times.append(times.first() + lateness->repeatGap());
    return times;
}
