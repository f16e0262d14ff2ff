/*
 * Says which tiles the home page has and what a tap on each one does. The two tables are tied by
 * index alone: homeTiles gives a tile its number, and tileAction turns that number into a scene, a
 * table within the lobby or one of two notices that a game is still to come. A new tile needs its
 * index in both, or its tap finds no action.
 */
#include "lobby/tiles/Tiles.h"

#include <QMap>

namespace lobby {

std::optional<TileAction> tileAction(int index)
{
    // Two indexes may share a scene: 2 and 26 both give "Baccarat", and only the index in the
    // result tells them apart.
    static const QMap<int, QString> scenes{
        {0, "7UpDown"},
        {1, "AndarBahar_NewSecene"},
        {2, "Baccarat"},
        {3, "EuropeanRoulette_mobile"},
        {6, "Animal Roullete"},
        {8, "Join_Table"},
        {9, "TeenPatti_JoinTable"},
        {10, "DNT"},
        {11, "New7UPDown"},
        {14, "CarRoullete"},
        {15, "RedBlack"},
        {16, "Head&Tail"},
        {20, "aviator"},
        {21, "table"},
        {22, "Join_Table(Deal)"},
        {23, "Join_Table(Pool)"},
        {24, "JackPotTeenPatti"},
        {25, "Color_Prediction"},
        {26, "Baccarat"},
        {27, "ColorVerticle"},
        {28, "JhundiMunda"},
        {29, "Ludo_Join_Table"},
        {30, "LocalLudo"},
    };

    using enum TileAction::Kind;
    // The cases are tried before the map, so an index listed here would never reach an entry of
    // its own there. Together the two cover 0 to 33 without a gap.
    switch (index) {
    case 13:
        return TileAction{InLobbyTable, index, "DragonTigerTable"};
    case 4:
    case 5:
    case 7:
    case 12:
        // All four report 12 whichever was tapped, so index 5 comes back as 12, with an empty
        // screen.
        return TileAction{ComingSoonPanel, 12};
    case 17:
    case 18:
    case 19:
    case 31:
    case 32:
    case 33:
        // The 0 is no tile here, though 0 is also the index of a real scene, so a caller has to
        // look at the kind first.
        return TileAction{ComingSoonBadge, 0};
    default:
        // What is left over, such as -1 or 34, gives nothing.
        return scenes.contains(index) ? std::optional(TileAction{Scene, index, scenes[index]}) : std::nullopt;
    }
}

const QList<Tile> &homeTiles()
{
    // Titles are not unique: "7 Up Down" stands for both 11 and 0, so a tile is known by its
    // index. Those two also share one switch of the server. The last text is a key in the server's
    // settings, so its spelling is not free to tidy. "More games" has none, and its gameSwitch
    // stays null.
    static const QList<Tile> tiles{
        {8, "Points Rummy", "TABLES", 0x15945F, "point_rummy"},
        {10, "Dragon vs Tiger", "LIVE", 0xD2531C, "dragon_tiger"},
        {9, "Teen Patti", "TABLES", 0xB01E48, "teen_patti"},
        {1, "Andar Bahar", "LIVE", 0x2A62D4, "andar_bahar"},
        {29, "Ludo", "ONLINE", 0x1788C4, "ludo_online"},
        {20, "Aviator", "LIVE", 0xD01F35, "Aviator"},
        {21, "Poker", "TABLES", 0x6A3BC4, "poker"},
        {3, "Roulette", "LIVE", 0x11805A, "roulette"},
        {23, "Pool Rummy", "TABLES", 0x0F8A96, "pool_rummy"},
        {11, "7 Up Down", "LIVE", 0xB5328A, "seven_up_down"},
        {22, "Deal Rummy", "TABLES", 0xBE7A14, "deal_rummy"},
        {25, "Color Prediction", "WHEEL", 0x3D4BC0, "color_prediction"},
        {6, "Animal Roulette", "LIVE", 0x4E9422, "animal_roulette"},
        {2, "Baccarat", "LIVE", 0x96203A, "bacarate"},
        {24, "Jackpot Teen Patti", "LIVE", 0x8432BE, "jackpot_teen_patti"},
        {14, "Car Roulette", "LIVE", 0x3C62A8, "car_roulette"},
        {15, "Red & Black", "LIVE", 0xB32424, "red_vs_black"},
        {16, "Head & Tail", "LIVE", 0x128577, "head_tails"},
        {28, "Jhandi Munda", "LIVE", 0xCC6A14, "jhandi_munda"},
        {27, "Color Prediction", "BOARD", 0x1D7FB8, "color_prediction_vertical"},
        {30, "Local Ludo", "OFFLINE", 0x23964B, "ludo_local"},
        {0, "7 Up Down", "CLASSIC", 0x5B41C6, "seven_up_down"},
        {13, "Dragon vs Tiger", "LOBBY TABLE", 0xA82C2C, "dragon_tiger"},
        {12, "More games", "SOON", 0x4A5680},
    };
    return tiles;
}

} // namespace lobby
