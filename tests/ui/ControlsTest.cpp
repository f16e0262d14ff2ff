/*
 * Checks the painted controls mostly by their pixels: cards and emoji go straight into images,
 * while pictures, drawings and a dialog lie over the home page of a running rig. QML views pass
 * through the fixture's show(), which keeps the latest one alive; a test then settles the rig or
 * grabs the window, so that pending work has landed before it looks. Where sharing or scale
 * matters, a probe drawing reports how often and how large it was painted.
 */
#include "platform/Worker.h"
#include "support/Testing.h"
#include "ui/art/Brushwork.h"
#include "ui/art/CardFace.h"
#include "ui/art/Drawing.h"
#include "ui/art/Picture.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSet>
#include <QThread>

#include <thread>

namespace {

QImage cardImage(const QString &name)
{
    QImage image(100, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintCard(painter, image.rect(), name);
    return image;
}

// A red drawing that counts its paintings and tells the size of the last.
class Probe final : public Drawing
{
public:
    Probe(QQuickItem *parent, QSizeF size) : Drawing(parent) { setSize(size); }

    mutable int paintings = 0;
    mutable QSize pixels;

protected:
    void paint(QPainter &painter) const override
    {
        ++paintings;
        // The size is the paint device's, in real pixels, which differ from the item's own units
        // once the screen or zoom scales it.
        pixels = {painter.device()->width(), painter.device()->height()};
        painter.fillRect(bounds(), Qt::red);
    }
};

struct Controls : testing::Test {
    // Lays a view over the home page.
    QQuickItem &show(const QByteArray &qml)
    {
        QQuickWindow &window = rig.ui().window();
        QQmlComponent source(qmlEngine(&window));
        source.setData("import QtQuick\nimport Gamehall.Ui\n" + qml, {});
        // The initial parent places the item on the canvas but does not own it; the unique_ptr
        // does, and it drops the previous view only after this one is built.
        view.reset(source.createWithInitialProperties({{"parent", window.property("canvas")}}));
        if (!view)
            throw std::runtime_error(source.errorString().toStdString());
        return *qobject_cast<QQuickItem *>(view.get());
    }

    // Declared before the view, so the view is destroyed first, while the window it was laid in
    // still lives.
    Rig rig;
    std::unique_ptr<QObject> view;
};

TEST(Cards, EveryNameHasAFaceOfItsOwnAndAnyOtherIsABack)
{
    QStringList names{"jkr1", "jkr2"};
    for (const QString suit : {"rp", "bl", "rs", "bp"}) {
        for (const QString &rank : QString("a 2 3 4 5 6 7 8 9 10 j q k").split(' '))
            names.append(suit + rank);
    }
    // Starting with the back makes a known name that falls back to it fail as a duplicate.
    QList<QImage> seen{cardImage("")};
    for (const QString &name : names) {
        const QImage face = cardImage(name);
        EXPECT_FALSE(seen.contains(face)) << name.toStdString();
        // Neither case nor a trailing underscore changes the face: "RP10_" paints the same as
        // "rp10".
        EXPECT_TRUE(cardImage(name.toUpper() + '_') == face) << name.toStdString();
        seen.append(face);
    }
    // Near misses show the back: a rank of 1, 11 or -2, an unknown suit, a suit without a rank, a
    // third joker.
    for (const char *name : {"rs1", "rs11", "rs-2", "xx5", "bp", "jkr3", "_"})
        EXPECT_TRUE(cardImage(name) == seen.first()) << name;
}

// The opaque part of an emoji painted into a square of 64, if it is in colour.
QRect emojiArea(const QString &emoji)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    brushwork::paintEmoji(painter, image.rect(), emoji);
    QRect area;
    QSet<QRgb> colours; // a glyph painted as a mask would have one
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) {
                area |= QRect(x, y, 1, 1);
                colours.insert(image.pixel(x, y));
            }
        }
    }
    // Too few colours give a null rectangle, whose width and height of 0 fail the size checks of
    // the caller.
    return colours.size() > 16 ? area : QRect();
}

TEST(Emoji, AreOneColouredPictureEachOnEveryThread)
{
    // A joined sequence is one picture, as tall as a single emoji, not three side by side.
    const QStringList emoji{"🐯", "🐉", "👨‍👩‍👧", "👩🏽"};
    QList<QRect> onMain;
    for (const QString &each : emoji) {
        onMain.append(emojiArea(each));
        // Three glyphs side by side in the 64 pixels would be about 21 tall each, so more than 40
        // both ways means one picture.
        EXPECT_GT(onMain.back().height(), 40) << each.toStdString();
        EXPECT_GT(onMain.back().width(), 40) << each.toStdString();
    }
    EXPECT_TRUE(emojiArea({}).isNull());

    std::vector<std::thread> painters;
    // Sized before the threads start, so the references they hold stay valid; each thread appends
    // only to its own list, which needs no lock.
    std::vector<QList<QRect>> onThreads(4);
    for (auto &areas : onThreads) {
        painters.emplace_back([&areas, &emoji] {
            for (int round = 0; round < 3; ++round) {
                for (const QString &each : emoji)
                    areas.append(emojiArea(each));
            }
        });
    }
    for (auto &painter : painters)
        painter.join();
    for (const auto &areas : onThreads)
        EXPECT_EQ(areas, onMain + onMain + onMain);
}

TEST_F(Controls, PictureKeepsTheOldOneWhenAFetchFails)
{
    auto &picture = dynamic_cast<Picture &>(show("Picture { width: 64; height: 64 }"));
    picture.setAddress(rig.configuration.profileImage("avatar2.png"));
    rig.settle();
    const QImage first = picture.image();
    ASSERT_FALSE(first.isNull());

    rig.server.uploads.insert("broken.png", "not a picture");
    for (const char *name : {"missing.png", "broken.png"}) {
        picture.setAddress(rig.configuration.profileImage(name));
        rig.settle();
        EXPECT_TRUE(picture.image() == first) << name;
    }

    // The address is cleared before the rig settles, so whatever this fetch brings comes too late
    // and must not fill the picture.
    picture.setAddress(rig.configuration.profileImage("avatar3.png"));
    picture.setAddress({});
    rig.settle();
    EXPECT_FALSE(picture.ready());
}

TEST_F(Controls, DrawingsOfOneSizeKeepTheirOwnLook)
{
    // The dice differ in colour alone, so a painting shared by size would show one colour twice.
    QQuickItem &row =
        show(R"(Row { Repeater { model: ["red", "blue"]; Die { value: 0; color: modelData } } })");
    rig.settle();
    const auto colorAt = [this](int x) { return rig.ui().window().grabWindow().pixelColor(x, 32); };
    EXPECT_GT(colorAt(32).red(), 200);
    EXPECT_LT(colorAt(96).red(), 100);

    row.childItems().at(1)->setProperty("color", QColor(Qt::red));
    EXPECT_GT(colorAt(96).red(), 200);
}

TEST_F(Controls, DrawingsChangedOrGoneWhilePaintingShowTheirLookInTheNextFrame)
{
    rig.ui().window();
    // The home page's own paintings must be done before the workers are held, or they would wait
    // behind the semaphore too.
    rig.settle();
    // Every worker waits, so the new view's paintings wait too while the view goes on.
    QSemaphore workers;
    std::vector<Subscription> held;
    for (int i = 0; i < QThread::idealThreadCount(); ++i)
        held.push_back(runOffThread([&workers] { workers.acquire(); }, {}));

    QQuickItem &row = show(R"(Row {
        Die { value: 0; color: "blue" }
        Die { value: 0; color: "green"; width: 100 }
        Picture { width: 64; height: 64 }
        Die { value: 0; color: "blue"; width: 90 }
        Die { value: 0; color: "magenta" }
    })");
    // This list is a copy, so the indexes stay put while the items at 1 and 3 are deleted.
    const auto drawings = row.childItems();
    drawings[0]->setProperty("color", QColor(Qt::red));
    QImage yellow(8, 8, QImage::Format_ARGB32_Premultiplied);
    yellow.fill(Qt::yellow);
    drawings[2]->setProperty("image", yellow);
    delete drawings[1];
    delete drawings[3];
    workers.release(int(held.size()));

    // Changed, gone, changed, as painted: the frame that follows waits for what they look like now.
    const QImage frame = rig.ui().window().grabWindow();
    EXPECT_GT(frame.pixelColor(32, 32).red(), 200);
    EXPECT_LT(frame.pixelColor(32, 32).blue(), 100);
    // With the green die gone the picture spans 64 to 128; had the die stayed, this point would be
    // green.
    EXPECT_EQ(frame.pixelColor(96, 32), QColor(Qt::yellow));
    EXPECT_GT(frame.pixelColor(160, 32).blue(), 200);
    EXPECT_GT(frame.pixelColor(160, 32).red(), 200);
    EXPECT_LT(frame.pixelColor(160, 32).green(), 100);
}

TEST_F(Controls, DrawingsHaveThePixelsOfTheirSizeOnScreenTimesTheirZoom)
{
    QQuickWindow &window = rig.ui().window();
    auto *canvas = window.property("canvas").value<QQuickItem *>();
    struct Case {
        QSize screen;
        QSizeF size;
        qreal zoom;
        QSize pixels;
    };
    // The canvas is 1280 by 720 units. At 2560 by 1600 its scale is the smaller of 2 and 2.22;
    // times the zoom of 1.5 that makes 3, so 54 by 30 becomes 162 by 90. A factor of 1.3 goes up
    // to 1.5, and 53 times 1.5, which is 79.5, rounds to 80.
    for (const Case &test : {
             Case{{1280, 720}, {50, 30}, 1, {50, 30}},   // small things too: no spare pixels unless asked for
             Case{{1280, 720}, {51, 30}, 2, {102, 60}},  // held up larger by an animation
             Case{{1280, 720}, {52, 30}, 1.3, {78, 45}}, // in quarter steps
             Case{{1920, 1080}, {53, 30}, 1, {80, 45}},
             Case{{2560, 1600}, {54, 30}, 1.5, {162, 90}}, // the canvas's short side sets its scale
             Case{{640, 360}, {55, 30}, 1, {55, 30}},      // never fewer pixels than units
         }) {
        window.resize(test.screen);
        Probe probe(canvas, test.size);
        probe.setProperty("zoom", test.zoom);
        window.grabWindow();
        EXPECT_EQ(probe.pixels, test.pixels) << test.screen.width() << " " << test.size.width();
        EXPECT_EQ(probe.paintings, 1);
    }
}

TEST_F(Controls, DrawingsThatLookAlikeArePaintedOnceAndDrawnAgainWhenShownAgain)
{
    QQuickWindow &window = rig.ui().window();
    auto *canvas = window.property("canvas").value<QQuickItem *>();
    Probe first(canvas, {61, 47});
    Probe second(canvas, {61, 47});
    second.setX(100);
    window.grabWindow();
    EXPECT_EQ(first.paintings + second.paintings, 1);

    second.setSize({62, 47});
    window.grabWindow();
    EXPECT_EQ(first.paintings + second.paintings, 2);

    // Once shown, no copy of its picture stays beside the texture; off the window the texture goes too, so
    // back on, it is painted again.
    rig.settle();
    for (Probe *probe : {&first, &second})
        probe->setParentItem(nullptr);
    // Items leave the scene graph with its next frame, so this grab lets the textures go before
    // one probe returns.
    window.grabWindow();
    second.setParentItem(canvas);
    EXPECT_EQ(window.grabWindow().pixelColor(130, 20), QColor(Qt::red));
    EXPECT_EQ(first.paintings + second.paintings, 3);
}

TEST_F(Controls, DialogKeepsTapsFromWhatLiesBelow)
{
    show(R"(ConfirmDialog { text: "Sure?"; onRejected: shown = false })");
    EXPECT_THROW(rig.play("tap logout"), Driver::Failure);
    // The tap that failed now succeeds, so it was the dialog that blocked it and not a missing
    // button.
    rig.play("tap confirm.no\nreject Sure?\ntap logout\nexpect Welcome back");
}

} // namespace
