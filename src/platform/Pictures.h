#pragma once

#include "platform/Network.h"
#include "platform/Scope.h"

#include <QCache>
#include <QImage>

// Downloads pictures. An address has one request in flight however many ask for it, and is decoded, off the
// main thread, only when its bytes have changed.
class Pictures : public Scope
{
public:
    Pictures(Network &network, Clock &clock);

    // A null image if the download fails or is no picture. Only http and https addresses are fetched.
    Subscription fetch(const QUrl &url, std::function<void(QImage)> done);
    Pending<QImage> download(const QUrl &url);

private:
    struct Decoded {
        QByteArray digest; // of the bytes it was decoded from, which need not be kept
        QImage image;
    };

    struct Transfer {
        Routine routine;
        std::map<quint64, std::function<void(QImage)>> waiters;
    };

    Routine transfer(QUrl url);
    Task<QImage> load(QUrl url);

    Network &m_network;
    std::map<QUrl, std::shared_ptr<Transfer>> m_transfers;
    QCache<QUrl, Decoded> m_decoded;
    quint64 m_nextWaiter = 0;
};
