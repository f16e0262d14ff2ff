#pragma once

#include "app/Controller.h"

namespace lobby {

// The server's banners: each in turn over the one before it, and all of them in a strip that scrolls by
// itself.
class BannerCarousel : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QList<QUrl>, addresses)
    SHOWN(int, current)
    SHOWN(int, previous)
    SHOWN(double, fade, 1)
    SHOWN(double, stripPosition) // from 0 to 1

public:
    explicit BannerCarousel(Controller *owner) : Controller(owner) {}

    void show(const QStringList &names);
    void setScrolling(bool scrolling);

private:
    void increaseIndex();
    Routine autoScroll();

    Routine m_turning;
    Routine m_scrolling;
};

} // namespace lobby
