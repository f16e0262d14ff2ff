/*
 * Compares playing cards painted where they show with the same cards after a hidden one has
 * painted the pack ahead: both are grabbed from the window and must match pixel for pixel.
 */
#include "support/Testing.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace {

TEST(PaintAhead, ACardOfThePackLooksAsOnePaintedWhereItShows)
{
    Rig rig;
    QQuickWindow &window = rig.ui().window();
    const auto show = [&](const QString &qml) {
        QQmlComponent source(qmlEngine(&window));
        source.setData("import QtQuick\nimport Gamehall.Ui\n" + qml.toUtf8(), {});
        std::unique_ptr<QObject> view(
            source.createWithInitialProperties({{"parent", window.property("canvas")}}));
        if (!view)
            throw std::runtime_error(source.errorString().toStdString());
        rig.settle();
        return view;
    };
    const auto grab = [&](const QString &name) {
        const auto card = show(QString(R"(PlayingCard { x: 20; y: 20; width: 104; name: "%1" })").arg(name));
        return window.grabWindow().copy(0, 0, 160, 200);
    };

    // Capitals name the same cards with other pictures, which are painted where they show.
    const QStringList names{"jkr2", "rs10", "bpk", "rp2"};
    // Taken before the pack exists, so nothing painted ahead can serve them.
    QList<QImage> painted;
    for (const QString &name : names)
        painted.append(grab(name.toUpper()));

    // Held to the end of the test, since the returned pointer owns the card that paints the pack.
    const auto pack = show("PlayingCard { x: 400; width: 104; visible: false; paintsPack: true }");
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_TRUE(grab(names[i]) == painted[i]) << names[i].toStdString();
}

} // namespace
