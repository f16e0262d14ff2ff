#include "platform/Pictures.h"

#include "platform/Log.h"
#include "platform/Worker.h"

#include <QCryptographicHash>

namespace {
// Pictures that no screen shows any more are released beyond this.
constexpr qsizetype cacheBytes = qsizetype{32} * 1024 * 1024;
} // namespace

Pictures::Pictures(Network &network, Clock &clock) : Scope(clock), m_network(network), m_decoded(cacheBytes)
{}

Subscription Pictures::fetch(const QUrl &url, std::function<void(QImage)> done)
{
    if (url.scheme() != "http" && url.scheme() != "https")
        return clock().after(0s, [done = std::move(done)] { done({}); });

    auto &running = m_transfers[url];
    if (!running) {
        running = std::make_shared<Transfer>();
        running->routine = transfer(url);
    }
    const quint64 id = m_nextWaiter++;
    running->waiters.emplace(id, std::move(done));

    return Subscription([this, url, id, weak = std::weak_ptr(running)] {
        const auto wanted = weak.lock();
        if (wanted && wanted->waiters.erase(id) > 0 && wanted->waiters.empty() &&
            wanted->routine.isRunning()) {
            wanted->routine.stop();
            m_transfers.erase(url);
        }
    });
}

Pending<QImage> Pictures::download(const QUrl &url)
{
    return Pending<QImage>([this, url](auto deliver) { return fetch(url, deliver); });
}

Routine Pictures::transfer(QUrl url)
{
    const QImage image = co_await load(url);
    if (image.isNull())
        Log::check("No picture at " + url.path());

    // A waiter may cancel another one, or ask for the same picture again.
    const auto ended = m_transfers.extract(url).mapped();
    ended->routine = {};
    while (!ended->waiters.empty())
        ended->waiters.extract(ended->waiters.begin()).mapped()(image);
}

Task<QImage> Pictures::load(QUrl url)
{
    const HttpResponse response = co_await Pending<HttpResponse>(
        [this, url](auto deliver) { return m_network.send({.url = url}, deliver); });
    if (response.error != TransferError::None)
        co_return {};
    QByteArray digest = QCryptographicHash::hash(response.body, QCryptographicHash::Sha256);
    if (const Decoded *known = m_decoded.object(url); known && known->digest == digest)
        co_return known->image;

    const QImage image = co_await offThread([bytes = response.body] { return QImage::fromData(bytes); });
    if (!image.isNull())
        m_decoded.insert(url, new Decoded{std::move(digest), image}, image.sizeInBytes());
    co_return image;
}
