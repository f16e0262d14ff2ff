#pragma once

#include "platform/Network.h"
#include "platform/Scope.h"

#include <QCache>
#include <QImage>

// Downloads pictures. Those who ask for an address while a download of it is young share that download; one
// that has gone unanswered for a while holds back nobody who asks later, nor those who joined it, who start
// another. The first picture to come serves everybody who waits for that address. A picture is decoded, off
// the main thread, only when its bytes have changed.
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

    struct Download {
        Download() = default;
        Q_DISABLE_COPY_MOVE(Download)
        ~Download() { transfer.stop(); }

        Routine transfer;
        Seconds started{};
        Subscription patience; // of those who joined it
    };

    struct Waiter {
        std::function<void(QImage)> done;
        quint64 download = 0;
        bool ownsDownload = false; // started it, and waits for it however long it takes
    };

    // What is under way for one address.
    struct Address {
        std::map<quint64, Download> downloads; // the newest last
        std::map<quint64, Waiter> waiters;     // in the order they asked
    };

    quint64 start(const QUrl &url, Address &address);
    void moveOn(const QUrl &url, quint64 download);
    void leave(const QUrl &url, Address &address, quint64 waiter);
    void forgetIfIdle(const QUrl &url, const Address &address);
    static void serve(Address &address, const QImage &image, std::optional<quint64> download);
    Routine transfer(QUrl url, quint64 download);
    Task<QImage> load(QUrl url);

    Network &m_network;
    std::map<QUrl, std::shared_ptr<Address>> m_addresses;
    QCache<QUrl, Decoded> m_decoded;
    quint64 m_nextId = 0;
};
