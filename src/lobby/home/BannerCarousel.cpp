#include "lobby/home/BannerCarousel.h"

namespace lobby {

void BannerCarousel::show(const QStringList &names)
{
    QList<QUrl> addresses;
    for (const QString &name : names)
        addresses.append(configuration().bannerImage(name));
    if (addresses == *m_addresses)
        return;

    m_turning.stop();
    m_current = 0;
    m_previous = 0;
    m_addresses = addresses;
    if (addresses.size() > 1)
        m_turning = every(5s, [this] { increaseIndex(); });
}

void BannerCarousel::setScrolling(bool scrolling)
{
    m_scrolling.stop();
    if (scrolling)
        m_scrolling = autoScroll();
}

void BannerCarousel::increaseIndex()
{
    m_previous = *m_current;
    m_current = int((*m_current + 1) % m_addresses->size());
    tween(300ms, [this](double progress) { m_fade = progress; });
}

Routine BannerCarousel::autoScroll()
{
    while (true) {
        co_await tween(10s, [this](double progress) { m_stripPosition = progress; });
        co_await wait(100ms);
    }
}

} // namespace lobby
