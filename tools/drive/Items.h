#pragma once

#include <QQuickItem>

#include <optional>

// What a player could see and touch in a window.
namespace items {

// Visible items, in the order they are painted. Lays them out first.
QList<QQuickItem *> visible(QQuickWindow &window);
// The topmost visible, enabled item of that name.
QQuickItem *find(QQuickWindow &window, const QString &name);

QStringList texts(QQuickWindow &window);
QStringList names(QQuickWindow &window);

QRectF sceneRect(const QQuickItem &item);
void scrollIntoView(QQuickItem &item);
// A point at which a press reaches the item; nothing if other controls cover it all.
std::optional<QPoint> reachablePoint(QQuickItem &item);

} // namespace items
