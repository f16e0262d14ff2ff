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
    bool isServers = false;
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
        isServers = true;
    }
    const auto [stateAt, table] =
        isServers && lateness && lateness->lags() ? lag(post, response) : std::pair(askedAt, QString());
    if (lateness) {
        Seconds hold = lateness->replyHold();
        if (!table.isEmpty()) {
            Seconds &last = m_polls[table].lastArrival;
            hold = std::max(hold, last + latency - clock().now());
            last = clock().now() + hold;
        }
        co_await wait(hold);
    }
    if (request.method == HttpRequest::Method::Post) {
        if (transcript && !isQueued)
            transcript->replied(path, response.body);
        if (watcher)
            watcher->replied(post, response, stateAt);
    }
    co_return response;
}

// A busy server may answer from a copy of the table that is a few seconds behind. Its polls still come back
// in the order that they were asked in, so that the client cannot tell such a reply by its order.
std::pair<Seconds, QString> TestNetwork::lag(const Post &post, HttpResponse &response)
{
    const auto reply = Json::parse(response.body);
    if (response.error != TransferError::None || !reply || !reply->has("table_users"))
        return {clock().now(), {}};
    Fields form = fromForm(post.form);
    form.removeIf([](const Field &field) { return field.key == "game_id" || field.key == "token"; });
    const QString table = post.path + '?' + toForm(form);
    Polls &polls = m_polls[table];

    const Seconds now = clock().now();
    polls.told.append({now, response.body});
    // The state as it stood then is the newest told by then; the oldest kept stood from before.
    const Seconds then = now - lateness->lag();
    const auto stood = std::ranges::find_if(polls.told, [&](const Told &told) { return told.at > then; });
    const Told &told = stood == polls.told.begin() ? *stood : *std::prev(stood);
    // A table polls on the server's word, so that a server which has told it an old state tells it to poll
    // again once it has caught up.
    if (told.body != response.body)
        m_catchingUp = after(lateness->longestLag(), [this] {
            for (auto trigger = m_triggers.begin(); trigger != m_triggers.end(); ++trigger)
                push(trigger.key(), "trigger", trigger.value());
        });
    response.body = told.body;
    const Seconds stateAt = told.at;
    while (polls.told.size() > 1 && polls.told[1].at <= now - lateness->longestLag())
        polls.told.removeFirst();
    return {stateAt, table};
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
    if (isEvent && packet->event == "trigger")
        m_triggers.insert(packet->nsp, packet->payload());
    const Seconds now = clock().now();
    m_lastArrival = std::max(m_lastArrival, now + latency + (isEvent ? lateness->eventHold() : 0s));
    QList<Seconds> times{m_lastArrival - now};
    // A lagging server counts a live round down on another loop than the one that sends its statuses.
    if (isEvent && packet->event == packet->nsp.mid(1) + "_status")
        m_liveRounds.insert(packet->nsp);
    if (isEvent && m_liveRounds.contains(packet->nsp) && packet->event.endsWith("_timer")) {
        m_lastTick = std::max(m_lastTick, m_lastArrival + (lateness->tickLags() ? lateness->tickLag() : 0s));
        times.first() = m_lastTick - now;
    }
    if (isEvent && lateness->repeats())
        times.append(times.first() + lateness->repeatGap());
    return times;
}
