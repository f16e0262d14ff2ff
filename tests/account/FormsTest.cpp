/*
 * Plays the profile and account panels' forms as a player would, with scripts of taps, typing and
 * expectations, then compares the encoded request body, the session fields and the inputs left in
 * the form. Each rig is built afresh inside its test or loop case, so nothing typed or answered in
 * one reaches the next. A prepared reply or failure has to be set before the submit it is meant
 * for, and sent() lets pending requests come back before it reads the last body. The later tests
 * close the panel while a reply is still two seconds away, to pin down what outlives it.
 */
#include "Support.h"
#include "account/profile/HomeForms.h"
#include "account/profile/MainPanelAPI.h"
#include "app/ProfileDetails.h"
#include "app/Router.h"
#include "app/Toaster.h"

using namespace account;

namespace {

// The form has a bank_detail input of its own: typing 777 has to fill bankDetailField and leave
// accNo, set to 5550001 beforehand, as it was.
TEST(ProfilePanel, SendsTheDetailsAndKeepsAadhaarApartFromTheBankAccount)
{
    AccountRig rig;
    rig.session().accNo = "5550001";
    rig.play("tap menu.profile");
    // The UPI id is left out, so the form has to stop at its own message, which is gone again 3 s
    // later. The ampersand in the name is there for the body checked below: unescaped, it would
    // end the field early.
    rig.play(R"(type details.name Asha & Co
                type details.bank_detail 777
                type details.adhar_card 1234 5678
                tap details.submit
                expect Please fill the complete details
                wait 3
                reject Please fill)");
    // sent() gives the word "nothing" when no post went to the path, so this shows that the
    // incomplete form stayed on the device.
    EXPECT_EQ(rig.sent("api/user/update_profile"), "nothing");

    // Types just the missing id, which works only if the other inputs survived the submit that was
    // stopped.
    rig.play("type details.upi asha@upi\ntap details.submit\nexpect Profile updated\nshot profile-details");
    // Compared as a whole, so the order of the fields counts too. The mobile number goes along
    // although the script never types it.
    EXPECT_EQ(rig.sent("api/user/update_profile"),
              "user_id=1042&token=test-token&name=Asha%20%26%20Co&adhar_card=1234%205678"
              "&bank_detail=777&upi=asha%40upi&mobile=9000000001");
    // The session takes the text as typed, not as the request escapes it.
    EXPECT_EQ(rig.session().name, "Asha & Co");
    EXPECT_EQ(rig.session().adharCardNo, "1234 5678");
    EXPECT_EQ(rig.session().bankDetailField, "777");
    EXPECT_EQ(rig.session().upiId, "asha@upi");
    EXPECT_EQ(rig.session().accNo, "5550001");
    rig.play("wait 2\nreject Profile updated");
}

// The bar has to print the wallet in full, whereas the home page shortens amounts, such as 10550
// to 10.6k.
TEST(ProfilePanel, ShowsTheIdAndTheWalletAsTheSessionHasThem)
{
    AccountRig rig;
    rig.session().wallet = "12500.75";
    rig.play("tap menu.profile\nexpect ID :1042\nexpect 12500.75\nshot profile-bar");
}

// The session wins and the last fetched profile fills the gaps. upi is in both and stays new@upi,
// bank_detail is set just in the profile and comes out as 777, and adhar_card is in neither and
// stays empty. The account number 5550001 must not turn up as bank_detail.
TEST(ProfilePanel, FillsFromTheSessionAndThenFromTheLastProfile)
{
    AccountRig rig;
    rig.session().accNo = "5550001";
    rig.session().upiId = "new@upi";
    rig.services().profile.profileApi.userData = {{.name = "Old", .upi = "old@upi", .bankDetail = "777"}};
    const QVariantMap expected{{"name", "Practice Player"},
                               {"bank_detail", "777"},
                               {"adhar_card", ""},
                               {"upi", "new@upi"},
                               {"mobile", "9000000001"}};
    EXPECT_EQ(rig.openPanel<MainPanelAPI>("Profile").details()->inputs(), expected);
}

TEST(ProfilePanel, BankFormNeedsAFreshPassbookEachTime)
{
    AccountRig rig;
    // Ends with a line break after the submit, so that callers can append their next command
    // directly.
    const QString fill = R"(type bank.bank_name State Bank
                            type bank.acc_holder_name Asha
                            type bank.acc_no 42
                            type bank.ifsc_code SB01
                            tap bank.submit
                            )";
    rig.show("Profile");
    // The text fields are complete and the passbook picture is missing. The message still stands
    // after 10 s, unlike the one on the details form.
    rig.play("tap profile.bank\n" + fill + "wait 10\nexpect Please fill the complete details");
    EXPECT_EQ(rig.sent("api/user/update_bank_details"), "nothing");

    // The picture has to be in the gallery before the tap that picks it, and the short wait lets
    // the pick come back before the submit.
    const QByteArray png = rig.putInGallery();
    rig.play(
        "tap bank.passbook_img\nwait 0.1\nshot profile-bank\ntap bank.submit\nexpect Bank details updated");
    // The picture travels as Base64 with its plus, slash and equals signs escaped; a bare plus in
    // a form body would be read as a space.
    EXPECT_EQ(rig.sent("api/user/update_bank_details"),
              "ifsc_code=SB01&acc_holder_name=Asha&bank_name=State%20Bank&acc_no=42&user_id=1042&token=test-"
              "token&passbook_img=" +
                  asField(png));
    // passbookImg in the session is the name under which the server keeps the upload, and the
    // bytes there are those that were picked.
    EXPECT_EQ(rig.server.uploads.value(rig.session().passbookImg), png);
    EXPECT_EQ(rig.session().accNo, "42");

    // An acceptance empties the form. Typing the same text again is not enough, because the
    // picture went too, and the count of posts stays at one.
    rig.play("reject State Bank\n" + fill + "expect Please fill the complete details");
    EXPECT_EQ(rig.network.posts("api/user/update_bank_details").size(), 1);
}

// The token closes the body as well as following user_id. The account panel's KYC form sends it
// once, so the two forms cannot share one expected body.
TEST(ProfilePanel, KycFormSendsBothCardsAndTheTokenTwice)
{
    AccountRig rig;
    rig.show("Profile");
    const QByteArray aadhaar = rig.putInGallery(1);
    // With one card picked and the other missing, the submit has to stop at the message.
    rig.play(R"(tap profile.kyc
                type kyc.aadhar_no 1111
                type kyc.pan_no ABC
                tap kyc.aadhar_img
                wait 0.1
                tap kyc.submit
                expect Please the fill the detials
                shot profile-kyc)");
    // Both pictures are written to the same gallery file, so the first can arrive intact only if
    // the form took its content when it was picked. The other seed makes the pictures differ, so a
    // swap of the two fields would show.
    const QByteArray pan = rig.putInGallery(2);
    rig.play("tap kyc.pan_img\nwait 0.1\ntap kyc.submit\nexpect Documents received\nreject ABC");
    EXPECT_EQ(rig.sent("api/user/update_kyc"),
              "user_id=1042&token=test-token&aadhar_no=1111&aadhar_img=" + asField(aadhaar) +
                  "&pan_img=" + asField(pan) + "&pan_no=ABC&token=test-token");
    EXPECT_EQ(rig.session().panNo, "ABC");
}

TEST(ProfilePanel, ChangesThePasswordAndKeepsNoCopy)
{
    AccountRig rig;
    rig.show("Profile");
    // "four" has 4 characters and is stopped, "fi+ve" has 5 and passes the length check. With no
    // old password typed, this panel answers that it is wrong, where the account panel asks for
    // complete details.
    rig.play(R"(tap profile.password
                type password.new_password four
                tap password.submit
                expect min 5 number required
                type password.new_password fi+ve
                tap password.submit
                expect The old password is wrong
                shot profile-password
                type password.old_password practice
                tap password.submit
                expect Password changed)");
    // The plus has to go out as %2B, or the server would store "fi ve"; the check on the player's
    // password below confirms what arrived.
    EXPECT_EQ(rig.sent("api/user/change_password"),
              "user_id=1042&token=test-token&old_password=practice&new_password=fi%2Bve");
    EXPECT_EQ(rig.player().password, "fi+ve");
    // Both inputs are empty after the acceptance, so neither password lingers in the form.
    EXPECT_EQ(rig.controller<MainPanelAPI>().password()->inputs(),
              (QVariantMap{{"new_password", ""}, {"old_password", ""}}));
}

TEST(Forms, ARefusalOrALostRequestChangesNothing)
{
    AccountRig rig;
    Form &form = *rig.openPanel<MainPanelAPI>("Profile").details();
    // Fills the inputs by key without the screen. An incomplete form posts nothing, and the two
    // failures below would then never be met.
    for (const char *key : {"name", "bank_detail", "adhar_card", "upi"})
        form.edit(key, "typed");

    // A lost request leaves the status empty: no message of the server's exists to show.
    rig.network.fail("api/user/update_profile");
    form.submit();
    rig.settle();
    EXPECT_EQ(form.status(), "");

    // Takes the place of the failure set above. A refusal does show the server's message, yet
    // keeps the inputs for another try and leaves the session's name alone.
    rig.network.answer("api/user/update_profile", R"({"code":406,"message":"No"})");
    form.submit();
    rig.settle();
    EXPECT_EQ(form.status(), "No");
    EXPECT_FALSE(form.accepted());
    EXPECT_EQ(form.inputs()["upi"], "typed");
    EXPECT_EQ(rig.session().name, "Practice Player");
}

// Both paths answer with the same code 411. The password form just shows the message and its panel
// stays usable, as the next tap proves, while the details form ends with one screen left open.
TEST(Forms, OnlyTheDetailsFormEndsTheSession)
{
    for (const char *panel : {"Profile", "Account"}) {
        AccountRig rig;
        // The details form needs these three filled in, or it would stop as incomplete and never
        // receive the 411.
        rig.session().adharCardNo = rig.session().upiId = rig.session().bankDetailField = "1";
        rig.network.answer("api/user/change_password", R"({"code":411,"message":"Invalid User"})");
        rig.network.answer("api/user/update_profile", R"({"code":411,"message":"Invalid User"})");
        rig.show(panel);
        // The tabs are named after their panel in lower case, so "Profile" gives "tap profile", to
        // which ".password" and ".details" are appended.
        const QString tab = "tap " + QString(panel).toLower();
        rig.play(tab +
                 ".password\ntype password.old_password a\ntype password.new_password bbbbb\n"
                 "tap password.submit\nexpect Invalid User\n" +
                 tab + ".details\ntap details.submit\nwait 0.2");
        EXPECT_EQ(rig.services().router.openScreens().size(), 1U) << panel;
    }
}

// The account panel sends what was typed, with the pictures that the session has on file: none is picked
// here.
TEST(HomeForms, SendWhatWasTypedWithThePicturesOnFile)
{
    AccountRig rig;
    rig.play(R"(tap menu.account
                type details.adhar_card 1111
                type details.upi asha@upi
                type details.email a@b.in
                tap details.submit
                expect Profile updated
                shot account-details)");
    // Here the details carry an email where the profile panel's carry bank_detail; name and mobile
    // are filled in without typing.
    EXPECT_EQ(rig.sent("api/user/update_profile"),
              "user_id=1042&token=test-token&name=Practice%20Player&adhar_card=1111"
              "&email=a%40b.in&upi=asha%40upi&mobile=9000000001");
    EXPECT_EQ(rig.session().email, "a@b.in");
    // Saving the details goes through update_profile alone and must not post to the settings path
    // as well.
    EXPECT_EQ(rig.sent("api/user/setting"), "nothing");

    rig.putInGallery();
    // Opens the picker directly, since this panel offers no "tap to choose". A picture is waiting
    // in the gallery, yet the submit below is still incomplete, so this form does not take it.
    rig.controller<HomeForms>().bank()->document("passbook_img")->openGallery();
    rig.play(R"(tap account.kyc
                reject tap to choose
                tap account.bank
                reject tap to choose
                type bank.bank_name SB
                type bank.acc_holder_name Asha
                type bank.acc_no 42
                type bank.ifsc_code SB01
                tap bank.submit
                expect Please fill the complete details
                shot account-bank-none
                wait 3
                reject Please fill)");
    EXPECT_EQ(rig.sent("api/user/update_bank_details"), "nothing");

    // The names of pictures on file arrive while the panel is open; changed() makes the form take
    // them up without being reopened.
    Session &session = rig.session();
    session.passbookImg = "passbook1.png";
    session.adharCardImg = "aadhaar1.png";
    session.panImg = "pan1.png";
    emit session.changed();
    // Counted before the two submits and compared after them: neither acceptance may fetch the
    // profile again.
    const auto profileFetches = rig.network.posts("api/User/profile").size();
    // These replies hold no file names, so the session has to keep the names it already has.
    rig.network.answer("api/user/update_bank_details", R"({"code":200,"message":"Bank details updated"})");
    rig.network.answer("api/user/update_kyc", R"({"code":200,"message":"Documents received"})");
    // The bank fields are still there from the submit that was stopped, so one tap is enough now.
    rig.play("tap bank.submit\nexpect Bank details updated\nshot account-bank");
    // The passbook goes out as the file name on record, not as picture data.
    EXPECT_EQ(rig.sent("api/user/update_bank_details"),
              "ifsc_code=SB01&acc_holder_name=Asha&bank_name=SB&acc_no=42&user_id=1042&token=test-token&"
              "passbook_img=passbook1.png");
    rig.play(
        "tap account.kyc\ntype kyc.pan_no ABC\ntap kyc.submit\nexpect Documents received\nshot account-kyc");
    // aadhar_no was not typed on this tab: 1111 is the number that the details form saved earlier
    // in the test.
    EXPECT_EQ(
        rig.sent("api/user/update_kyc"),
        "user_id=1042&token=test-token&aadhar_no=1111&aadhar_img=aadhaar1.png&pan_img=pan1.png&pan_no=ABC");
    EXPECT_EQ(
        QStringList({session.accNo, session.ifscCode, session.panNo, session.passbookImg, session.panImg}),
        QStringList({"42", "SB01", "ABC", "passbook1.png", "pan1.png"}));
    EXPECT_EQ(rig.network.posts("api/User/profile").size(), profileFetches);

    // Three characters are enough for a new password here, where the profile panel asks for five,
    // and a missing old password is stopped on the device.
    rig.play(R"(tap account.password
                type password.new_password new
                tap password.submit
                expect Please fill the complete details
                type password.old_password practice
                tap password.submit
                expect Password changed)");
    // The passwords come before user_id and token, the reverse of the profile panel's order.
    EXPECT_EQ(rig.sent("api/user/change_password"),
              "old_password=practice&new_password=new&user_id=1042&token=test-token");
}

// After a refusal the KYC message goes at 2 s and its background 3 s later; after a lost request what shows
// goes at 3 s; after an acceptance both go at 2 s.
TEST(HomeForms, KycMessageAndBackgroundHideOnTheirOwnTimes)
{
    AccountRig rig;
    Session &session = rig.session();
    // With both numbers and both pictures in the session, the KYC form can be submitted without
    // typing.
    session.adharCardNo = "1111";
    session.panNo = "ABC";
    session.adharCardImg = "aadhaar1.png";
    session.panImg = "pan1.png";
    emit session.changed();
    // The background outlives its words, so it is looked up by its name, afresh at each call.
    const auto backgroundShown = [&] { return rig.ui().names().contains("kyc.status"); };

    rig.network.answer("api/user/update_kyc", R"({"code":406,"message":"Documents refused"})");
    // Brackets the 2 s limit: the message is still there at 1.8 s and gone at 2.1 s, with the
    // background left standing.
    rig.play("tap menu.account\ntap account.kyc\ntap kyc.submit\nexpect Documents refused\nwait 1.8\n"
             "expect Documents refused\nwait 0.3\nreject Documents refused\nshot account-kyc-background");
    EXPECT_TRUE(backgroundShown());
    // 2.1 s and 2.7 s make 4.8 s, just short of the 5 s at which the background goes; the next 0.3
    // s pass it.
    rig.play("wait 2.7");
    EXPECT_TRUE(backgroundShown());
    rig.play("wait 0.3");
    EXPECT_FALSE(backgroundShown());

    // The second submit comes 1 s into the refusal's 2 s. Its loss has to replace the running
    // timer: otherwise the old message would go after one more second, but it still shows at 2.7 s
    // and is gone at 3.1 s.
    rig.play("tap kyc.submit\nexpect Documents refused\nwait 1");
    rig.network.fail("api/user/update_kyc");
    rig.play("tap kyc.submit\nwait 2.7\nexpect Documents refused");
    EXPECT_TRUE(backgroundShown());
    rig.play("wait 0.4\nreject Documents refused");
    EXPECT_FALSE(backgroundShown());

    rig.network.answer("api/user/update_kyc", R"({"code":200,"message":"Documents received"})");
    rig.play("tap kyc.submit\nexpect Documents received\nwait 1.8\nexpect Documents received\nwait 0.3\n"
             "reject Documents received");
    EXPECT_FALSE(backgroundShown());
}

// The server answers only once the player has closed the panel: the session still takes what it accepted, and
// a withdrawal then goes out on it.
TEST(Forms, KeepWhatTheServerAcceptedAfterTheirPanelHasClosed)
{
    // kept picks out the session fields that a form should have filled, in the order of expected,
    // so that one loop can serve forms with different fields.
    struct Case {
        QString path, fill;
        std::function<QStringList(const Session &)> kept;
        QStringList expected;
    };
    // Each fill leaves a UPI id or a bank account in the session, one of which the withdrawal at
    // the end of the loop requires.
    const QList<Case> cases = {
        {"api/user/update_profile",
         "tap menu.account\ntype details.adhar_card 1111\ntype details.upi asha@upi\ntap details.submit",
         [](const Session &session) {
             return QStringList{session.adharCardNo, session.upiId};
         },
         {"1111", "asha@upi"}},
        {"api/user/update_bank_details",
         R"(tap menu.profile
            tap profile.bank
            type bank.bank_name State Bank
            type bank.acc_holder_name Asha
            type bank.acc_no 42
            type bank.ifsc_code SB01
            tap bank.passbook_img
            wait 0.1
            tap bank.submit)",
         [](const Session &session) {
             return QStringList{session.bankName, session.accHolderName, session.accNo, session.ifscCode};
         },
         {"State Bank", "Asha", "42", "SB01"}},
    };
    for (const Case &form : cases) {
        SCOPED_TRACE(form.path.toStdString());
        AccountRig rig;
        rig.putInGallery();
        // The reply takes 2 s. The panel is left after 0.5 s, and the following 2 s reach past the
        // reply, to 2.5 s.
        rig.network.answer(form.path, R"({"code":200,"message":"Saved"})", 2s);
        rig.play(form.fill + "\nwait 0.5\ntap leave\nwait 2");
        // Closing the panel must not send the form a second time.
        EXPECT_EQ(rig.network.posts(form.path).size(), 1);
        EXPECT_EQ(form.kept(rig.session()), form.expected);

        // The withdrawal gets past the device's own check only if the session really holds the
        // details accepted after the panel had closed.
        rig.play("tap menu.withdraw\ntap redeem.2\nwait 0.5");
        EXPECT_EQ(rig.network.posts("api/Redeem/Withdraw").size(), 1);
        EXPECT_TRUE(rig.ui().texts().contains("Withdrawal requested"));
    }
}

// What the server says to a form whose panel has closed shows on the screen that the player is on, once.
TEST(Forms, TellWhatTheServerSaidAfterTheirPanelHasClosed)
{
    // reply is the whole body from the server, told the message in it that has to reach the
    // player.
    struct Case {
        QString path, fill, reply, told;
    };
    const QList<Case> cases = {
        {"api/user/update_profile",
         "tap menu.account\ntype details.adhar_card 1111\ntype details.upi asha@upi\ntap details.submit",
         R"({"code":406,"message":"This UPI id is taken"})", "This UPI id is taken"},
        {"api/user/change_password",
         "tap menu.profile\ntap profile.password\ntype password.old_password a\n"
         "type password.new_password bbbbb\ntap password.submit",
         R"({"code":200,"message":"Password changed"})", "Password changed"},
    };
    for (const Case &form : cases) {
        SCOPED_TRACE(form.path.toStdString());
        AccountRig rig;
        // Collects the toasts as they are raised, because the screen alone would not show whether
        // the same text came twice.
        QStringList toasts;
        QObject::connect(&rig.services().toaster, &Toaster::toasted,
                         [&](const QString &text) { toasts.append(text); });
        rig.network.answer(form.path, form.reply.toUtf8(), 2s);
        // One second after the submit the text must not be there yet; the expect then waits for
        // the reply, due at 2 s.
        rig.play(form.fill + "\nwait 0.5\ntap leave\nwait 0.5\nreject " + form.told + "\nexpect " +
                 form.told);
        // Leaves time for a second toast, so that the list below proves there was one.
        rig.wait(5s);
        EXPECT_EQ(toasts, QStringList{form.told});
        // Empty in both cases: the refused UPI id must not slip into the session, and the password
        // form never touches it.
        EXPECT_EQ(rig.session().upiId, "");
        EXPECT_EQ(rig.services().router.openScreens().size(), 1U);
    }
}

// A closed panel lives on only for what it still has to do, and goes with the scene or with the player's
// login.
TEST(Forms, ALeftSceneOrALogoutEndsWhatAClosedPanelStillHadToDo)
{
    struct Case {
        QString ending; // drive commands, while the reply is on its way
        QString upiId;  // in the session, once the reply would have come
    };
    // The first case has no ending and serves as the yardstick: the closed panel waits for its
    // reply and the id arrives. In the other two the reply has nobody left to act on it.
    const QList<Case> cases = {
        {"", "asha@upi"},
        {"open ZUQHomePage", ""},
        {"tap logout\nexpect Welcome back", ""},
    };
    for (const Case &left : cases) {
        SCOPED_TRACE(left.ending.toStdString());
        AccountRig rig;
        rig.network.answer("api/user/update_profile", R"({"code":200,"message":"Saved"})", 2s);
        rig.play("tap menu.account\ntype details.adhar_card 1111\ntype details.upi asha@upi");
        // Set by the destroyed signal, since a deleted controller can no longer be asked. The
        // connection has to be made while the panel is still open.
        bool gone = false;
        QObject::connect(&rig.controller<HomeForms>(), &QObject::destroyed, [&] { gone = true; });
        rig.play("tap details.submit\nwait 0.5\ntap leave\nwait 0.1\n" + left.ending);
        // About 0.6 s after the submit, with the reply still to come: an ending deletes the
        // controller at once, and without one it lives on.
        EXPECT_EQ(gone, !left.ending.isEmpty());
        rig.wait(5s); // the reply, and the status that it shows for 2 s
        EXPECT_TRUE(gone);
        EXPECT_EQ(rig.session().upiId, left.upiId);
        // The request had left before the ending, so it counts once in each case; what differs is
        // whether its answer changes the session.
        EXPECT_EQ(rig.network.posts("api/user/update_profile").size(), 1);
    }
}

} // namespace
