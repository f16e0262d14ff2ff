#pragma once

#include "platform/Network.h"

#include <QObject>

class QNetworkAccessManager;

// The real network. Certificates are verified, only http(s) and ws(s) addresses are opened, a request's
// headers never follow a redirect to another origin, and a POST goes out once at most.
class QtNetwork final : public Network
{
public:
    Subscription send(const HttpRequest &request, std::function<void(HttpResponse)> done) override;
    std::unique_ptr<Link> open(const QUrl &url, Link::Events events) override;

private:
    QNetworkAccessManager &manager();

    QObject m_owner;
    QNetworkAccessManager *m_manager = nullptr;
};
