#include "lobby/home/MainController.h"

#include "app/HandOffs.h"
#include "app/ProfileDetails.h"
#include "app/Router.h"

namespace lobby {

namespace {

constexpr Seconds comingSoonTime = 2s;
constexpr int inLobbyPictureBudget = 7;
const QString shopPanel = "Shop";

} // namespace

MainController::MainController(Controller *owner) : Controller(owner)
{
    showGames();
}

QVariantList MainController::tiles() const
{
    QVariantList tiles;
    for (const Tile &tile : homeTiles())
        tiles.append(QVariant::fromValue(tile));
    return tiles;
}

QList<Tile> MainController::sceneTiles() const
{
    QList<Tile> tiles = homeTiles();
    tiles.removeIf([this](const Tile &tile) {
        return m_hiddenTiles->contains(tile.index) || tileAction(tile.index)->kind != TileAction::Kind::Scene;
    });
    return tiles;
}

void MainController::openTile(int index)
{
    const auto action = tileAction(index);
    if (!action)
        return;
    session().betPlaceIndex = action->betPlaceIndex;

    using enum TileAction::Kind;
    if (action->kind == ComingSoonBadge) {
        showBadge(index);
    } else if (action->kind == ComingSoonPanel || !router().has(action->screen)) {
        showComingSoon();
    } else if (action->kind == InLobbyTable) {
        services().profile.countImage = inLobbyPictureBudget;
        router().openPanel(action->screen);
    } else {
        router().load(action->screen);
    }
}

void MainController::openPanel(const QString &name)
{
    if (*m_sideOpen)
        togglePanel();
    if (name == "Share" || name == "Settings" || name == "Offers") {
        m_panel = name;
    } else if (name == shopPanel) {
        m_shopping.stop();
        m_shopping = openShop();
    } else if (router().has(name)) {
        router().openPanel(name);
    } else {
        showComingSoon();
    }
}

void MainController::togglePanel()
{
    m_sideOpen = !*m_sideOpen;
    const auto move = [this, from = *m_slide, to = *m_sideOpen ? 1.0 : 0.0](double progress) {
        m_slide = std::lerp(from, to, progress);
    };
    m_sliding.stop();
    m_sliding = tween(*m_sideOpen ? 500ms : 1000ms, move, QEasingCurve::OutQuint);
}

Routine MainController::showGames()
{
    const auto reply = co_await post<Json>("api/user/game_on_off", {});
    const Json switches = reply ? (*reply)["game_setting"] : Json();
    if (switches.value().toObject().isEmpty())
        co_return;

    QList<int> hidden;
    for (const Tile &tile : homeTiles()) {
        if (tile.gameSwitch && switches.text(tile.gameSwitch) != "1")
            hidden.append(tile.index);
    }
    m_hiddenTiles = hidden;
}

// The shop opens on the server's list of plans, and shows that list; without one, a tap shows nothing.
Routine MainController::openShop()
{
    const auto reply = co_await post<PlanOutPuts>("api/Plan", identity());
    if (!reply || reply->code != ReplyCode::Ok)
        co_return;
    services().handOffs.shopPlans = reply->plans;
    router().openPanel(shopPanel);
}

void MainController::showComingSoon()
{
    m_comingSoon = true;
    after(comingSoonTime, [this] { m_comingSoon = false; });
}

Routine MainController::showBadge(int index)
{
    m_badgedTiles = *m_badgedTiles + QList{index};
    co_await wait(comingSoonTime);
    QList<int> others = *m_badgedTiles;
    others.removeAll(index);
    m_badgedTiles = others;
}

} // namespace lobby
