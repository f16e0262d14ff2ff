#include "lobby/home/BannerCarousel.h"

namespace lobby {

void BannerCarousel::onClone(const QStringList &names)
{
    if (!std::exchange(m_isBanner, false))
        return;
    m_addresses = addressesOf(names);
    if (m_addresses->size() > 1)
        m_turning = every(5s, [this] { increaseIndex(); });
}

void BannerCarousel::showStrip(const QStringList &names)
{
    m_strip = addressesOf(names);
}

void BannerCarousel::setScrolling(bool scrolling)
{
    m_scrolling.stop();
    if (scrolling)
        m_scrolling = autoScroll();
}

QList<QUrl> BannerCarousel::addressesOf(const QStringList &names) const
{
    QList<QUrl> addresses;
    for (const QString &name : names)
        addresses.append(configuration().bannerImage(name));
    return addresses;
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
