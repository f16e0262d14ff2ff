/*
 * Checks how Pictures shares, repeats, decodes and abandons downloads. A test asks for an address,
 * answers the recorded exchange by hand, and finds the delivered images in got, where a null image
 * stands for failure. Time passes only when the manual clock is advanced.
 */
#include "platform/Pictures.h"
#include "Doubles.h"
#include "platform/Worker.h"

#include <QBuffer>

namespace {

QByteArray png(Qt::GlobalColor colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

struct PictureDownloads : testing::Test {
    Subscription ask(const QUrl &url = QUrl("http://host/a.png"))
    {
        return pictures.fetch(url, [this](const QImage &image) { got.append(image); });
    }

    // Answers the newest request. Decoding happens off the main thread, so that work has to be
    // finished before got is looked at.
    void answer(const HttpResponse &response)
    {
        network.exchanges.back().answer(response);
        finishOffThreadWork();
    }

    // One complete round; taking the image out again leaves got as it was for the next one.
    QImage download(const HttpResponse &response)
    {
        const Subscription asked = ask();
        answer(response);
        return got.takeLast();
    }

    ManualClock clock;
    ScriptedNetwork network;
    Pictures pictures{network, clock};
    QList<QImage> got;
};

} // namespace

TEST_F(PictureDownloads, ManyAskersShareOneRequest)
{
    Subscription askers[] = {ask(), ask(), ask()};
    askers[0].cancel();
    ASSERT_EQ(network.exchanges.size(), 1u);
    // One answer reaches the two askers who are left; the cancelled one gets nothing.
    answer({.body = png(Qt::red)});
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[1].pixelColor(0, 0), Qt::red);
}

TEST_F(PictureDownloads, TheLastAskerToLeaveAbortsTheRequest)
{
    ask().cancel();
    // An empty callback shows that the request itself was cancelled. The next download then needs
    // a new one.
    EXPECT_FALSE(network.exchanges[0].done);
    EXPECT_FALSE(download({.body = png(Qt::red)}).isNull());
}

TEST_F(PictureDownloads, OnlyChangedBytesAreDecodedAgain)
{
    const QImage first = download({.body = png(Qt::red)});
    // Qt gives copies that share their data the same cache key, so equal keys mean that the same
    // bytes were not decoded a second time.
    EXPECT_EQ(download({.body = png(Qt::red)}).cacheKey(), first.cacheKey());
    EXPECT_EQ(download({.body = png(Qt::blue)}).pixelColor(0, 0), Qt::blue);
}

TEST_F(PictureDownloads, FailuresAndLocalAddressesGiveNoPicture)
{
    EXPECT_TRUE(download({.body = "<html>"}).isNull());
    EXPECT_TRUE(download({}).isNull());
    // The body is a good picture, but a reported error outweighs it.
    EXPECT_TRUE(download({.error = TransferError::Protocol, .body = png(Qt::red)}).isNull());

    const Subscription local = ask(QUrl("file:///etc/a.png"));
    // The refusal of a local address also arrives through the clock, not from inside fetch(). The
    // three requests counted below are those of the downloads above.
    clock.advance(0s);
    EXPECT_TRUE(got.size() == 1 && got[0].isNull());
    EXPECT_EQ(network.exchanges.size(), 3u);
}

TEST_F(PictureDownloads, AnAskerMayCancelAnotherAndAskAgainWhenItsPictureComes)
{
    Subscription first, second;
    first = pictures.fetch(QUrl("http://host/a.png"), [&](const QImage &) {
        second.cancel();
        // Asking again while the old download is being delivered must start a new request; the
        // second answer() relies on finding one.
        first = ask();
    });
    second = ask();
    answer({.body = png(Qt::red)});
    EXPECT_TRUE(got.isEmpty());
    answer({.body = png(Qt::red)});
    EXPECT_EQ(got.size(), 1);
}

// The 10 seconds count from the start of the download, not from the asker who joined at 5 s:
// nothing new is sent at 9.9 s, a second request goes out at 10 s. Another 60 s add none, but a
// new asker then starts a third.
TEST_F(PictureDownloads, ADownloadLateToComeHoldsBackNobodyWhoJoinedItOrAsksLater)
{
    const Subscription first = ask();
    clock.advance(5s);
    const Subscription joined = ask();
    clock.advance(4900ms);
    ASSERT_EQ(network.exchanges.size(), 1u);
    clock.advance(100ms);
    ASSERT_EQ(network.exchanges.size(), 2u);
    clock.advance(60s);
    ASSERT_EQ(network.exchanges.size(), 2u);
    const Subscription late = ask();
    ASSERT_EQ(network.exchanges.size(), 3u);

    // Whichever comes first serves everybody, and the others are no longer needed.
    answer({.body = png(Qt::red)});
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[0].pixelColor(0, 0), Qt::red);
    EXPECT_FALSE(network.exchanges[0].done || network.exchanges[1].done);
    // The download is over once it has been delivered, so a later asker causes a fourth request.
    const Subscription again = ask();
    EXPECT_EQ(network.exchanges.size(), 4u);
}

TEST_F(PictureDownloads, AFailedDownloadLeavesTheOthersOfItsAddressRunning)
{
    const Subscription first = ask();
    clock.advance(10s);
    const Subscription second = ask();
    answer({.error = TransferError::Connection});
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].isNull());
    // Goes to the first exchange directly, since answer() speaks only to the newest. One asker has
    // already received the failure, and the other still gets its picture from here.
    network.exchanges[0].answer({.body = png(Qt::red)});
    finishOffThreadWork();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[1].pixelColor(0, 0), Qt::red);
}
