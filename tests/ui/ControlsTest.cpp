#include "platform/Worker.h"
#include "support/Testing.h"
#include "ui/art/CardFace.h"
#include "ui/art/Picture.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QSemaphore>
#include <QThread>

namespace {

QImage cardImage(const QString &name)
{
    QImage image(100, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintCard(painter, image.rect(), name);
    return image;
}

struct Controls : testing::Test {
    // Lays a view over the home page.
    QQuickItem &show(const QByteArray &qml)
    {
        QQuickWindow &window = rig.ui().window();
        QQmlComponent source(qmlEngine(&window));
        source.setData("import QtQuick\nimport Gamehall.Ui\n" + qml, {});
        view.reset(source.createWithInitialProperties({{"parent", window.property("canvas")}}));
        if (!view)
            throw std::runtime_error(source.errorString().toStdString());
        return *qobject_cast<QQuickItem *>(view.get());
    }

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
    QList<QImage> seen{cardImage("")};
    for (const QString &name : names) {
        const QImage face = cardImage(name);
        EXPECT_FALSE(seen.contains(face)) << name.toStdString();
        EXPECT_TRUE(cardImage(name.toUpper() + '_') == face) << name.toStdString();
        seen.append(face);
    }
    for (const char *name : {"rs1", "rs11", "rs-2", "xx5", "bp", "jkr3", "_"})
        EXPECT_TRUE(cardImage(name) == seen.first()) << name;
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

    picture.setAddress(rig.configuration.profileImage("avatar3.png"));
    picture.setAddress({});
    rig.settle();
    EXPECT_FALSE(picture.ready());
}

TEST_F(Controls, DrawingsOfOneSizeKeepTheirOwnLook)
{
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
    rig.settle();
    // Every worker waits, so the drawings' paintings wait too while the view goes on.
    QSemaphore workers;
    std::vector<Subscription> held;
    for (int i = 0; i < QThread::idealThreadCount(); ++i)
        held.push_back(runOffThread([&workers] { workers.acquire(); }, {}));

    QQuickItem &row = show(R"(Row {
        Die { value: 0; color: "blue" }
        Die { value: 0; color: "green"; width: 100 }
        Picture { width: 64; height: 64 }
        Die { value: 0; color: "blue"; width: 90 }
    })");
    const auto drawings = row.childItems();
    drawings[0]->setProperty("color", QColor(Qt::red));
    QImage yellow(8, 8, QImage::Format_ARGB32_Premultiplied);
    yellow.fill(Qt::yellow);
    drawings[2]->setProperty("image", yellow);
    delete drawings[1];
    delete drawings[3];
    workers.release(int(held.size()));

    // Die, gone, picture: the frame that follows waits for what they look like now.
    const QImage frame = rig.ui().window().grabWindow();
    EXPECT_GT(frame.pixelColor(32, 32).red(), 200);
    EXPECT_LT(frame.pixelColor(32, 32).blue(), 100);
    EXPECT_EQ(frame.pixelColor(96, 32), QColor(Qt::yellow));
}

TEST_F(Controls, DialogKeepsTapsFromWhatLiesBelow)
{
    show(R"(ConfirmDialog { text: "Sure?"; onRejected: shown = false })");
    EXPECT_THROW(rig.play("tap logout"), Driver::Failure);
    rig.play("tap confirm.no\nreject Sure?\ntap logout\nexpect Welcome back");
}

} // namespace
