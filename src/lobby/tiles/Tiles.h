#pragma once

#include <QColor>
#include <QObject>

#include <optional>

namespace lobby {

// What a tile's index does.
struct TileAction {
    enum class Kind { Scene, InLobbyTable, ComingSoonPanel, ComingSoonBadge };

    Kind kind;
    int betPlaceIndex;
    QString screen;
};

// Nothing for an index outside 0 to 33.
std::optional<TileAction> tileAction(int index);

// A tile of the home page.
struct Tile {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QColor tint MEMBER tint)

public:
    int index = 0;
    QString title;
    QString tag;
    QColor tint;
    const char *gameSwitch = nullptr; // its member of the server's `game_setting`, if one governs it
};

// In the order shown.
const QList<Tile> &homeTiles();

} // namespace lobby
