#include "platform/DesktopDevice.h"
#include "Doubles.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickView>
#include <QScreen>
#include <QTemporaryFile>

TEST(DesktopDevice, TurnsTheWindowAndBack)
{
    QWindow window;
    window.resize(3200, 1800);
    DesktopDevice device;
    device.attach(&window);
    device.setOrientation(Device::Orientation::Portrait);
    // The tolerance allows for whole pixels. The height must also fit the screen, so turning may
    // shrink the window, and turning back has to restore the remembered 3200 by 1800.
    EXPECT_NEAR(double(window.width()) / window.height(), 9.0 / 16, 0.01);
    EXPECT_LE(window.height(), window.screen()->size().height());
    device.setOrientation(Device::Orientation::Landscape);
    EXPECT_EQ(window.size(), QSize(3200, 1800));
}

TEST(DesktopDevice, ReportsEachPauseAndResumeButNotTheStart)
{
    DesktopDevice device;
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    int changes = 0;
    QObject::connect(&device, &Device::pausedOrResumed, [&] { ++changes; });
    // Inactive pauses and Active resumes; Suspended comes while already paused and adds nothing,
    // which makes 2 changes.
    for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);
    EXPECT_EQ(changes, 2);
}

TEST(DesktopDevice, HandsOverPaymentLinksButNothingLocal)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml; QtObject { function take(link: url) { objectName += link } }", {});
    const std::unique_ptr<QObject> outsideApp(component.create());
    // Handlers are also set for the schemes that must be refused, so a link that got through would
    // be recorded in objectName instead of being opened.
    const QStringList schemes{"upi", "file", "content", ""};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, outsideApp.get(), "take");

    DesktopDevice device;
    EXPECT_TRUE(device.openLink(QUrl("upi://pay?am=10")));
    for (const char *address : {"file:///bin/sh", "FILE:///bin/sh", "/bin/sh", "content://contacts", ""})
        EXPECT_FALSE(device.openLink(QUrl(address))) << address;
    EXPECT_EQ(outsideApp->objectName(), "upi://pay?am=10");
    // URL handlers belong to the whole process and would outlive outsideApp, which is destroyed at
    // the end of this test.
    std::ranges::for_each(schemes, QDesktopServices::unsetUrlHandler);
}

TEST(DesktopDevice, TheGalleryGivesTheChosenFileOrNothing)
{
    // The space in the name shows that the dialog's URL is turned back into a plain path.
    QTemporaryFile picture(QDir::temp().filePath("my picture XXXXXX.png"));
    ASSERT_TRUE(picture.open());
    QQuickView view;
    view.resize(800, 600);
    view.show();
    DesktopDevice device;
    device.attach(&view);

    for (const bool accepted : {true, false}) {
        // An empty optional means no call yet, while an empty string means that the dialog was
        // rejected, even with a file selected.
        std::optional<QString> path;
        const Subscription picking = device.pickFromGallery([&](const QString &chosen) { path = chosen; });
        QObject *dialog = view.children().last();
        ASSERT_TRUE(dialog->property("visible").toBool());
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(picture.fileName()));
        QMetaObject::invokeMethod(dialog, accepted ? "accept" : "reject");
        ASSERT_TRUE(eventually([&] { return path.has_value(); }));
        EXPECT_EQ(*path, accepted ? picture.fileName() : "");
    }
}
