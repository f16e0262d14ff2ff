/*
 * Tests the home page: where its tiles and menu lead, and what its banners, winner notices, bonus,
 * sharing and audio switches do. The page fetches its data as it opens, so a test that needs a
 * different reply sets it first and then opens the page again. Most steps are taken through the
 * screen by short scripts, and the controllers are read where time or state has to be exact. The
 * session and the stored preferences outlive a single page, and several tests check what is
 * carried over in them.
 */
#include "app/Router.h"
#include "app/SpriteManager.h"
#include "lobby/HomePageAPIManager.h"
#include "support/Testing.h"

namespace {

using lobby::HomePageAPIManager;

struct HomePage : testing::Test {
    // Looked up on each call, because opening the page again replaces it and a reference taken
    // earlier belongs to the old one.
    lobby::SetHomePageDetails &home() { return *rig.controller<HomePageAPIManager>().home(); }

    void reopenWith(const QString &path, const QByteArray &reply)
    {
        // The reply has to be in place before the page opens and asks for it.
        rig.network.answer(path, reply);
        rig.open<HomePageAPIManager>(homeScene);
    }

    Rig rig;
};

TEST(Tiles, EveryIndexLeadsWhereItShould)
{
    // The position in the list is the tile index, 0 to 33. The names must match the registered
    // screens letter for letter, and "panel" and "badge" stand for the two kinds of coming-soon
    // notice.
    const QStringList screens{"7UpDown",
                              "AndarBahar_NewSecene",
                              "Baccarat",
                              "EuropeanRoulette_mobile",
                              "panel",
                              "panel",
                              "Animal Roullete",
                              "panel",
                              "Join_Table",
                              "TeenPatti_JoinTable",
                              "DNT",
                              "New7UPDown",
                              "panel",
                              "DragonTigerTable",
                              "CarRoullete",
                              "RedBlack",
                              "Head&Tail",
                              "badge",
                              "badge",
                              "badge",
                              "aviator",
                              "table",
                              "Join_Table(Deal)",
                              "Join_Table(Pool)",
                              "JackPotTeenPatti",
                              "Color_Prediction",
                              "Baccarat",
                              "ColorVerticle",
                              "JhundiMunda",
                              "Ludo_Join_Table",
                              "LocalLudo",
                              "badge",
                              "badge",
                              "badge"};
    // Collects where the tiles on the page lead. Two indexes may share a screen, as 2 and 26 do
    // with Baccarat, and then one tile for it is enough.
    QSet<QString> onShow;
    for (const lobby::Tile &tile : lobby::homeTiles())
        onShow.insert(screens.at(tile.index));

    using enum lobby::TileAction::Kind;
    for (int index = 0; index <= 33; ++index) {
        const auto action = lobby::tileAction(index).value();
        const QString &expected = screens.at(index);
        EXPECT_EQ(action.kind == ComingSoonPanel   ? "panel"
                  : action.kind == ComingSoonBadge ? "badge"
                                                   : action.screen,
                  expected);
        // A panel stores 12 and a badge 0, whatever the index: 4 gives 12, 17 gives 0 and 9 stays
        // 9.
        EXPECT_EQ(action.betPlaceIndex, expected == "panel" ? 12 : expected == "badge" ? 0 : index);
        EXPECT_TRUE(expected == "badge" || onShow.contains(expected)) << index;
    }
    // Just outside the range on either side there is no action at all.
    EXPECT_FALSE(lobby::tileAction(-1));
    EXPECT_FALSE(lobby::tileAction(34));
}

TEST_F(HomePage, EveryTileOpensItsGame)
{
    rig.play("wait 1\nshot lobby-home");
    const Router &router = rig.services().router;
    for (const lobby::Tile &tile : lobby::homeTiles()) {
        const auto action = *lobby::tileAction(tile.index);
        rig.play(QString("tap tile.%1").arg(tile.index));
        rig.settle();
        // A panel stores 12, so among the panel tiles this can hold only for number 12 itself.
        EXPECT_EQ(rig.session().betPlaceIndex, tile.index);
        if (router.has(action.screen)) {
            EXPECT_EQ(router.openScreens().back().screen->name, action.screen);
            // Back to the home page, so that the next tile can be tapped.
            rig.open<HomePageAPIManager>(homeScene);
        } else {
            // The notice has to go before the next tile is tried.
            rig.play("expect Coming Soon\nwait 2\nreject Coming Soon");
        }
    }
    rig.play("tap tile.12\nwait 1\nshot lobby-coming-soon");
}

TEST_F(HomePage, MenuOpensTheAccountPanels)
{
    const Router &router = rig.services().router;
    const QList<std::pair<QString, QString>> buttons{{"profile", "Profile"},   {"account", "Account"},
                                                     {"addcash", "Shop"},      {"deposit", "Deposit"},
                                                     {"withdraw", "Withdraw"}, {"statement", "Statement"},
                                                     {"history", "History"},   {"referrals", "Referrals"}};
    for (const auto &[button, panel] : buttons) {
        rig.play("tap menu." + button);
        rig.settle();
        // A button whose panel is not registered leaves the home page on top.
        EXPECT_EQ(router.openScreens().back().screen->name, router.has(panel) ? panel : homeScene);
        rig.open<HomePageAPIManager>(homeScene);
    }
}

// The shop opens on the server's list of plans, and not at all without one.
TEST_F(HomePage, AddCashOpensTheShopOnlyOnAListOfPlans)
{
    const Router &router = rig.services().router;
    const auto shopOpen = [&] { return router.openScreens().back().screen->name == "Shop"; };
    rig.network.fail("api/Plan");
    rig.play("tap menu.addcash\nwait 1");
    EXPECT_FALSE(shopOpen());
    // The refusal code wins even though the reply carries a list.
    rig.network.answer("api/Plan",
                       R"({"code":404,"message":"No plans","PlanDetails":[{"id":"1","coin":"500"}]})");
    rig.play("tap menu.addcash\nwait 1");
    EXPECT_FALSE(shopOpen());

    // Delayed so that both sides can be seen: the shop is still closed after 1.5 s and open after
    // 2.5 s.
    rig.network.answer("api/Plan", R"({"code":200,"PlanDetails":[{"id":"1","coin":"500","price":"50"}]})",
                       2s);
    rig.play("tap menu.addcash\nwait 1.5");
    EXPECT_FALSE(shopOpen());
    rig.play("wait 1\nshot lobby-shop");
    EXPECT_TRUE(shopOpen());
    const auto posts = rig.network.posts("api/Plan");
    // One request for each tap, with no retry after the failure or the refusal.
    ASSERT_EQ(posts.size(), 3);
    EXPECT_EQ(posts.last().form, "user_id=1042&token=test-token");
}

// The shop shows the plans of the one request that opened it.
TEST_F(HomePage, AddCashShowsThePlansItWasOpenedOn)
{
    // Queued replies are used up in turn. A second request for the list would get the refusal
    // queued next, and the plans would be missing.
    rig.network.queue("api/Plan", R"({"code":200,"PlanDetails":[{"id":"1","coin":"500","price":"50"},
        {"id":"2","coin":"1100","price":"100"},{"id":"3","coin":"6000","price":"500"}]})");
    rig.network.queue("api/Plan", R"({"code":406,"message":"Try again"})");
    // The same word in small letters is a separate path, the one the shop uses for its own
    // requests.
    rig.network.answer("api/plan", R"({"code":406,"message":"Try again"})");
    rig.play(R"(tap menu.addcash
                expect 500 chips
                expect Pay 50
                expect 1100 chips
                expect 6000 chips
                expect Pay 500
                shot lobby-shop-plans)");
    // Both paths are counted, so a request by the shop as it opens would show up here too.
    EXPECT_EQ(rig.network.posts("api/Plan").size() + rig.network.posts("api/plan").size(), 1);

    // Chosen again in the shop, the page asks for its own list.
    rig.play("tap shop.chips\nexpect No chip plans to show");
    EXPECT_EQ(rig.network.posts("api/plan").size(), 1);
}

TEST_F(HomePage, ComingSoonLastsTwoSecondsFromTheFirstTap)
{
    lobby::MainController &main = *home().main();
    main.openTile(7);
    main.openTile(18);
    rig.wait(1s);
    // A second tap after one second does not prolong the notice, which still ends two seconds
    // after the first.
    main.openTile(7);
    // There is no tile 34, so this must change neither the notice nor the stored index.
    main.openTile(34);
    rig.wait(900ms);
    EXPECT_TRUE(main.comingSoon());
    EXPECT_EQ(main.badgedTiles(), QList{18});
    rig.wait(200ms);
    EXPECT_FALSE(main.comingSoon());
    EXPECT_TRUE(main.badgedTiles().isEmpty());
    // Left by tile 7, a panel; the badge of tile 18 in between had set it to 0.
    EXPECT_EQ(rig.session().betPlaceIndex, 12);
}

TEST_F(HomePage, SwitchesHideTilesButARefusalDoesNot)
{
    reopenWith("api/user/game_on_off",
               R"({"code":0,"game_setting":{"teen_patti":"1","poker":"0","Aviator":1}})");
    rig.play("expect Teen Patti\nexpect Aviator\nexpect More games\nreject Poker\nreject Points Rummy");
    EXPECT_EQ(rig.network.posts("api/user/game_on_off").last().form, "");

    // Without any settings the page hides nothing, so a refused request does not empty it.
    reopenWith("api/user/game_on_off", R"({"code":404,"message":"Try later"})");
    EXPECT_TRUE(home().main()->hiddenTiles().isEmpty());
}

TEST_F(HomePage, ShowsTheProfileAsPlainTextAndFollowsTheSession)
{
    reopenWith("api/User/profile", R"({"code":200,
        "user_data":[{"id":"1042","name":"<b>Asha</b>","mobile":"9000000001","token":"test-token","wallet":"12500.75",
                      "email":"a@b.test","upi":"asha@upi"}],
        "user_kyc":[{"aadhar_no":"1111","pan_no":"PAN2"}], "user_bank_details":[{"acc_no":"3333"}],
        "app_banner":[{"banner":"banner2.png"}], "notification_image":"",
        "setting":{"help_support":"<P>Call <i>us</i></p>","terms":"<p>Be fair</p>"}})");
    // The name keeps its tags as plain text. In the help text the paragraph tags are removed, in
    // capitals or not, and the others stay.
    rig.play("expect <b>Asha</b>\nexpect 12.5k\ntap menu.open\nwait 1\ntap menu.settings\nwait 1\nexpect "
             "Call <i>us</i>\nreject <P>\ntap settings.terms\nexpect Be fair");
    const Session &session = rig.session();
    // The session is filled from three lists of the same reply: the user, the identity papers and
    // the bank details.
    EXPECT_EQ(QStringList({session.email, session.upiId, session.adharCardNo, session.panNo, session.accNo}),
              QStringList({"a@b.test", "asha@upi", "1111", "PAN2", "3333"}));
    EXPECT_EQ(home().banners()->addresses().size(), 1);
    EXPECT_TRUE(home().notificationBanner().isEmpty());

    rig.session().setWallet("1500");
    EXPECT_EQ(home().shortWallet(), "1.5k");
    // Text that is not a number is ignored and the last good amount stays.
    rig.session().setWallet("lots");
    EXPECT_EQ(home().wallet(), "1500");
}

TEST_F(HomePage, BannersTurnEveryFiveSecondsAndTheStripScrollsWhileOpen)
{
    const lobby::BannerCarousel &banners = *home().banners();
    // With three banners the third step wraps round to the first, and the one before it is kept as
    // the previous.
    for (const auto &[current, previous] : {std::pair{1, 0}, {2, 1}, {0, 2}}) {
        rig.wait(5s);
        EXPECT_EQ(banners.current(), current);
        EXPECT_EQ(banners.previous(), previous);
    }

    rig.play("tap banner\nwait 5\nshot lobby-offers");
    // Half the strip in five seconds makes about ten for the whole.
    EXPECT_NEAR(banners.stripPosition(), 0.5, 0.05);
    rig.play("wait 6\ntap close\nwait 4");
    // Eleven seconds open come to about 1.1 strips, so it has started over and stands near 0.1.
    // The four seconds after closing add nothing.
    EXPECT_NEAR(banners.stripPosition(), 0.09, 0.05);
}

TEST_F(HomePage, BuildsTheCarouselOnceAndTheStripFromEveryReply)
{
    const lobby::BannerCarousel &banners = *home().banners();
    ASSERT_EQ(banners.addresses().size(), 3);
    // Set after the page has opened, so it is the profile fetched once the bonus is collected that
    // brings the new banner.
    rig.network.answer("api/User/profile", R"({"code":200,
        "user_data":[{"id":"1042","name":"Practice Player","mobile":"9000000001","wallet":"10050"}],
        "app_banner":[{"banner":"banner9.png"}]})");
    rig.play("tap menu.bonus\nexpect Day 6\nwait 1\ntap bonus.collect\nwait 1");
    EXPECT_EQ(banners.strip(), QList{rig.services().configuration.bannerImage("banner9.png")});
    EXPECT_EQ(banners.addresses().size(), 3);
    // The script has used up some time, so the banner on show is read and only the next step is
    // checked.
    const int shown = banners.current();
    rig.wait(5s);
    EXPECT_EQ(banners.current(), (shown + 1) % 3);
}

TEST_F(HomePage, LuckySlotIsComingSoon)
{
    // The message is still there after 2.8 s and gone 0.4 s later.
    rig.play("tap menu.open\nwait 1\ntap menu.luckyslot\nexpect Comming Soon\nshot lobby-lucky-slot\nwait "
             "2.8\nexpect Comming Soon\nwait 0.4\nreject Comming Soon");
    EXPECT_EQ(rig.toasts, QStringList{"Comming Soon"});
}

TEST_F(HomePage, WinnersShowForFourSecondsInFive)
{
    EXPECT_EQ(rig.services().sprites.sprites().size(), 11);
    reopenWith("api/User/randomBoatUsers",
               R"({"code":200,"List":[{"name":"Ravi","coin":"2500","avatar":"avatar3.png"},
                                                                  {"name":"Last","coin":"1","avatar":"avatar4.png"}]})");
    EXPECT_EQ(rig.network.posts("api/User/randomBoatUsers").last().form, "user_id=1042&token=test-token");
    const lobby::WinnerNotices &notices = *home().notices();
    // Each round is five seconds: the notice is up at 3.5 s and down at 4.5 s, and the last half
    // second leads to the next round. Ravi is named in all six rounds and the last row in none.
    for (int round = 0; round < 6; ++round) {
        rig.wait(3500ms);
        EXPECT_TRUE(notices.shown());
        EXPECT_EQ(notices.name() + notices.amount(), "Ravi2.5k");
        rig.wait(1s);
        EXPECT_FALSE(notices.shown());
        rig.wait(500ms);
    }

    // No notice without a row, without a known picture or on a refusal.
    for (const char *reply :
         {R"({"code":200,"List":[]})", R"({"code":200,"List":[{"avatar":"missing.png"}]})",
          R"({"code":404,"List":[{"avatar":"avatar3.png"}]})"}) {
        reopenWith("api/User/randomBoatUsers", reply);
        rig.wait(1s);
        // The page is new for each reply, so the notices are fetched again here and the reference
        // used above is left alone.
        EXPECT_FALSE(home().notices()->shown()) << reply;
    }
}

// A download of a face that the server never answers keeps it off no later notice.
TEST_F(HomePage, AWinnersFaceShowsThoughItsFirstDownloadNeverComes)
{
    // Taken from the practice server before the path gets its scripted answer, so both answers
    // below carry a real picture.
    const QByteArray face = rig.server.handle({.url = rig.configuration.profileImage("avatar3.png")}).body;
    // A day is far beyond the length of the test, so this download stays open throughout.
    rig.network.answer("data/post/avatar3.png", face, 24h);
    reopenWith("api/User/randomBoatUsers",
               R"({"code":200,"List":[{"name":"Ravi","coin":"2500","avatar":"avatar3.png"},
                                      {"name":"Last","coin":"1","avatar":"avatar4.png"}]})");
    ASSERT_EQ(rig.network.downloads, QStringList{"data/post/avatar3.png"});
    rig.network.answer("data/post/avatar3.png", face);
    // Ravi is still missing after six seconds. The expect then waits for a later notice, whose
    // download gets the ordinary answer.
    rig.play("reject Ravi\nwait 6\nreject Ravi\nexpect Ravi\nshot lobby-winner-late-face");
}

TEST_F(HomePage, WinnerNoticeLeadsToItsGameAndNamesNoneThatIsOff)
{
    // Only one game is on, so the notice can name no other and its button has a single place to
    // lead to.
    reopenWith("api/user/game_on_off", R"({"game_setting":{"dragon_tiger":"1"}})");
    rig.play("wait 6\ntap notice.play\nscene DNT");
}

TEST_F(HomePage, BonusIsPaidOnceADayAndShowsInTheWallet)
{
    // The bonus of 50 turns 10000 into 10050, which the short form rounds to 10.1k. Day 1 goes
    // from the panel once it is collected.
    rig.play(R"(tap menu.bonus
                expect Day 6
                wait 1
                tap bonus.collect
                expect Bonus of 50 collected
                reject Day 1
                expect 10.1k
                wait 3
                tap menu.bonus
                wait 1
                shot lobby-bonus)");
    EXPECT_EQ(home().bonus()->collectedDays(), 1);
    EXPECT_EQ(home().bonus()->coins().size(), 6);
    // The second attempt is turned down with a message, and the wallet below has been paid once.
    rig.play("tap bonus.collect\nexpect already collected");
    EXPECT_EQ(rig.player().wallet(), 10050);
    EXPECT_EQ(rig.network.posts("api/User/collect_welcome_bonus").last().form,
              "user_id=1042&token=test-token");

    // A failed request must not undo what was collected: Day 1 stays gone.
    rig.network.fail("api/User/collect_welcome_bonus");
    rig.play("tap menu.bonus\nwait 1\ntap bonus.collect\nwait 1\nreject Day 1");
}

// The bonus panel belongs to the home page, so a collect answered after it has closed still says so.
TEST_F(HomePage, BonusCollectedAfterItsPanelHasClosedStillSaysSo)
{
    // Two seconds leave time to close the panel before the answer arrives.
    rig.network.answer("api/User/collect_welcome_bonus", R"({"code":200,"message":"Bonus of 50 collected"})",
                       2s);
    rig.play("tap menu.bonus\nexpect Day 6\nwait 1\ntap bonus.collect\ntap close\nwait 0.5\nreject Day 1\n"
             "reject Bonus of\nexpect Bonus of 50 collected");
}

TEST_F(HomePage, SharesTheInvitationEscaped)
{
    // The plus and the ampersand have a meaning of their own in a link, so they must arrive as %2B
    // and %26. The line break before the referral link becomes %0A.
    rig.session().shareText = "Win 1+1 & more";
    rig.session().referralLink = "https://x.test/?a=b";
    rig.play(
        "tap menu.share\nwait 1\nshot lobby-share\ntap share.whatsapp\ntap share.facebook\ntap share.email");
    const QByteArray text = "Win%201%2B1%20%26%20more%20GH1042%0Ahttps%3A%2F%2Fx.test%2F%3Fa%3Db";
    ASSERT_EQ(rig.device.links.size(), 3);
    EXPECT_EQ(rig.device.links[0].toEncoded(), "https://api.whatsapp.com/send?text=" + text);
    EXPECT_EQ(rig.device.links[1].toEncoded(),
              "https://www.facebook.com/sharer/sharer.php?u=http%3A%2F%2Fapi.test%2F&quote=" + text);
    EXPECT_EQ(rig.device.links[2].toEncoded(), "mailto:?subject=Check%20out%20this%20app%21&body=" + text);
}

// The profile bar says "ID: " before the id; the settings panel shows the id alone.
TEST_F(HomePage, TheSettingsPanelShowsTheIdAlone)
{
    rig.play("expect ID: 1042\ntap menu.open\nwait 1\ntap menu.settings\nexpect All audio\nwait 1\nshot "
             "lobby-settings-id");
    // Looks for a text that is exactly the id, since "ID: 1042" from the profile bar also contains
    // it.
    EXPECT_THAT(rig.ui().texts(), testing::Contains("1042"));
}

TEST_F(HomePage, AudioSwitchesAreStoredAndObeyed)
{
    const Preferences &stored = rig.services().preferences;
    rig.play("tap menu.open\nwait 1\nshot lobby-side\ntap menu.music\ntap menu.sound");
    // A switch that is off is stored as empty text.
    EXPECT_EQ(stored.text("music") + stored.text("sound"), "");
    // Counted after the sound was switched off, so the taps that follow must add nothing.
    const int clicks = rig.audio.timesHeard[Clip::Button];
    rig.play("tap link.privacy\nexpect Cannot open this link in Demo Version\ntap menu.settings\nwait "
             "3\nshot lobby-settings\ntap settings.audio");
    EXPECT_EQ(rig.audio.timesHeard[Clip::Button], clicks);
    EXPECT_TRUE(rig.audio.muted);

    rig.services().audio.playMusic(Clip::Music3); // as a game does that ignores the switch
    // Opening the home page again lifts the mute, which is not stored, and stops the game's music
    // because the stored switch is off.
    rig.open<HomePageAPIManager>(homeScene);
    EXPECT_FALSE(rig.audio.muted);
    EXPECT_FALSE(rig.audio.playing.contains(AudioSource::Music));
    rig.play("tap menu.open\nwait 1\ntap menu.music");
    // The button clip is only the default for a silent source, so silence cannot pass for the
    // lobby music.
    EXPECT_EQ(rig.audio.playing.value(AudioSource::Music, Clip::Button), Clip::LobbyMusic);
}

} // namespace
