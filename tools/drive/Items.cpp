/*
 * Tells what a user could see and press in a Qt Quick window. visible() flattens the item tree,
 * parents first and siblings by z, and the searches, the listings and the test for covered
 * controls all build on that list. Positions are compared in scene coordinates and cut down by
 * clipping ancestors. Reading the tree is not passive: it lays items out first, which may create
 * or delete some.
 */
#include "Items.h"

#include <QQuickWindow>

namespace items {

namespace {

void collect(QQuickItem &item, QList<QQuickItem *> &found)
{
    if (!item.isVisible() || item.opacity() == 0)
        return;
    // Applies pending layout now, since it may create or move children, and no frame need come
    // along to do it.
    item.ensurePolished();
    found.append(&item);
    QList<QQuickItem *> children = item.childItems();
    // Items with equal z keep their order, in which the later sibling lies on top.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    // Laying out a list may delete the siblings that come after.
    for (const QPointer<QQuickItem> &child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child)
            collect(*child, found);
    }
}

// The part of the scene where the item can show: the window, cut by each ancestor that clips. The
// item's own clip plays no part.
QRectF clipOf(const QQuickItem &item)
{
    QRectF clip(QPointF(), item.window()->size());
    for (const QQuickItem *outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip())
            clip &= sceneRect(*outer);
    }
    return clip;
}

bool covers(const QQuickItem &item, QPointF point)
{
    return item.contains(item.mapFromScene(point)) && clipOf(item).contains(point);
}

void scrollAlong(QQuickItem &flickable, const char *position, double start, double end, double length)
{
    // In a view 400 long, an item from 450 to 500 gives 100 and one that starts at -30 gives -30;
    // one that lies fully inside gives 0 and nothing moves.
    const double overhang = start < 0 ? start : std::max(0.0, end - length);
    if (overhang != 0)
        flickable.setProperty(position, flickable.property(position).toDouble() + overhang);
}

} // namespace

QList<QQuickItem *> visible(QQuickWindow &window)
{
    QList<QQuickItem *> found;
    collect(*window.contentItem(), found);
    return found;
}

QQuickItem *find(QQuickWindow &window, const QString &name)
{
    const QList<QQuickItem *> all = visible(window);
    // Searched from the end, so of several enabled items with one name the uppermost wins.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const QQuickItem *item) {
        return item->objectName() == name && item->isEnabled();
    });
    return found == all.rend() ? nullptr : *found;
}

QStringList texts(QQuickWindow &window)
{
    QStringList texts;
    for (const QQuickItem *item : visible(window)) {
        const bool isInput = item->inherits("QQuickTextInput");
        if (!isInput && !item->inherits("QQuickText") && !item->inherits("QQuickTextEdit"))
            continue;
        // displayText is what an input shows, so a password comes out as its mask.
        const QString text = item->property(isInput ? "displayText" : "text").toString();
        if (!text.isEmpty() && clipOf(*item).intersects(sceneRect(*item)))
            texts.append(text);
    }
    return texts;
}

QStringList names(QQuickWindow &window)
{
    QStringList names;
    for (const QQuickItem *item : visible(window)) {
        if (item != window.contentItem() && !item->objectName().isEmpty() && item->isEnabled())
            names.append(item->objectName());
    }
    return names;
}

QRectF sceneRect(const QQuickItem &item)
{
    return item.mapRectToScene(item.boundingRect());
}

void scrollIntoView(QQuickItem &item)
{
    // Works from the inside out: the place is measured anew for each outer view, after the inner
    // ones have scrolled.
    for (QQuickItem *outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->inherits("QQuickFlickable"))
            continue;
        const QRectF place = item.mapRectToItem(outer, item.boundingRect());
        scrollAlong(*outer, "contentX", place.left(), place.right(), outer->width());
        scrollAlong(*outer, "contentY", place.top(), place.bottom(), outer->height());
    }
}

std::optional<QPoint> reachablePoint(QQuickItem &item)
{
    // Only what is painted later can be in the way.
    QList<QQuickItem *> above = visible(*item.window());
    above.remove(0, above.indexOf(&item) + 1);
    // Drops what does not count as in the way: disabled items, those that accept no button, plain
    // texts, and the item's own descendants.
    above.removeIf([&](const QQuickItem *other) {
        return !other->isEnabled() || other->acceptedMouseButtons() == Qt::NoButton ||
               item.isAncestorOf(other) || other->inherits("QQuickText");
    });
    const bool takesPresses = item.acceptedMouseButtons() != Qt::NoButton;

    // The centre is tried first, then points as far out as 12% from the edges, so a partly covered
    // control is still pressed where it is free. In an item of 200 by 40 the first are (100, 20),
    // (50, 20) and (150, 20).
    constexpr std::array fractions{0.5, 0.25, 0.75, 0.12, 0.88};
    for (const double y : fractions) {
        for (const double x : fractions) {
            const QPoint point = item.mapToScene({item.width() * x, item.height() * y}).toPoint();
            const auto inTheWay = [&](const QQuickItem *other) {
                // An item that only marks a place is pressed through the area that its parent lays over it.
                const bool servesIt = !takesPresses && other->objectName().isEmpty() &&
                                      other->parentItem() == item.parentItem();
                return !servesIt && covers(*other, point);
            };
            if (covers(item, point) && std::ranges::none_of(above, inTheWay))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace items
