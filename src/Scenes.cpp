/*
 * Ties each scene name of the client to the controller that runs it and the view that shows it.
 * The whole table is one list, built anew on each call and handed to the caller by value. An entry
 * may add screen flags and, after them, arguments for its controller, which is how one class or
 * one view serves several scenes. The controllers are named as template arguments, so their
 * headers are included here, and a new scene needs both its include and its entry.
 */
#include "Scenes.h"

#include "account/profile/HomeForms.h"
#include "account/profile/MainPanelAPI.h"
#include "account/wallet/Shop.h"
#include "account/wallet/WithDrawalLogs.h"
#include "app/Router.h"
#include "app/SceneController.h"
#include "games/betting/andarbahar/AndarBaharSocketConnection.h"
#include "games/betting/aviator/Aviator_Socket.h"
#include "games/betting/baccarat/BaccaratSocketManager.h"
#include "games/betting/colorprediction/CPSocketManager.h"
#include "games/betting/colorprediction/CPV_Socket_Manager.h"
#include "games/betting/dragontiger/DNTManager.h"
#include "games/betting/dragontiger/GameModule.h"
#include "games/betting/headtail/HTManager.h"
#include "games/betting/jackpot/JPTSocketManager.h"
#include "games/betting/jhandimunda/JMSocket.h"
#include "games/betting/redblack/RedBlackManager.h"
#include "games/betting/roulette/RouletteManager.h"
#include "games/betting/runninglight/Roulettes.h"
#include "games/betting/sevenupdown/SevenUpDownManager.h"
#include "games/ludo/Local_GameManager.h"
#include "games/ludo/LudoSocketManager.h"
#include "games/poker/PokerGameSocketManager.h"
#include "games/rummy/deal/DRummyConnection.h"
#include "games/rummy/points/CachetaConnection.h"
#include "games/rummy/pool/PoolRummyConnection.h"
#include "games/teenpatti/TeenPattiSocketManager.h"
#include "lobby/HomePageAPIManager.h"
#include "lobby/tables/APIManager.h"
#include "lobby/tables/DealRoundManager.h"
#include "lobby/tables/PokerTableListing.h"
#include "lobby/tables/PrivateTables.h"
#include "lobby/tables/TeenPattiGetTable.h"

// The names are plain texts that have to match, letter by letter, what the rest of the client uses
// to open a scene. Spellings such as "AndarBahar_NewSecene", "Animal Roullete" and "ColorVerticle"
// are therefore part of the contract: changing one here alone still compiles, but the scene is no
// longer found under its old name. Names that come as constants, such as homeScene or
// poker::lostSeatScene, are shared through a header and can be changed in one place. No two of the
// literal names are equal, and a new one should keep it so.
QList<Screen> allScreens()
{
    // Flags come before controller arguments, so an entry that needs only the latter passes {}
    // first, as the three Shop scenes do to open as "chips", "amounts" or "deposit". "History"
    // passes nothing, and Histories falls back to its default page, "withdrawals". Both Rummy_13
    // scenes share class and view and differ only in Access, while the two Teen Patti game scenes
    // share the class and differ in view. Local_GameManager runs two scenes with the same view, of
    // which only "LocalLudo" is marked Portrait. WarnsOnPause is set entry by entry, so a new
    // scene does not get it by itself.
    return {
        screen<SceneController>(loaderScene, "App/LoaderView", {}, SceneController::Step::Load),
        screen<SceneController>(mainScene, "App/LoaderView", {}, SceneController::Step::Forward),
        screen<aviator::Aviator_Socket>("aviator", "Aviator/AviatorView"),
        screen<roulette::RouletteManager>("EuropeanRoulette_mobile", "Roulette/RouletteView"),
        screen<dragontiger::DNTManager>("DNT", "DragonTiger/DragonTiger"),
        screen<dragontiger::GameModule>("DragonTigerTable", "DragonTiger/LobbyTable"),
        screen<andarbahar::AndarBaharSocketConnection>("AndarBahar_NewSecene", "AndarBahar/AndarBahar"),
        screen<baccarat::BaccaratSocketManager>("Baccarat", "Baccarat/Baccarat"),
        screen<headtail::HTManager>("Head&Tail", "HeadTail/HeadTail"),
        screen<jackpot::JPTSocketManager>("JackPotTeenPatti", "Jackpot/Jackpot"),
        screen<ludo::LudoSocketManager>("NewOnlineLudo", "Ludo/OnlineLudo", Screen::WarnsOnPause),
        screen<ludo::Local_GameManager>("LocalLudo", "Ludo/LocalLudo", Screen::Portrait),
        screen<ludo::OnlineLudo_SocketManager>("OnlineLudo", "Ludo/EarlierOnlineLudo", Screen::Portrait),
        screen<ludo::Local_GameManager>("OnlineLudoBoard", "Ludo/LocalLudo"),
        screen<redblack::RedBlackManager>("RedBlack", "RedBlack/RedBlack"),
        screen<sevenupdown::SevenUpDownManager>("7UpDown", "SevenUpDown/SevenUpDown"),
        screen<sevenupdown::SevenUpDownManager>("New7UPDown", "SevenUpDown/NewSevenUpDown"),
        screen<runninglight::animalroulette_Manager>("Animal Roullete", "RunningLight/AnimalRoulette"),
        screen<runninglight::CarRouletteManager>("CarRoullete", "RunningLight/CarRoulette"),
        screen<jhandimunda::JMSocket>("JhundiMunda", "JhandiMunda/JhandiMunda"),
        screen<colorprediction::CPSocketManager>("Color_Prediction", "ColorPrediction/ColorWheel"),
        screen<colorprediction::CPV_Socket_Manager>("ColorVerticle", "ColorPrediction/ColorBoard",
                                                    Screen::Portrait),
        screen<rummy::CachetaConnection>("Rummy_13", "Rummy/points/PointsView", Screen::WarnsOnPause,
                                         rummy::Access::Public),
        screen<rummy::CachetaConnection>("Rummy_13_Private", "Rummy/points/PointsView", Screen::WarnsOnPause,
                                         rummy::Access::Private),
        screen<rummy::DRummyConnection>("DealRummy", "Rummy/MatchView", Screen::WarnsOnPause),
        screen<rummy::PoolRummyConnection>("Pool_Rummy", "Rummy/MatchView", Screen::WarnsOnPause),
        screen<teenpatti::TeenPattiSocketManager>("TeenPatti_GamePlay", "TeenPatti/TeenPattiTable",
                                                  Screen::WarnsOnPause),
        screen<teenpatti::TeenPattiSocketManager>("TeenPatti_GamePlay_Private", "TeenPatti/PrivateTable",
                                                  Screen::WarnsOnPause),
        screen<teenpatti::TPSocketManager>("TeenPatti_Reduced", "TeenPatti/ReducedTable"),
        screen<poker::PokerGameSocketManager>("GamePlay", "Poker/PokerTable", Screen::WarnsOnPause),
        screen<SceneController>(poker::lostSeatScene, "App/LoaderView", {}, SceneController::Step::Forward),
        screen<lobby::HomePageAPIManager>(homeScene, "Lobby/HomePageScene"),
        screen<lists::PointsList>("Join_Table", "TableLists/TableListView"),
        screen<lists::PoolList>("Join_Table(Pool)", "TableLists/TableListView"),
        screen<lists::DealRoundManager>("Join_Table(Deal)", "TableLists/TableListView"),
        screen<lists::LudoList>("Ludo_Join_Table", "TableLists/TableListView"),
        screen<lists::TeenPattiGetTable>("TeenPatti_JoinTable", "TableLists/TableListView"),
        screen<lists::PokerTableListing>("table", "TableLists/TableListView"),
        screen<lists::PrivateTableHandler>(lists::privateRummyPanel, "TableLists/PrivateTableView"),
        screen<lists::TeenPattiPrivateHandler>(lists::privateTeenPattiPanel, "TableLists/PrivateTableView"),
        screen<lists::CustomTableTP>(lists::customTeenPattiPanel, "TableLists/PrivateTableView"),
        screen<account::MainPanelAPI>("Profile", "Account/profile/ProfileView"),
        screen<account::HomeForms>("Account", "Account/profile/HomeFormsView"),
        screen<account::Shop>("Shop", "Account/wallet/ShopView", {}, "chips"),
        screen<account::Shop>("Add", "Account/wallet/ShopView", {}, "amounts"),
        screen<account::Shop>("Deposit", "Account/wallet/ShopView", {}, "deposit"),
        screen<account::WithDrawalLogs>("Withdraw", "Account/wallet/WithdrawView"),
        screen<account::StatementController>("Statement", "Account/lists/StatementView"),
        screen<account::Histories>("History", "Account/lists/HistoryView"),
        screen<account::LevelWiseReferHistpry>("Referrals", "Account/lists/ReferralsView"),
    };
}
