#pragma once

#include "app/Controller.h"

namespace lobby {

// The server's banners: each in turn over the one before it, and all of them in a strip that scrolls by
// itself. The carousel is built once, from the first profile reply; the strip follows every reply.
class BannerCarousel : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QList<QUrl>, addresses) // of the carousel
    SHOWN(QList<QUrl>, strip)
    SHOWN(int, current)
    SHOWN(int, previous)
    SHOWN(double, fade, 1)
    SHOWN(double, stripPosition) // from 0 to 1

public:
    explicit BannerCarousel(Controller *owner) : Controller(owner) {}

    void onClone(const QStringList &names);
    void showStrip(const QStringList &names);
    void setScrolling(bool scrolling);

private:
    QList<QUrl> addressesOf(const QStringList &names) const;
    void increaseIndex();
    Routine autoScroll();

    bool m_isBanner = true; // the carousel is still to be built
    Routine m_turning;
    Routine m_scrolling;
};

} // namespace lobby
