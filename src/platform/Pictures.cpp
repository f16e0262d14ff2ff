/*
 * Fetches pictures by address and hands each result to everybody who waits for it. A call to fetch
 * registers a waiter and ties it to a download, new or shared. The download runs as a coroutine,
 * transfer, which gets the image from load and then serves the waiters. Waiters and downloads of
 * one address live in a shared Address, which leaves the map when a picture arrives or its last
 * download goes.
 */
#include "platform/Pictures.h"

#include "platform/Log.h"
#include "platform/Worker.h"

#include <QCryptographicHash>

namespace {
// Pictures that no screen shows any more are released beyond this.
constexpr qsizetype cacheBytes = qsizetype{32} * 1024 * 1024;
// How long a download that somebody else started is trusted to come before those who joined it start their
// own.
constexpr Seconds sharedPatience = 10s;
} // namespace

Pictures::Pictures(Network &network, Clock &clock) : Scope(clock), m_network(network), m_decoded(cacheBytes)
{}

Subscription Pictures::fetch(const QUrl &url, std::function<void(QImage)> done)
{
    // The refusal goes through the clock, so that the callback does not run before the caller has
    // its subscription.
    if (url.scheme() != "http" && url.scheme() != "https")
        return clock().after(0s, [done = std::move(done)] { done({}); });

    auto &address = m_addresses[url];
    if (!address)
        address = std::make_shared<Address>();
    const auto newest = address->downloads.rbegin();
    // Only the newest download can be joined, and only while younger than the limit: a request 9 s
    // after its start joins, one at 10 s starts another.
    const bool joins =
        newest != address->downloads.rend() && clock().now() - newest->second.started < sharedPatience;
    const quint64 download = joins ? newest->first : start(url, *address);
    const quint64 id = m_nextId++;
    address->waiters.emplace(id, Waiter{std::move(done), download, !joins});

    // The address may be finished, and a new one in the map under the same URL, when the
    // subscription ends. The weak pointer then finds nothing to leave.
    return Subscription([this, url, id, weak = std::weak_ptr(address)] {
        if (const auto address = weak.lock())
            leave(url, *address, id);
    });
}

Pending<QImage> Pictures::download(const QUrl &url)
{
    return Pending<QImage>([this, url](auto deliver) { return fetch(url, deliver); });
}

quint64 Pictures::start(const QUrl &url, Address &address)
{
    // Ids only grow, so the last download in the map is always the newest, which fetch relies on.
    const quint64 id = m_nextId++;
    Download &download = address.downloads[id];
    download.started = clock().now();
    download.patience = clock().after(sharedPatience, [this, url, id] { moveOn(url, id); });
    download.transfer = transfer(url, id);
    return id;
}

// Those who joined a download that has not come in time start one of their own, together.
void Pictures::moveOn(const QUrl &url, quint64 download)
{
    Address &address = *m_addresses.at(url);
    std::vector<Waiter *> joined;
    for (auto &[id, waiter] : address.waiters) {
        if (waiter.download == download && !waiter.ownsDownload)
            joined.push_back(&waiter);
    }
    if (joined.empty())
        return;
    // One new download takes over all of them. As its owners they are not moved again when its own
    // patience runs out. The collected pointers stay valid, because start adds no waiter and map
    // nodes do not move.
    const quint64 own = start(url, address);
    for (Waiter *waiter : joined) {
        waiter->download = own;
        waiter->ownsDownload = true;
    }
}

void Pictures::leave(const QUrl &url, Address &address, quint64 waiter)
{
    const auto gone = address.waiters.find(waiter);
    // A waiter that has been served is no longer in the map.
    if (gone == address.waiters.end())
        return;
    const quint64 download = gone->second.download;
    address.waiters.erase(gone);
    // When the last waiter of a download leaves, erasing the download stops its transfer.
    if (std::ranges::none_of(address.waiters,
                             [&](const auto &other) { return other.second.download == download; }))
        address.downloads.erase(download);
    forgetIfIdle(url, address);
}

void Pictures::forgetIfIdle(const QUrl &url, const Address &address)
{
    // The pointer is compared because a callback may have asked again and put a newer Address
    // under this URL, which must stay.
    if (const auto known = m_addresses.find(url);
        address.downloads.empty() && known != m_addresses.end() && known->second.get() == &address)
        m_addresses.erase(known);
}

// Everybody who waits, or only those who wait for one download.
void Pictures::serve(Address &address, const QImage &image, std::optional<quint64> download)
{
    const auto served = [&](const auto &waiter) { return !download || waiter.second.download == *download; };
    // A waiter may cancel another one, or ask for the same picture again.
    for (auto next = std::ranges::find_if(address.waiters, served); next != address.waiters.end();
         next = std::ranges::find_if(address.waiters, served))
        address.waiters.extract(next).mapped().done(image);
}

Routine Pictures::transfer(QUrl url, quint64 download)
{
    const QImage image = co_await load(url);
    // This copy keeps the address alive after its entry is erased from the map.
    const std::shared_ptr<Address> address = m_addresses.at(url);
    if (image.isNull()) {
        // Those who wait for another download of it still may get the picture.
        Log::check("No picture at " + url.path());
        address->downloads.erase(download);
        serve(*address, image, download);
        forgetIfIdle(url, *address);
    } else {
        // The entry goes first, so a waiter that asks again from its callback gets a fresh Address
        // and is not served in this loop. Clearing the downloads stops the slower ones.
        m_addresses.erase(url);
        address->downloads.clear();
        serve(*address, image, std::nullopt);
    }
}

Task<QImage> Pictures::load(QUrl url)
{
    const HttpResponse response = co_await Pending<HttpResponse>(
        [this, url](auto deliver) { return m_network.send({.url = url}, deliver); });
    if (response.error != TransferError::None)
        co_return {};
    QByteArray digest = QCryptographicHash::hash(response.body, QCryptographicHash::Sha256);
    // The bytes are downloaded every time; the cache only saves decoding them again.
    if (const Decoded *known = m_decoded.object(url); known && known->digest == digest)
        co_return known->image;

    const QImage image = co_await offThread([bytes = response.body] { return QImage::fromData(bytes); });
    // The cache owns the entry and may drop it at once if it is too large, so the result is
    // returned from the separate image.
    if (!image.isNull())
        m_decoded.insert(url, new Decoded{std::move(digest), image}, image.sizeInBytes());
    co_return image;
}
