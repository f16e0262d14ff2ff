/*
 * Wraps a network and keeps two live counts, which rise when a request or link starts and fall
 * when it ends. The counters are shared with the callbacks and links handed out, so these can
 * still lower them after the wrapper is gone. The wrapped network is only referenced and must
 * outlive it.
 */
#pragma once

#include "platform/Network.h"

// Passes everything on to another network, and counts the requests in flight and the links open.
class Traffic final : public Network
{
public:
    explicit Traffic(Network &network) : m_network(network) {}

    int requests() const { return *m_requests; }
    int links() const { return *m_links; }

    Subscription send(const HttpRequest &request, std::function<void(HttpResponse)> done) override
    {
        const auto live = std::make_shared<bool>(true);
        // Answering and cancelling both end a request, but only the first lowers the count: 1
        // becomes 0 on the answer, and a later cancel finds the flag false.
        const auto end = [live, requests = m_requests] {
            if (std::exchange(*live, false))
                --*requests;
        };
        // Counted before sending, so that an answer given during the call cannot take the count
        // below zero.
        ++*m_requests;
        auto sent =
            std::make_shared<Subscription>(m_network.send(request, [end, done](HttpResponse response) {
                // Lowered first, so the receiver no longer sees its own request in flight.
                end();
                done(std::move(response));
            }));
        return Subscription([end, sent] {
            end();
            sent->cancel();
        });
    }

    std::unique_ptr<Link> open(const QUrl &url, Link::Events events) override
    {
        return std::make_unique<CountedLink>(m_network.open(url, std::move(events)), m_links);
    }

private:
    struct CountedLink final : Link {
        CountedLink(std::unique_ptr<Link> link, std::shared_ptr<int> count)
            : link(std::move(link)), count(std::move(count))
        {
            // The parameter of the same name has been moved from and is null here, so the member
            // must be named through this.
            ++*this->count;
        }
        ~CountedLink() override { --*count; }
        void send(const QString &text) override { link->send(text); }

        std::unique_ptr<Link> link;
        std::shared_ptr<int> count;
    };

    Network &m_network;
    std::shared_ptr<int> m_requests = std::make_shared<int>(0);
    std::shared_ptr<int> m_links = std::make_shared<int>(0);
};
