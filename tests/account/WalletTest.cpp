/*
 * Follows money through the wallet: deposits, orders for chips and plans, crypto payments and
 * withdrawals, each checked by its request and by what the player then sees. The scripts run
 * against a practice server whose balances change as a result, so later steps in a test build on
 * the sums of earlier ones. Other tests replace its answers to cover refusals, losses, repeated
 * taps and replies that arrive after the panel has closed. Links to payment apps end up in the
 * rig's device, where they can be compared or made to fail.
 */
#include "Support.h"
#include "account/wallet/Shop.h"
#include "account/wallet/WithDrawalLogs.h"
#include "support/LogLines.h"

#include <QRegularExpression>

using namespace account;

namespace {

TEST(Wallet, ADepositAndAWithdrawalShowUpInTheStatement)
{
    AccountRig rig;
    // A withdrawal needs a UPI id or a bank account on file, and without one the device turns it
    // down.
    rig.session().upiId = "asha@upi";
    rig.play(R"(tap menu.deposit
                type deposit.utr UTR 1
                type deposit.amount 750.50
                shot deposit
                tap deposit.submit
                expect Success, Thank you for the purchase, our team will shortly add your amount into your wallet.)");
    EXPECT_EQ(rig.sent("api/Plan/addcash"), "utr=UTR%201&user_id=1042&price=750.50&token=test-token");
    // The deposit page has to have fetched the picture of its QR code as well.
    EXPECT_TRUE(rig.network.downloads.join(' ').contains("data/qr/code.png"));
    rig.play("reject I have paid\nwait 4");

    // The player starts with 10000: the deposit makes 10750.5, and the third option takes 500,
    // which leaves 10250.5. Options count from 0 on the screen and from 1 in the request, so
    // redeem.2 sends redeem_id=3.
    rig.play("tap menu.withdraw\nexpect 10750.5\nshot withdraw\ntap redeem.2\nexpect Withdrawal "
             "requested\nexpect 10250.5\nshot withdraw-message");
    EXPECT_EQ(rig.sent("api/Redeem/Withdraw"), "user_id=1042&token=test-token&mobile=9000000001&redeem_id=3");
    EXPECT_EQ(rig.session().winningWallet, "10250.5");
    rig.play("tap withdraw.ok\nexpect Pending\nshot withdraw-log");

    // The long wait gives the practice server time to settle the withdrawal, which the log showed
    // as pending and the history then shows as successful.
    rig.play("tap leave\ntap menu.statement\nexpect ( +750.5 )\nexpect ( -500 )\nexpect 10250.5\nshot "
             "statement\nwait 60");
    rig.play("tap leave\ntap menu.history\ntap history.withdrawals\nexpect Successfull");
    rig.play("tap leave\ntap menu.addcash\ntap shop.purchases\nexpect UTR 1\nshot shop-purchases\ntap "
             "leave\nwait 0.1\nreject UTR 1");
    // This request takes the user id alone, without the token that the others here carry.
    EXPECT_EQ(rig.sent("api/User/purchase_history"), "user_id=1042");
}

TEST(Deposit, KeepsItsInputsWhenRefusedOrLost)
{
    AccountRig rig;
    rig.show("Add");
    rig.network.answer("api/Plan/addcash", R"({"code":406,"message":"Unknown UTR"})");
    // Tapping the fifth amount fills in 500, so just the UTR is typed.
    rig.play("shot shop-amounts\ntap amounts.4\ntype deposit.utr 77\ntap deposit.submit\nwait 0.1");
    rig.network.fail("api/Plan/addcash");
    // Submits twice more without typing: the body below still has 77 and 500, so neither the
    // refusal nor the loss emptied the inputs.
    rig.play("tap deposit.submit\nwait 0.1\ntap deposit.submit");
    EXPECT_EQ(rig.sent("api/Plan/addcash"), "utr=77&user_id=1042&price=500&token=test-token");
    // The refusal is told once, and the lost requests raise no toast.
    EXPECT_EQ(rig.toasts, QStringList{"Unknown UTR"});
}

TEST(Deposit, NeverReadsALocalFileForItsQrCode)
{
    AccountRig rig;
    rig.putInGallery();
    // The address names a picture that does exist on the device, so the message below can come
    // only from the kind of address, not from a missing file.
    rig.network.answer("api/Plan/get_qr",
                       R"({"code":200,"qr_image":"file://)" + rig.device.galleryFile.toUtf8() + "\"}");
    rig.show("Deposit");
    rig.play("expect The QR code could not be loaded");
}

TEST(Orders, OpenTheirLinkAndReportTheirStatus)
{
    AccountRig rig;
    rig.show("Shop");
    // Before any order has been placed, the status is asked for order 0.
    rig.play("tap chips.status\nexpect There is no such order");
    EXPECT_EQ(rig.sent("api/plan/check_status"), "user_id=1042&token=test-token&order_id=0");

    // The order is pending at first and paid a few seconds later, when the wallet goes from 10000
    // to 10550.
    rig.play("tap chips.2\nexpect Order 1\ntap chips.status\nexpect Payment pending\nwait 3\ntap "
             "chips.status\nexpect 10550\nshot shop-chips");
    EXPECT_EQ(rig.sent("api/Plan/Place_Order_Upi_Gateway"),
              "user_id=1042&token=test-token&plan_id=3&amount=2");

    rig.play("tap shop.plans\nexpect $ 250\ntap plans.1\nshot shop-plans\ntap plans.pay");
    EXPECT_EQ(rig.session().planId, "2");
    EXPECT_EQ(rig.sent("api/plan/Place_Order_upi"), "user_id=1042&token=test-token&plan_id=2&extra=");
    // Both links are compared in the order in which they were opened: the chips for 500 first,
    // then the plan for 250.
    EXPECT_EQ(rig.device.links, (QList{QUrl("upi://pay?pa=practice@invalid&am=500&tr=1"),
                                       QUrl("upi://pay?pa=practice@invalid&am=250&tr=2")}));

    // 1000 coins are quoted at 12.5 usdt, which is 80 coins to one.
    rig.play("tap shop.crypto\ntype crypto.coins 1000\ntap crypto.submit\nexpect 12.5 usdt\nexpect "
             "PRACTICE-ONLY\nshot shop-crypto");
    EXPECT_EQ(rig.sent("api/Plan/Place_Order_NowPayment"), "user_id=1042&token=test-token&coin=1000");
    // An invalid number has to clear the payment details of the previous order, not just show its
    // message.
    rig.play("type crypto.coins 0\ntap crypto.submit\nexpect Enter a number of coins\nreject PRACTICE-ONLY");
}

// The status is answered only once the player has closed the shop: the wallet on the home page takes it.
TEST(Orders, AStatusAnsweredAfterTheShopHasClosedStillRefreshesTheWallet)
{
    AccountRig rig;
    rig.network.answer("api/plan/check_status", R"({"code":200,"message":"Paid"})", 2s);
    rig.network.answer("api/User/profile", R"({"code":200,
        "user_data":[{"id":"1042","name":"Practice Player","mobile":"9000000001","wallet":"10550"}]})");
    // The reply comes at 2 s and the script looks from 2.5 s on. The home page shortens 10550 to
    // 10.6k.
    rig.play("tap menu.addcash\ntap chips.status\nwait 0.5\ntap leave\nwait 2\nexpect 10.6k");
    EXPECT_EQ(rig.network.posts("api/plan/check_status").size(), 1);
    EXPECT_EQ(rig.session().wallet, "10550");
    // The wallet is refreshed in place: no other scene and no panel is opened for it.
    EXPECT_EQ(rig.scene(), homeScene);
    EXPECT_EQ(rig.services().router.openScreens().size(), 1U);
}

TEST(Orders, ARefusedOneOpensNothing)
{
    AccountRig rig;
    AddChips &chips = *rig.openPanel<Shop>("Shop").chips();
    // Both refusals also carry a link, so code that went by the link and not by the code would
    // open it.
    rig.network.answer("api/Plan/Place_Order_Upi_Gateway",
                       R"({"code":404,"message":"Gone","intentData":"upi://pay"})");
    rig.network.answer("api/plan/Place_Order_upi", R"({"code":406,"message":"Closed","Intent":"upi://pay"})");
    chips.placeOrder("1");
    // The first order has to be finished before the second starts, because the page drops an order
    // while another is under way.
    rig.settle();
    chips.halvarnPlaceOrder("1");
    rig.settle();
    EXPECT_EQ(rig.toasts, (QStringList{"Gone", "Closed"}));
    EXPECT_TRUE(rig.device.links.isEmpty());
}

TEST(Wallet, ADoubleTapSendsOneRequest)
{
    AccountRig rig;
    // Lets the withdrawal past the check for bank details, so that its request really goes out.
    rig.session().accNo = "42";
    auto &shop = rig.openPanel<Shop>("Shop");
    auto &withdrawal = rig.openPanel<WithDrawalLogs>("Withdraw");
    // Nothing settles inside the loop, so the second round meets the requests of the first still
    // under way.
    for (int tap = 0; tap < 2; ++tap) {
        shop.chips()->placeOrder("1");
        shop.chips()->halvarnPlaceOrder("1");
        shop.crypto()->placeOrder("5");
        shop.deposit()->addCash("", "");
        withdrawal.redeemClick(0);
    }
    rig.settle();
    for (const char *path : {"api/Plan/Place_Order_Upi_Gateway", "api/Plan/Place_Order_NowPayment",
                             "api/Plan/addcash", "api/Redeem/Withdraw"})
        EXPECT_EQ(rig.network.posts(path).size(), 1) << path;
    // The two kinds of chip order block each other: the first was already running, so this one is
    // not sent at all.
    EXPECT_EQ(rig.sent("api/plan/Place_Order_upi"), "nothing");
}

TEST(Wallet, WritesWhatFailsToTheDebugLog)
{
    AccountRig rig;
    rig.ui();
    const LogLines log;
    for (const char *path : {"data/qr/code.png", "data/Redeem/bank.png"})
        rig.network.fail(path);
    // A protocol error is asked for here, while a failure without a kind, as on the next line, is
    // logged as a connection error.
    rig.network.fail("api/User/withdrawal_log", TransferError::Protocol);
    rig.network.fail("api/Plan/Place_Order_NowPayment");
    rig.device.linkFailure = "java.lang.SecurityException: Permission Denial";
    rig.play(R"(tap menu.deposit
                expect The QR code could not be loaded
                tap shop.chips
                tap chips.2
                tap shop.crypto
                type crypto.coins 1000
                tap crypto.submit
                tap leave
                tap menu.withdraw
                expect Bank or UPI
                tap withdraw.log
                wait 0.2
                tap leave
                tap menu.addcash
                tap shop.plans
                tap plans.1)");
    // A device with no app for the link is reported differently from other launch failures: that
    // line includes the address.
    rig.device.linkFailure = "android.content.ActivityNotFoundException: No Activity found";
    rig.play("tap plans.pay\nwait 0.2");
    rig.network.fail("api/Plan/Place_Order_Upi_Gateway", TransferError::Protocol);
    rig.play("tap shop.chips\ntap chips.2\nwait 0.2");

    const QString token = rig.session().token;
    // Keeps the lines that begin in one of these ways, so other output does not disturb the
    // comparison.
    const QStringList lines =
        log.lines().filter(QRegularExpression("^(Error|Failed|No application|Protocol error)"));
    // Every tile asks for its own picture, and the practice server gives them all the same one.
    const QStringList tiles(8, "Error: no picture at /data/Redeem/bank.png");
    // The lines follow the order of the script, so a step moved above has to move here too. The
    // failed chip order logs its error without the "Error: " in front.
    EXPECT_EQ(lines, QStringList({"Error downloading image: no picture at /data/qr/code.png",
                                  "Failed to launch intent: java.lang.SecurityException: Permission Denial",
                                  "Error: Connection error"}) +
                         tiles +
                         QStringList({"Error: Protocol error",
                                      "No application can handle this intent. URL: "
                                      "upi://pay?pa=practice@invalid&am=250&tr=2",
                                      "Protocol error"}));
    // The requests carry the session's token, and none of the log lines may repeat it.
    EXPECT_FALSE(log.lines().join('\n').contains(token));

    // Without the login token the order stops on the device: the one post counted below is the
    // earlier, lost one.
    rig.session().tokenLogIn.clear();
    rig.play("tap shop.crypto\ntype crypto.coins 1000\ntap crypto.submit\nwait 0.2");
    EXPECT_EQ(log.lines().last(), "Error: TokenLogIn is null.");
    EXPECT_EQ(rig.network.posts("api/Plan/Place_Order_NowPayment").size(), 1);
}

TEST(Plans, AreAskedForThreeTimesAtMost)
{
    AccountRig rig;
    rig.network.answer("api/Plan", R"({"code":500})");
    auto &shop = rig.openPanel<Shop>("Shop");
    shop.showPage("plans");
    // After half a second just the first request has gone out, so the retries are spaced and not
    // sent at once.
    rig.wait(500ms);
    EXPECT_EQ(rig.network.posts("api/Plan").size(), 1);
    rig.wait(10s);
    // Ten seconds more bring the total to three, the first request included, and the page then
    // stops loading.
    EXPECT_EQ(rig.network.posts("api/Plan").size(), 3);
    EXPECT_FALSE(shop.plans()->loading());
}

TEST(Withdrawal, IsCheckedOnTheDeviceFirst)
{
    // The winnings have to exceed the option: exactly 100 is too little for 100, while 100.5 will
    // do. Either a bank account or a UPI id is enough. Winnings that are no number end it without
    // a message.
    const QList<std::array<QString, 4>> cases = {
        // winnings, bank account, UPI id, message for the option of 100
        {"100", "42", "", "Insufficient coin"},
        {"100.5", "", "", "Please fill your bank details"},
        {"100.5", "42", "", "Withdrawal requested"},
        {"100.5", "", "a@upi", "Withdrawal requested"},
        {"lots", "42", "", ""},
    };
    for (const auto &[winnings, account, upi, message] : cases) {
        AccountRig rig;
        rig.session().winningWallet = winnings;
        rig.session().accNo = account;
        rig.session().upiId = upi;
        auto &screen = rig.openPanel<WithDrawalLogs>("Withdraw");
        screen.redeemClick(0);
        rig.settle();
        EXPECT_EQ(screen.message(), message);
        // Looks at the server's own balance: an accepted withdrawal takes 100 from 10000, and the
        // cases stopped on the device leave it alone.
        EXPECT_EQ(rig.player().wallet(), message == "Withdrawal requested" ? 9900 : 10000);
    }
}

// The server answers only once the player has closed the panel: its thanks, and its answer to a withdrawal
// whatever the code, show on the home page, which stays as it was.
TEST(Wallet, TellsWhatTheServerSaidAfterThePanelHasClosed)
{
    AccountRig rig;
    rig.session().upiId = "asha@upi";
    // This reply has a message but no code, and it still has to bring the thanks.
    rig.network.answer("api/Plan/addcash", R"({"message":"Success"})", 2s);
    rig.network.answer("api/Redeem/Withdraw", R"({"code":406,"message":"Try again tomorrow"})", 2s);
    // Counted before the panels open and compared at the end, to show that the home page was not
    // loaded again.
    const auto homeRequests = rig.network.posts("api/user/game_on_off").size();
    // Each panel is left 0.5 s after its request, the text must be absent at 1 s, and the expect
    // then waits for the reply at 2 s.
    rig.play(R"(tap menu.deposit
                type deposit.utr UTR 1
                type deposit.amount 750.50
                tap deposit.submit
                wait 0.5
                tap leave
                wait 0.5
                reject Thank you
                expect Success, Thank you for the purchase, our team will shortly add your amount into your wallet.
                wait 0.4
                shot deposit-thanks-closed
                tap menu.withdraw
                tap redeem.2
                wait 0.5
                tap leave
                wait 0.5
                reject Try again
                expect Try again tomorrow
                shot withdraw-message-closed)");
    EXPECT_EQ(rig.sent("api/Plan/addcash"), "utr=UTR%201&user_id=1042&price=750.50&token=test-token");
    EXPECT_EQ(rig.sent("api/Redeem/Withdraw"), "user_id=1042&token=test-token&mobile=9000000001&redeem_id=3");
    EXPECT_EQ(rig.scene(), homeScene);
    EXPECT_EQ(rig.services().router.openScreens().size(), 1U);
    EXPECT_EQ(rig.network.posts("api/user/game_on_off").size(), homeRequests);
}

} // namespace
