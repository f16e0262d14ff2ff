/*
 * Checks the client's shared parts, from number formatting and configuration to requests, the
 * session, sound, pictures and start-up. The formatting, configuration and session tests call
 * their subjects directly, while the others build a Rig and act through its services. Those that
 * depend on pending work let it finish with settle, wait or a scripted play before they read the
 * outcome. Probe gives the request tests a controller whose reply they can inspect.
 */
#include "app/Amounts.h"
#include "support/Testing.h"

#include <QDir>

namespace {

struct Probe : Controller {
    using Controller::Controller;

    Routine ask(Endpoint endpoint, Fields fields)
    {
        // The identity fields go first, so a form starts with user_id and token whatever the
        // caller adds.
        reply = co_await post<MessageReply>(endpoint, identity() + fields);
    }

    // Empty until the coroutine resumes, which tells a request still pending from one that ended
    // without a record.
    std::optional<Reply<MessageReply>> reply;
};

TEST(Amounts, ShortenThousands)
{
    // Below 10000 the k-format keeps its decimal, so 9999 rounds to 10.0k, while 10000 gives 10k.
    // The wallet form stays in full up to and including 10000 and shortens only above it.
    const QList<std::array<QString, 3>> cases = {
        // amount, k-format, wallet form
        {"999", "999", "999"},       {"1000", "1.0k", "1000"},    {"1250", "1.3k", "1250"},
        {"9999", "10.0k", "9999"},   {"10000", "10k", "10000"},   {"10000.5", "10k", "10k"},
        {"12345", "12.3k", "12.3k"}, {"-5000", "-5000", "-5000"}, {"lots", "lots", "kept"},
    };
    for (const auto &[amount, shortened, wallet] : cases) {
        EXPECT_EQ(formatNumber(amount), shortened);
        // An amount that is no number yields no wallet form, which the fallback "kept" makes
        // visible.
        EXPECT_EQ(walletForm(amount).value_or("kept"), wallet);
    }
    const QList<std::tuple<double, QString, QString>> figures = {
        // value, in full, to seven digits
        {47.5, "47.5", "47.5"},
        {1500000, "1500000", "1500000"},
        {12345678, "12345678", "12345680"},
        {2500000.75, "2500000.75", "2500001"},
        {0.1 + 0.2, "0.3", "0.3"},
        {100.3 - 10, "90.3", "90.3"},
        {-0.0, "0", "0"},
        {-19.6, "-19.6", "-19.6"},
        {1e20, "100000000000000000000", "100000000000000000000"},
    };
    for (const auto &[value, full, sevenDigits] : figures) {
        EXPECT_EQ(formatDecimal(value), full) << value;
        EXPECT_EQ(formatFloat(value), sevenDigits) << value;
    }
    // Subtracting near-equal numbers leaves an error large beside the result: 100 - 100.1 is about
    // -0.0999999999999943 in binary, which must still read -0.1.
    EXPECT_EQ(formatDecimal(withoutBinaryNoise(100 - 100.1)), "-0.1");
    EXPECT_EQ(formatDecimal(withoutBinaryNoise(10.1 - 10)), "0.1");
}

TEST(Configuration, NamesTheAddressThatIsWrong)
{
    EXPECT_TRUE(Configuration().problem().contains("GAMEHALL_API_URL is not set"));
    // In turn: no scheme, a scheme other than http or https, no host, and a space in the host.
    for (const char *address : {"example.com/", "file:///etc/", "http:///", "https://a b/"})
        EXPECT_TRUE(Configuration{.baseUrl = address}.problem().startsWith("GAMEHALL_API_URL")) << address;
    // The base address is valid here, so the check gets as far as the socket address, which lacks
    // a scheme.
    EXPECT_TRUE((Configuration{"https://a.test/", "b.test"}).problem().startsWith("GAMEHALL_SOCKET_URL"));
    EXPECT_EQ((Configuration{"https://a.test/", "http://b.test:3000"}).problem(), "");
}

TEST(Api, PostsTheFormInOrderWithTheRightToken)
{
    Rig rig({.games = false});
    Probe probe(rig.services());
    // Nothing settles before the posts are read, so each request must go out before ask first
    // suspends.
    probe.ask("api/x", {{"z", "a+b c"}, {"a", 5}});
    probe.ask({"api/y", Endpoint::Server::Socket, Endpoint::Key::Aviator}, {});

    const auto plain = rig.network.posts("api/x").at(0);
    EXPECT_EQ(plain.host, "api.test");
    // Fields keep the caller's order, z before a, and the plus becomes %2B because a bare one in a
    // form reads as a space.
    EXPECT_EQ(plain.form, "user_id=1042&token=test-token&z=a%2Bb%20c&a=5");
    EXPECT_EQ(plain.headers.value("Token"), "test-access-token");

    const auto aviator = rig.network.posts("api/y").at(0);
    EXPECT_EQ(aviator.host, "socket.test");
    EXPECT_EQ(aviator.headers.keys(), QByteArrayList{"token"});
    EXPECT_EQ(aviator.headers.value("token"), "test-aviator-token");
}

TEST(Api, GivesNoRecordForAnUnreadableBody)
{
    Rig rig({.games = false});
    for (const char *body : {"", "<html>", R"({"code":200,"mess)", "[1]", "{}", "200"}) {
        Probe probe(rig.services());
        rig.network.answer("api/x", body);
        probe.ask("api/x", {});
        rig.settle();
        // Stops the test if no reply came, since the next checks dereference it.
        ASSERT_TRUE(probe.reply) << body;
        EXPECT_FALSE(*probe.reply) << body;
        EXPECT_EQ(probe.reply->error, TransferError::DataProcessing);
    }
}

TEST(Session, KeepsDocumentPicturesThatAReplyLacks)
{
    Session session;
    session.panImg = "pan.png";
    session.avatars = {"1", "2", "3"};
    const auto copy = [&](const QByteArray &body) {
        return session.copyProfile(newLogInOutputs::read(*Json::parse(body)));
    };

    EXPECT_FALSE(copy(R"({"code":200,"user_data":[],"avatar":[]})"));
    EXPECT_EQ(session.avatars.size(), 3);
    EXPECT_TRUE(
        copy(R"({"user_data":[{"id":7,"wallet":12500.75,"name":null}],"user_kyc":[],"avatar":["a"]})"));
    EXPECT_EQ(session.id, "7");
    EXPECT_EQ(session.wallet, "12500.75");
    EXPECT_EQ(session.panImg, "pan.png");
    EXPECT_EQ(session.avatars, QStringList{"a"});
}

TEST(Audio, SwitchesSurviveARestart)
{
    Rig rig({.games = false, .loggedIn = false});
    EXPECT_EQ(rig.audio.volumes[AudioSource::Music], 0.2);
    rig.services().audio.toggleMusic(true);
    rig.services().audio.toggleSound(true);
    // Cleared before the restart, so that the checks below see only what sounds afterwards.
    rig.audio = {};
    rig.restart();

    rig.services().audio.playButtonSound();
    rig.services().audio.play(AudioSource::Bet, Clip::Coin);
    EXPECT_TRUE(rig.audio.timesHeard.isEmpty());
    EXPECT_FALSE(rig.audio.playing.contains(AudioSource::Music));

    // Silent effects do not silence the music.
    rig.services().audio.toggleMusic(false);
    rig.audio = {};
    rig.restart();
    rig.wait(3s);
    // The fallback Clip::Button differs from the expected clip, so missing music fails the check.
    EXPECT_EQ(rig.audio.playing.value(AudioSource::Music, Clip::Button), Clip::LobbyMusic);
    EXPECT_EQ(rig.audio.volumes[AudioSource::Music], 0.2);
}

TEST(OwnPicture, ABudgetOfOneLetsTwoDownloadsThrough)
{
    Rig rig({.games = false});
    Profile::ProfileDetails &profile = rig.services().profile;
    profile.startScene();
    profile.countImage = 1;
    const auto changedBy = [&](const QString &name) {
        const QImage before = profile.sprite();
        profile.downloadBudgetedImage(name);
        rig.settle();
        return profile.sprite() != before;
    };
    EXPECT_TRUE(changedBy("avatar2.png"));
    EXPECT_FALSE(changedBy("missing.png"));
    // The failed download must not count: avatar2 and avatar3 use up the budget, and avatar4 is
    // refused.
    EXPECT_TRUE(changedBy("avatar3.png"));
    EXPECT_FALSE(changedBy("avatar4.png"));
}

TEST(Sprites, StayInsideTheirFolder)
{
    Rig rig({.games = false});
    SpriteManager &sprites = rig.services().sprites;
    const QByteArray png = rig.server.handle({.url = rig.configuration.profileImage("avatar2.png")}).body;
    rig.network.answer("data/post/../../evil.jpg", png);
    // The encoded slashes decode to the ../../evil.jpg path answered above.
    const QUrl evil = rig.configuration.profileImage("..%2F..%2Fevil.jpg");
    sprites.downloadAndStoreSprite(evil);
    sprites.downloadAndStoreSprite(evil);
    rig.settle();

    EXPECT_EQ(sprites.sprites().size(), 1);
    EXPECT_FALSE(sprites.loadSpriteFromDisk(evil).isNull());
    // Hidden files are listed too, as a name starting with a dot would otherwise be missed.
    EXPECT_EQ(QDir(rig.dataDir.filePath("pictures")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(StartUp, LeadsThroughTheLoaderToTheLobby)
{
    Rig rig({.loggedIn = false});
    rig.play("scene ZUQHomePage");
    EXPECT_EQ(rig.session().tokenLogIn, "test-access-token");
    rig.services().toaster.show("<b>plain</b>", 2s);
    // The tags must appear literally, and the 3 s wait outlasts the toast's 2 s.
    rig.play("expect <b>plain</b> \n shot toast \n wait 3 \n reject plain");
}

} // namespace
