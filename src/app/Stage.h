#pragma once

#include "app/Router.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

// The window: gives every screen that the router opens its view. It must go before the App does.
class Stage : public QObject
{
public:
    explicit Stage(const Services &services,
                   QQmlComponent::CompilationMode preloading = QQmlComponent::Asynchronous);
    ~Stage() override;

    QQuickWindow &window() const { return *m_window; }

private:
    QQmlComponent &component(const QString &view, QQmlComponent::CompilationMode mode);
    QObject *create(const QString &view, const QVariantMap &properties);
    void show(const Screen &screen, Controller *controller);

    Router &m_router;
    QQmlEngine m_engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> m_components;
    std::unique_ptr<QQuickWindow> m_window;
    std::map<Controller *, std::unique_ptr<QObject>> m_views;
};
