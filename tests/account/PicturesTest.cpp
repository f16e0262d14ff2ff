/*
 * Covers the ways a player's picture can change, by stock avatar, gallery or camera, and how
 * panels get to show it. The profile panel sends a stock avatar by name, while the account panel's
 * chooser uploads it as PNG data like a picked file or a photo. The rig's device supplies the
 * gallery file, the camera frame and the permission, which therefore have to be set before the tap
 * that uses them. Uploads are checked byte for byte, and refusals by their toasts and by the
 * picture staying as it was.
 */
#include "Support.h"
#include "account/profile/HomeForms.h"
#include "account/profile/MainPanelAPI.h"
#include "account/wallet/WithDrawalLogs.h"
#include "app/ProfileDetails.h"
#include "platform/Files.h"
#include "support/LogLines.h"

using namespace account;

namespace {

// The body of a picture upload up to its last field; the tests append the escaped picture.
const QByteArray pictureUpload =
    "user_id=1042&token=test-token&name=Practice%20Player&mobile=9000000001&profile_pic=";

TEST(StockAvatars, ThePanelSendsTheNameAndStartsAtTheFirstTile)
{
    AccountRig rig;
    rig.show("Profile");
    // Picks a tile and closes without confirming: on reopening, the choice has to be back at tile
    // 0.
    rig.play("tap account.picture\nshot profile-picture\ntap picture.avatars\ntap avatar.3\ntap "
             "avatar.close\ntap picture.avatars\nwait 0.3");
    EXPECT_EQ(rig.controller<MainPanelAPI>().avatars()->chosen(), 0);

    // Tiles count from 0 and the file names from 1, so tile 2 is avatar3.png.
    rig.play("tap avatar.2\nshot profile-avatars\ntap avatar.confirm");
    EXPECT_EQ(rig.sent("api/user/update_profile"),
              "user_id=1042&token=test-token&name=Practice%20Player&mobile=9000000001&avatar=avatar3.png");
    EXPECT_EQ(rig.session().imgId, "avatar3.png");
    rig.play("reject Use this avatar");
}

TEST(StockAvatars, TheHomeChooserKeepsAndUploadsThePicture)
{
    AccountRig rig;
    rig.show("Account");
    rig.play("tap picture.change\ntap avatar.1\ntap avatar.confirm\nexpect Your avatar is updated\nshot "
             "account-avatars");
    // The chooser keeps the picture on the device as Base64 text, and the upload has to consist of
    // exactly those bytes.
    const QByteArray png = QByteArray::fromBase64(rig.services().preferences.text("ProfileImage").toLatin1());
    EXPECT_EQ(rig.sent("api/user/update_profile"), pictureUpload + asField(png));
    // The profile is fetched once more after the upload.
    EXPECT_EQ(rig.sent("api/User/profile"), "fcm=&app_version=1&id=1042&token=test-token");
    EXPECT_EQ(rig.server.uploads.value(rig.session().profilePic), png);
    // The chooser stays up for about a second after the success before it closes, and the notice
    // outlasts it.
    rig.play(
        "expect Use this avatar\nwait 1.2\nreject Use this avatar\nwait 3\nreject Your avatar is updated");

    // When it is opened again, the chooser starts from the picture kept on the device.
    AvatarSelect &chooser = *rig.controller<HomeForms>().avatars();
    chooser.open();
    EXPECT_EQ(chooser.picture(), QImage::fromData(png));
}

// The upload is answered only once the player has closed the account panel: the notice shows on the home
// page.
TEST(StockAvatars, TheHomeChooserSaysSoAfterItsPanelHasClosed)
{
    AccountRig rig;
    rig.network.answer("api/user/update_profile", R"({"code":200,"message":"Saved"})", 3s);
    rig.show("Account");
    // 1.5 s and 0.5 s make 2 s, a second before the reply, so the notice must not show yet.
    rig.play("tap picture.change\ntap avatar.1\ntap avatar.confirm\nwait 1.5\ntap leave\nwait 0.5\n"
             "reject Your avatar\nexpect Your avatar is updated");
    rig.wait(5s);
    EXPECT_EQ(rig.toasts, QStringList{"Your avatar is updated"});
    EXPECT_EQ(rig.services().router.openScreens().size(), 1U);
}

TEST(Pictures, AreKnownStraightAfterALogin)
{
    // Uses the plain rig because AccountRig starts with the player already logged in.
    Rig rig({.loggedIn = false});
    // Placed in the server's record before the login, so the form can know the file name only from
    // what the login brings.
    rig.player().kyc = {{"aadhar_img", "front.png"}};
    rig.play(R"(type login.mobile 9000000001
                type login.password practice
                tap login.submit
                tap menu.account
                tap picture.change
                shot account-all-avatars
                tap avatar.11)");
    EXPECT_EQ(rig.controller<HomeForms>().kyc()->document("aadhar_img")->value(), "front.png");
}

TEST(Gallery, ReportsSuccessOnlyWhenTheServerAccepts)
{
    AccountRig rig;
    const QByteArray png = rig.putInGallery();
    rig.network.answer("api/user/update_profile", R"({"code":406,"message":"Too large"})");
    rig.show("Account");
    // Taken before the pick, to show that a refused upload does not replace the picture on the
    // panel.
    const QImage before = rig.controller<HomeForms>().picture();
    rig.play("tap picture.change\ntap picture.gallery\nwait 0.2");
    EXPECT_EQ(rig.toasts, QStringList{"Too large"});
    EXPECT_EQ(rig.controller<HomeForms>().picture(), before);

    rig.network.passOn("api/user/update_profile");
    rig.play("tap picture.gallery\nexpect Successfuly Updated\nreject Use this avatar");
    EXPECT_EQ(rig.sent("api/user/update_profile"), pictureUpload + asField(png));
    // 48 by 30 is the size of the picture that putInGallery makes.
    EXPECT_EQ(rig.controller<HomeForms>().picture().size(), QSize(48, 30));
}

TEST(Gallery, UploadsNothingButAPicture)
{
    AccountRig rig;
    auto &panel = rig.openPanel<MainPanelAPI>("Profile");
    // Named like a picture but holding plain text, so the name alone must not decide.
    writePrivateFile(rig.dataDir.filePath("text.png"), "no picture");
    for (const QString &file :
         {QString(), rig.dataDir.filePath("text.png"), rig.dataDir.filePath("missing.png")}) {
        rig.device.galleryFile = file;
        panel.gallery()->openGallery();
        panel.bank()->document("passbook_img")->openGallery();
        rig.settle();
    }
    // Three files through two pickers make six picks. The empty name stands for a player who chose
    // nothing and stays silent; the two bad files give 2 x 2 = 4 toasts.
    EXPECT_EQ(rig.toasts, QStringList(4, "That file could not be read as a picture"));
    EXPECT_FALSE(panel.bank()->document("passbook_img")->attached());
    EXPECT_EQ(rig.sent("api/user/update_profile"), "nothing");
}

TEST(Gallery, WritesARefusedPermissionToTheDebugLog)
{
    AccountRig rig;
    rig.ui();
    const LogLines log;
    auto &panel = rig.openPanel<MainPanelAPI>("Profile");
    // The granted round is there to show that it adds no line: the log has two for the three
    // tries.
    for (const Device::Consent consent :
         {Device::Consent::MayAskAgain, Device::Consent::Refused, Device::Consent::Granted}) {
        rig.device.consent = consent;
        panel.gallery()->openGallery();
        rig.settle();
    }
    EXPECT_EQ(log.lines().filter("Permission"),
              (QStringList{"Permission should be asked", "Permission denied"}));
}

TEST(Pictures, ThePanelsTakeTheOwnPictureThroughTheGate)
{
    AccountRig rig;
    Profile::ProfileDetails &profile = rig.services().profile;
    profile.isProfileImage = false;
    // A panel takes the picture when it opens, so it is shown again after each change of the gate.
    rig.show("Profile");
    EXPECT_TRUE(rig.controller<MainPanelAPI>().picture().isNull());

    profile.isProfileImage = true;
    rig.show("Profile");
    const QImage shown = rig.controller<MainPanelAPI>().picture();
    // Has to stop the test here: two null images compare equal, and the next check would then
    // prove nothing.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(profile.sprite(), shown);

    // Once the gate has closed, a panel shows the last picture that it let through.
    profile.isProfileImage = false;
    rig.show("Withdraw");
    EXPECT_EQ(rig.controller<WithDrawalLogs>().picture(), shown);
}

TEST(Camera, StaysIdleWithoutPermissionOrCameraAndThenTakesAPhoto)
{
    AccountRig rig;
    rig.device.consent = Device::Consent::Refused;
    rig.show("Profile");
    rig.play("tap profile.picture\ntap picture.camera\nexpect Camera permission denied.");
    rig.device.consent = Device::Consent::Granted;
    rig.play("tap picture.camera\nexpect No camera found on the device.\nexpect Stop Photo");

    const QByteArray png = rig.putInGallery();
    // The camera sees the gallery picture, so the photo's upload can be compared with the same
    // PNG.
    rig.device.cameraFrame = QImage(rig.device.galleryFile);
    // With a frame available, one tap starts the camera and sends nothing yet; the next one takes
    // the photo and uploads it.
    rig.play("tap picture.camera\nwait 0.1\nreject No camera");
    EXPECT_EQ(rig.sent("api/user/update_profile"), "nothing");
    rig.play("tap picture.camera\nexpect Take Photo");
    EXPECT_EQ(rig.sent("api/user/update_profile"), pictureUpload + asField(png));

    // Going to another page while the camera runs has to switch it off.
    rig.play("tap picture.camera\nwait 0.1\ntap profile.bank");
    EXPECT_FALSE(rig.controller<MainPanelAPI>().camera()->isCapturing());
}

} // namespace
