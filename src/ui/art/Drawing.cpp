#include "ui/art/Drawing.h"

#include <QCache>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QSGImageNode>

#include <map>
#include <memory>

namespace {

constexpr qsizetype cacheBytes = 24 << 20;
constexpr qreal canvasLongSide = 1280;
constexpr qreal canvasShortSide = 720;
constexpr qreal smallArea = 260 * 260;

QCache<QString, QImage> &paintings()
{
    static QCache<QString, QImage> cache(cacheBytes);
    return cache;
}

std::shared_ptr<QSGTexture> sharedTexture(QQuickWindow *window, const QImage &image)
{
    thread_local std::map<std::pair<QQuickWindow *, qint64>, std::weak_ptr<QSGTexture>> textures;
    const std::pair key(window, image.cacheKey());
    if (const auto known = textures.find(key); known != textures.end() && !known->second.expired())
        return known->second.lock();

    std::erase_if(textures, [](const auto &entry) { return entry.second.expired(); });
    std::shared_ptr<QSGTexture> texture(
        window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    textures[key] = texture;
    return texture;
}

struct DrawingNode : QSGNode {
    QSGImageNode *quad = nullptr;
    std::shared_ptr<QSGTexture> texture;
};

} // namespace

Drawing::Drawing(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Drawing::lookChanged, this, &QQuickItem::polish);
}

qreal Drawing::density() const
{
    const QSize screen = window()->size();
    const qreal canvasScale = std::min(std::max(screen.width(), screen.height()) / canvasLongSide,
                                       std::min(screen.width(), screen.height()) / canvasShortSide);
    // In steps, so that dragging a window's edge does not repaint everything at each pixel.
    const qreal exact = std::max(1.0, std::ceil(canvasScale * window()->effectiveDevicePixelRatio() * 4) / 4);
    // Small things get turned and enlarged: spare pixels keep their edges clean.
    return width() * height() <= smallArea ? std::max(exact, 2.0) : exact;
}

QString Drawing::look() const
{
    QString look;
    const QMetaObject *type = metaObject();
    for (int i = staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        if (type->property(i).notifySignal() == QMetaMethod::fromSignal(&Drawing::lookChanged))
            look += type->property(i).name() + type->property(i).read(this).toString() + u'|';
    }
    return look;
}

void Drawing::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void Drawing::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
            connect(data.window, resized, this, &QQuickItem::polish, Qt::UniqueConnection);
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged ||
        change == ItemDevicePixelRatioHasChanged)
        polish();
}

void Drawing::updatePolish()
{
    if (!isVisible())
        return;
    const QSize pixels = (paintedArea().size() * density()).toSize();
    const QString key =
        QString::asprintf("%s %gx%g %d ", typeid(*this).name(), width(), height(), pixels.width()) + look();
    if (std::exchange(m_key, key) == key)
        return;

    if (bounds().isEmpty() || pixels.isEmpty()) {
        m_image = {};
    } else if (const QImage *known = paintings().object(key)) {
        m_image = *known;
    } else {
        m_image = render(pixels);
        if (isShared())
            paintings().insert(key, new QImage(m_image), m_image.sizeInBytes());
    }
    update();
}

QSGNode *Drawing::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_image.isNull()) {
        delete old;
        return nullptr;
    }

    auto *node = old ? static_cast<DrawingNode *>(old) : new DrawingNode;
    if (!node->quad)
        node->quad = window()->createImageNode();
    auto texture = sharedTexture(window(), m_image);
    node->quad->setTexture(texture.get());
    node->quad->setSourceRect(m_image.rect());
    node->quad->setFiltering(QSGTexture::Linear);
    node->quad->setRect(paintedArea());
    node->texture = std::move(texture);
    if (!node->quad->parent())
        node->appendChildNode(node->quad);
    return node;
}

QRectF Drawing::paintedArea() const
{
    return bounds().adjusted(-bleed(), -bleed(), bleed(), bleed());
}

QImage Drawing::render(QSize pixels) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area = paintedArea();
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    painter.translate(-area.topLeft());
    painter.setPen(Qt::NoPen);
    paint(painter);
    return image;
}
