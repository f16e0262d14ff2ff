/*
 * Puts the home scene's login, sign-up, one-time password and forgotten-password forms through
 * their paths against a simulated server. Most tests send a script of taps, typing and expected
 * texts to the rig, or call the forms directly, then compare three places: the forms posted to the
 * server, the stored preferences and the session in memory. The preferences carry a login over
 * rig.restart(), so a restart shows what was really saved or wiped. Replies are set up before the
 * action that asks for them, and time passes through rig.wait() and rig.settle().
 */
#include "app/InternetCheck.h"
#include "app/Router.h"
#include "lobby/HomePageAPIManager.h"
#include "platform/Files.h"
#include "support/Testing.h"

#include <QDir>
#include <QTest>

namespace {

using lobby::HomePageAPIManager;
using lobby::LoginForms;

struct Login : testing::Test {
    // Asks the rig anew on every call instead of keeping a reference, so the tests can go on using
    // it after rig.restart().
    HomePageAPIManager &lobby() { return rig.controller<HomePageAPIManager>(); }
    LoginForms &forms() { return *lobby().forms(); }
    Preferences &stored() { return rig.services().preferences; }

    void SetUp() override
    {
        // Holds the latest line the server printed. Later tests cut the one-time code (last 4
        // characters) and the new password (last 6) from it, so they must read it before another
        // line replaces it.
        rig.server.console = [this](const QString &line) { console = line; };
        rig.wait(300ms);
    }

    // Submits through the forms object without typing into the fields, and settles so that the
    // reply has been handled before the test goes on.
    void logIn()
    {
        forms().logIn("9000000001", "practice");
        rig.settle();
    }

    Rig rig{{.loggedIn = false}};
    QString console;
};

TEST_F(Login, SplashRunsTwoSecondsOncePerProcess)
{
    rig.play("shot lobby-splash");
    EXPECT_TRUE(rig.device.awake);
    // The 300 ms from SetUp count too: at least 1800 ms have been waited here and the splash still
    // shows, while after 600 ms more, 2400 in all, it must be gone.
    rig.wait(1500ms);
    EXPECT_TRUE(lobby().splash()->shown());
    EXPECT_GT(lobby().splash()->progress(), 0.7);
    rig.wait(600ms);
    EXPECT_FALSE(lobby().splash()->shown());
    // Opening the home scene a second time in the same process must not bring the splash back.
    EXPECT_FALSE(rig.open<HomePageAPIManager>(homeScene).splash()->shown());

    rig.configuration.baseUrl = "https://demo.test/";
    // The restart counts as a new process, so the splash is there again to be tapped.
    rig.restart();
    rig.play("expect demo\ntap splash.quit");
    EXPECT_TRUE(rig.device.quitted);
}

TEST_F(Login, LogsInRestartsIntoTheHomePageAndLogsOut)
{
    rig.play(R"(type login.mobile 9000000001
                type login.password wrong+one
                tap login.submit
                expect 406 : Code : - : Wrong mobile number or password
                shot lobby-login
                type login.password practice
                tap login.submit
                expect Practice Player
                expect ID: 1042
                expect 10000)");
    // The first post is the refused attempt. Its plus sign must go out as %2B, since a bare plus
    // in a form is read as a space.
    EXPECT_EQ(rig.network.posts("api/User/login").first().form, "mobile=9000000001&password=wrong%2Bone");
    EXPECT_EQ(stored().text("Mymobile"), "9000000001");
    EXPECT_EQ(stored().text("Myid"), "1042");
    EXPECT_EQ(stored().text("Mytoken"), "test-token");

    // Without this the posts made before the restart would be counted among the two profile
    // fetches expected below.
    rig.network.allPosts.clear();
    rig.restart();
    rig.play("expect Practice Player\nexpect Simulated players");
    const auto fetches = rig.network.posts("api/User/profile");
    ASSERT_EQ(fetches.size(), 2);
    EXPECT_EQ(fetches[0].form, "fcm=&app_version=1&id=1042&token=test-token");
    EXPECT_EQ(fetches[1].field("id"), "1042");

    // Rejecting the mobile number makes sure that what was typed earlier is not left standing in
    // the login panel.
    rig.play("tap logout\nexpect Welcome back\nreject 9000000001\nreject Practice Player");
    EXPECT_FALSE(stored().contains("Mytoken"));
    EXPECT_FALSE(stored().contains("music"));
    EXPECT_EQ(rig.session().token, "");
    // Shows that the logout reached the stored preferences and not just the running session.
    rig.restart();
    rig.play("expect Welcome back");
}

TEST_F(Login, TabGoesRoundTheFieldsAndReturnSends)
{
    rig.play("type login.password practice");
    // Typing left the focus in the password field, so Tab has to wrap round to the mobile field.
    QTest::keyClick(&rig.ui().window(), Qt::Key_Tab);
    // The x must be dropped on entry: 90000x00001 becomes 9000000001, the number that logs in.
    for (const char key : QByteArray("90000x00001"))
        QTest::keyClick(&rig.ui().window(), key);
    QTest::keyClick(&rig.ui().window(), Qt::Key_Return);
    rig.play("expect Practice Player");
}

TEST_F(Login, ChecksWhatWasTypedBeforeAskingTheServer)
{
    // The rows also fix the order of the checks. Empty fields come first, then the length of the
    // number, then the password: 90000 with abc breaks both length rules but gets the message for
    // the number.
    const QList<std::array<QString, 3>> logins{
        {"", "practice", "Please fill mandatory fields."},
        {"90000", "", "Please fill mandatory fields."},
        {"90000", "abc", "Please fill the complete details."},
        {"90000000011", "practice", "Please fill the complete details."},
        {"9000000001", "abc", "Enter min 5 digit required password"},
    };
    for (const auto &[mobile, password, message] : logins) {
        forms().logIn(mobile, password);
        EXPECT_EQ(forms().loginMessage(), message);
    }
    const QList<std::array<QString, 4>> signUps{
        {"", "9000000002", "secret", "Please fill correct details."},
        {"Asha", "900000000", "four", "Please fill correct Mobile Number."},
        {"Asha", "9000000002", "four", "The password does not contain the required minimum 5 characters."},
    };
    for (const auto &[name, mobile, password, message] : signUps) {
        forms().signUp(name, mobile, password, "");
        EXPECT_EQ(forms().signUpMessage(), message);
    }
    // Three and five digits are both refused on the spot; the codes in these tests have four.
    forms().verify("123");
    forms().verify("12345");
    // A message lasts about four seconds: it is still there after 3900 ms and gone after 4100. The
    // three texts joined below are empty only if all three are.
    rig.wait(3900ms);
    EXPECT_EQ(forms().otpMessage(), "Invalid OTP.");
    EXPECT_TRUE(rig.network.allPosts.isEmpty());
    rig.wait(200ms);
    EXPECT_EQ(forms().loginMessage() + forms().signUpMessage() + forms().otpMessage(), "");

    // At login a password of four characters does go to the server, although sign-up above refuses
    // the same one.
    forms().logIn("9000000001", "four");
    rig.settle();
    EXPECT_EQ(rig.network.posts("api/User/login").size(), 1);
}

TEST_F(Login, UnreadableRepliesChangeNothing)
{
    // The bodies are empty, not JSON, cut off, without a user, and with text in place of the list.
    // Two of them are well-formed and carry code 200, so the code alone must not count as a login.
    for (const char *body : {"", "<html>", R"({"code":200,"user_data":[{"id)",
                             R"({"code":200,"user_data":[]})", R"({"code":200,"user_data":"x"})"}) {
        rig.network.answer("api/User/login", body);
        logIn();
        EXPECT_FALSE(lobby().loggedIn()) << body;
        EXPECT_EQ(forms().loginMessage(), "") << body;
        EXPECT_FALSE(stored().contains("Mymobile")) << body;
    }
}

TEST_F(Login, SignsUpWithAOneTimePasswordAndKeepsNoPassword)
{
    // The second attempt types just the number again, so the refusal must leave name and password
    // in the form. Typing replaces a field's text, as the number posted below shows.
    rig.play(R"(tap login.signup
                type signup.name Asha Rao
                type signup.mobile 9000000001
                type signup.password hunter22
                tap signup.submit
                expect Mobile Already Exist, Please Login
                shot lobby-signup
                type signup.mobile 9000000002
                tap signup.submit
                expect sent to 9000000002
                type otp.code 0000
                tap otp.submit
                expect Wrong one-time password
                shot lobby-otp)");
    EXPECT_EQ(rig.network.posts("api/User/send_otp").last().form, "mobile=9000000002&type=register");
    EXPECT_EQ(rig.network.posts("api/User/register").last().form,
              "name=Asha%20Rao&mobile=9000000002&password=hunter22&type=register&otp_id=1&otp=0000&gender=m&"
              "app=Gamehall");

    // A lost connection must keep the typed code and the sign-up data, because the retry below is
    // a single tap with nothing typed again.
    rig.network.fail("api/User/register");
    rig.play("type otp.code " + console.right(4) + "\ntap otp.submit\nexpect Connection error");
    rig.network.passOn("api/User/register");
    rig.play("tap otp.submit\nexpect Registered Successfully\nexpect Welcome back\ntap login.signup\nreject "
             "Asha Rao");
    rig.settle();
    EXPECT_EQ(rig.session().password, "");
    EXPECT_EQ(stored().text("Myid"), "1043");
    // Searches the files lying directly in the data folder for the plain password; QDir does not
    // descend into subfolders here.
    for (const QFileInfo &entry : QDir(rig.dataDir.path()).entryInfoList(QDir::Files)) {
        QFile file(entry.filePath());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("hunter22"));
    }

    // Registration leads back to the login panel but has already stored the new id, so the next
    // start goes straight to the player's home page.
    rig.restart();
    rig.play("expect Asha Rao");
}

TEST_F(Login, ForgottenPasswordIsReplaced)
{
    rig.play(R"(tap login.forgot
                type forgot.mobile 9000000001
                tap forgot.submit
                expect Your new password
                type login.mobile 9000000001)");
    EXPECT_EQ(rig.network.posts("api/User/forgot_password").last().form, "mobile=9000000001");
    rig.play("type login.password " + console.right(6) + "\ntap login.submit\nexpect Practice Player");
}

TEST_F(Login, EndedSessionLeadsToTheLoginPanel)
{
    logIn();
    rig.play("expect Practice Player");
    rig.player().token = "logged-in-elsewhere";
    // Hands code 411 straight to the check instead of waiting for a reply that carries it. The
    // login must then vanish from the preferences and the session alike.
    rig.services().internetCheck.checkInvalid(411);
    rig.play("expect 411 : Code : - : \nexpect Welcome back");
    EXPECT_FALSE(stored().contains("Mymobile"));
    EXPECT_EQ(rig.session().wallet, "");
}

TEST_F(Login, UnreachableServerKeepsTheStoredLogin)
{
    logIn();
    // Has to be set before the restart, which fetches the profile. A failed connection, unlike a
    // 411, says nothing about the login, so the token stays.
    rig.network.fail("api/User/profile");
    rig.restart();
    rig.wait(3s);
    EXPECT_TRUE(lobby().loggedIn());
    EXPECT_EQ(stored().text("Mytoken"), "test-token");
}

TEST_F(Login, DamagedPreferencesGiveTheLoginPanel)
{
    logIn();
    const QString path = rig.dataDir.filePath("preferences.json");
    QByteArray damaged = readFile(path);
    // Keeps the eight letters of the key and four bytes after them, which leaves the JSON
    // unclosed.
    damaged.truncate(damaged.indexOf("Mymobile") + 12); // as if the disk filled up mid-write
    writePrivateFile(path, damaged);

    rig.restart();
    rig.play("expect Welcome back\nreject Practice Player");
    EXPECT_FALSE(lobby().loggedIn());
    logIn();
    // A new Preferences object reads the file itself, so this proves that the damaged one was
    // replaced by a readable one.
    EXPECT_EQ(Preferences(path).text("Mymobile"), "9000000001");
}

TEST_F(Login, LateProfileReplyDoesNotUndoALogout)
{
    logIn();
    rig.network.answer("api/User/profile",
                       R"({"code":200,"user_data":[{"id":"1042","mobile":"9000000001","token":"t"}]})", 1s);
    // Opening the scene sends the fetch and the logout follows at once. The reply arrives a second
    // later with a complete user, which would be stored again if it were still accepted.
    rig.open<HomePageAPIManager>(homeScene).logout();
    rig.wait(2s);
    EXPECT_FALSE(stored().contains("Mymobile"));
    EXPECT_EQ(rig.session().id, "");
}

} // namespace
