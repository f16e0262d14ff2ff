#pragma once

#include "app/Controller.h"
#include "lobby/tiles/Tiles.h"

namespace lobby {

// Where the home page leads: its tiles, its panels and the side panel.
class MainController : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QVariantList tiles READ tiles CONSTANT)
    SHOWN(QList<int>, hiddenTiles) // switched off by the server
    SHOWN(QList<int>, badgedTiles) // showing their own coming-soon badge
    SHOWN(bool, comingSoon)
    SHOWN(QString, panel) // the home page's own panel that is open
    SHOWN(bool, sideOpen)
    SHOWN(double, slide) // how far the side panel is out, from 0 to 1

public:
    explicit MainController(Controller *owner);

    QVariantList tiles() const;
    // The games on show that have a scene of their own.
    QList<Tile> sceneTiles() const;

    Q_INVOKABLE void openTile(int index);
    // One of the home page's own panels, or one of the router's.
    Q_INVOKABLE void openPanel(const QString &name);
    Q_INVOKABLE void closePanel() { m_panel = QString(); }
    Q_INVOKABLE void togglePanel();

private:
    Routine showGames();
    Routine openShop();
    void showComingSoon();
    Routine showBadge(int index);

    Routine m_sliding;
    Routine m_shopping;
};

} // namespace lobby
