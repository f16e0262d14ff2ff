/*
 * Builds the main window and then mirrors the router: opened creates a screen's view, and closing
 * destroys it. Preloading and creation share the components that component() keeps by view name,
 * so a view loaded behind the progress bar is ready when its screen opens.
 */
#include "app/Stage.h"

#include "app/NewAudioManager.h"
#include "app/Toaster.h"
#include "ui/ViewServices.h"

#include <QQuickItem>

Stage::Stage(const Services &services, QQmlComponent::CompilationMode preloading) : m_router(services.router)
{
    m_engine.setImportPathList(QStringList("qrc:/qml") + m_engine.importPathList());
    m_window.reset(qobject_cast<QQuickWindow *>(
        create("App/MainWindow", {{"toaster", QVariant::fromValue(&services.toaster)}})));

    auto *views = ViewServices::of(m_engine);
    views->setPictures(&services.pictures);
    connect(views, &ViewServices::buttonTapped, &services.audio, &NewAudioManager::playButtonSound);

    m_router.viewProgress = [this, preloading](const Screen &screen) {
        // Building the next scene must not hold up the loader's own first frame.
        if (preloading == QQmlComponent::Asynchronous && !m_window->isSceneGraphInitialized())
            return 0.0;
        const QQmlComponent &view = component(screen.view, preloading);
        // Held at 0.9 while the component is loading, so that only an ended load gives 1.0 and
        // lets the loader scene go on. A failed load gives 1.0 too, and create() then reports its
        // error.
        return view.isLoading() ? std::min(view.progress(), 0.9) : 1.0;
    };
    connect(&m_router, &Router::opened, this, &Stage::show);
    connect(&m_router, &Router::closing, this, [this](Controller *controller) { m_views.erase(controller); });
    // Screens opened before the connections above were made get their views here.
    for (const auto &[screen, controller] : m_router.openScreens())
        show(*screen, controller.get());
}

Stage::~Stage()
{
    // The function set in the constructor captures this stage, and the router may call it after
    // the stage is gone.
    m_router.viewProgress = [](const Screen &) { return 1.0; };
}

QQmlComponent &Stage::component(const QString &view, QQmlComponent::CompilationMode mode)
{
    // A reference into the map: a new name starts as a null entry, which the assignment below
    // fills.
    auto &known = m_components[view];
    // Asking again without Asynchronous waits for a load that is under way.
    if (!known || (known->isLoading() && mode == QQmlComponent::PreferSynchronous))
        known = std::make_unique<QQmlComponent>(&m_engine, QUrl("qrc:/qml/Gamehall/" + view + ".qml"), mode);
    return *known;
}

QObject *Stage::create(const QString &view, const QVariantMap &properties)
{
    QQmlComponent &source = component(view, QQmlComponent::PreferSynchronous);
    QObject *object = source.isReady() ? source.createWithInitialProperties(properties) : nullptr;
    if (!object) // views are compiled in, so this is a fault of the build
        qFatal("%s", qPrintable(source.errorString()));
    return object;
}

void Stage::show(const Screen &screen, Controller *controller)
{
    // Only a scene sets the orientation, and a panel leaves it alone. The router adds a screen to
    // its stack before it emits opened, so a new scene is already the active one here.
    if (&screen == m_router.activeScene())
        m_window->setProperty("portrait", (screen.traits & Screen::Portrait) != 0);
    // Keeps the QML engine from deleting the controller, which belongs to the router's unique_ptr.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    m_views[controller].reset(create(screen.view, {{"controller", QVariant::fromValue(controller)},
                                                   {"parent", m_window->property("canvas")}}));
}
