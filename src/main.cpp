/*
 * Starts the program: checks the configuration, builds the platform services, then the app and its
 * window, and runs the event loop. Locals are destroyed in reverse order, so what others use has
 * to be declared before them.
 */
#include "Scenes.h"
#include "app/App.h"
#include "app/Stage.h"
#include "platform/Memory.h"
#include "platform/QtNetwork.h"
#include "platform/RealClock.h"
#include "platform/Speakers.h"
#include "platform/Worker.h"

#ifdef Q_OS_ANDROID
#include "platform/AndroidDevice.h"
using ThisDevice = AndroidDevice;
#else
#include "platform/DesktopDevice.h"
using ThisDevice = DesktopDevice;
#endif

#include <QGuiApplication>
#include <QScopeGuard>

int main(int argc, char **argv)
{
    useLessMemory();
    QCoreApplication::setApplicationName("Gamehall");
    const Configuration configuration = Configuration::load();
    // Checked before there is an application or a window, so a bad configuration ends in a logged
    // line and exit code 1.
    if (const QString problem = configuration.problem(); !problem.isEmpty()) {
        qCritical().noquote() << problem;
        return 1;
    }

    const QGuiApplication application(argc, argv);
    // Declared between the application and the services, so it runs on the way out after the
    // stage, the app and the services are gone, but while the application still exists.
    const auto finishWork = qScopeGuard(finishOffThreadWork);

    RealClock clock;
    Random random(std::random_device{}());
    QtNetwork network;
    Speakers speakers;
    ThisDevice device;
    const App app(configuration, {clock, random, network, speakers, device}, allScreens());

    const Stage stage(app.services());
    device.attach(&stage.window());
    stage.window().show();
    return QGuiApplication::exec();
}
