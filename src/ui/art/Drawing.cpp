#include "ui/art/Drawing.h"

#include "platform/Worker.h"

#include <QCache>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtEndian>

#include <future>
#include <map>

namespace {

constexpr qsizetype cacheBytes = 24 << 20;
constexpr qreal canvasLongSide = 1280;
constexpr qreal canvasShortSide = 720;
// Pixels that one worker paints of a large picture, and the most workers that share one.
constexpr qint64 bandArea = 1 << 17;
constexpr qint64 maxBands = 6;
// The byte order of the scene graph's textures, so that a picture goes into one as it is.
constexpr QImage::Format pictureFormat = QImage::Format_RGBA8888_Premultiplied;

// The properties that make up a drawing's look.
QList<QMetaProperty> lookProperties(const QObject &drawing)
{
    QList<QMetaProperty> properties;
    const QMetaObject *type = drawing.metaObject();
    for (int i = Drawing::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        if (type->property(i).notifySignal() == QMetaMethod::fromSignal(&Drawing::lookChanged))
            properties.append(type->property(i));
    }
    return properties;
}

struct DrawingNode : QSGNode {
    QSGImageNode *quad = nullptr;
    std::shared_ptr<QSGTexture> texture;
    QString key;
};

} // namespace

// One picture of a drawing, painted on a worker from a copy of the drawing. The copy is made and destroyed on
// the main thread, and only the worker reads it meanwhile, so the view may go on changing the drawing itself.
class Drawing::Painting
{
public:
    Painting(const Drawing &drawing, QSize pixels, Drawing::Where where)
    {
        std::promise<QImage> painted;
        m_image = painted.get_future().share();
        QImage image(pixels, pictureFormat);
        if (where == OnWorkers)
            m_copy = makeCopy(drawing);
        if (!m_copy) { // as is a class that cannot be made without arguments
            drawing.render(image, image.rect());
            painted.set_value(image);
            return;
        }
        drawing.copyLook(*m_copy);

        // A large picture is painted in bands of rows side by side. Each band paints the whole drawing,
        // clipped to its own rows of one image.
        const int bands = int(std::clamp(qint64(pixels.width()) * pixels.height() / bandArea, 1LL, maxBands));
        uchar *const bits = image.bits();
        const auto promise = std::make_shared<std::promise<QImage>>(std::move(painted));
        const auto unpainted = std::make_shared<std::atomic<int>>(bands);
        m_bandsAtWork = bands;
        for (int band = 0; band < bands; ++band) {
            const int top = pixels.height() * band / bands;
            const QRect rows(0, top, pixels.width(), pixels.height() * (band + 1) / bands - top);
            const auto paintBand = [copy = m_copy.get(), image, bits, rows, promise, unpainted] {
                QImage rowsOfImage(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
                copy->render(rowsOfImage, rows);
                if (--*unpainted == 0)
                    promise->set_value(image);
            };
            m_work.push_back(runOffThread(paintBand, [this] {
                if (--m_bandsAtWork == 0)
                    m_copy.reset();
            }));
        }
    }
    Painting(const Painting &) = delete;
    Painting &operator=(const Painting &) = delete;
    // The worker may still be reading the copy.
    ~Painting() { m_image.wait(); }

    // Waits until it is painted. From the main thread, or from the scene graph's while the main one waits.
    const QImage &image() const { return m_image.get(); }

    // Pictures that drawings alike share while they are being painted, until one is in a texture. Main
    // thread only.
    static QCache<QString, std::shared_ptr<Painting>> &shared()
    {
        static QCache<QString, std::shared_ptr<Painting>> cache(cacheBytes);
        return cache;
    }

    // Pictures painted ahead of need, for as long as some drawing holds them: the cache may have let them go.
    static std::map<QString, std::weak_ptr<Painting>> &ahead()
    {
        static std::map<QString, std::weak_ptr<Painting>> held;
        return held;
    }

    // The picture of `key` that drawings alike share or that is held painted ahead, if there is one.
    static std::shared_ptr<Painting> known(const QString &key)
    {
        if (const auto *cached = shared().object(key))
            return *cached;
        const auto held = ahead().find(key);
        return held != ahead().end() ? held->second.lock() : nullptr;
    }

    static void share(const QString &key, const std::shared_ptr<Painting> &painting, QSize pixels)
    {
        shared().insert(key, new std::shared_ptr(painting), qsizetype(pixels.width()) * pixels.height() * 4);
    }

    using Copy = std::unique_ptr<Drawing, std::function<void(Drawing *)>>;

    // Of the drawing's own class in C++: a view's drawing that declares members of its own has a class of the
    // view's making, which only the view could make.
    static Copy makeCopy(const Drawing &drawing)
    {
        for (const QMetaObject *type = drawing.metaObject(); type != &Drawing::staticMetaObject;
             type = type->superClass()) {
            const QMetaType made = type->metaType();
            if (auto *copy = made.isValid() ? static_cast<Drawing *>(made.create()) : nullptr)
                return Copy(copy, [made](Drawing *copy) { made.destroy(copy); });
        }
        return {};
    }

private:
    std::shared_future<QImage> m_image;
    Copy m_copy;
    int m_bandsAtWork = 0;
    // Dropped first: the copy's release may still be on its way to a painting that is gone.
    std::vector<Subscription> m_work;
};

Drawing::Drawing(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Drawing::lookChanged, this, &QQuickItem::polish);
}

Drawing::~Drawing() = default;

qreal Drawing::density() const
{
    const QSize screen = window()->size();
    const qreal canvasScale = std::min(std::max(screen.width(), screen.height()) / canvasLongSide,
                                       std::min(screen.width(), screen.height()) / canvasShortSide);
    // In steps, so that dragging a window's edge does not repaint everything at each pixel.
    return std::max(1.0, std::ceil(canvasScale * window()->effectiveDevicePixelRatio() * m_zoom * 4) / 4);
}

QString Drawing::look() const
{
    QString look;
    for (const QMetaProperty &property : lookProperties(*this))
        look += property.name() + property.read(this).toString() + u'|';
    return look;
}

void Drawing::copyLook(Drawing &copy) const
{
    copy.setSize(size());
    copy.m_paintedDensity = m_paintedDensity;
    for (const QMetaProperty &property : lookProperties(*this))
        copy.setProperty(property.name(), property.read(this));
}

void Drawing::componentComplete()
{
    QQuickItem::componentComplete();
    prepare(OnWorkers);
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
    // Items made by a view's code, or moved into the window, start painting at once too.
    if (change == ItemSceneChange && isComponentComplete())
        prepare(OnWorkers);
}

void Drawing::updatePolish()
{
    prepare(InPlace);
}

void Drawing::prepare(Where where)
{
    if (!window() || !isVisible())
        return;
    const qreal pixelsAUnit = density();
    const QSize pixels = (paintedArea().size() * pixelsAUnit).toSize();
    const QString key = bounds().isEmpty() || pixels.isEmpty() ? QString() : keyOf(pixels, look());
    if (std::exchange(m_key, key) == key)
        return;
    m_paintedDensity = pixelsAUnit;
    m_pixels = pixels;

    if (key.isEmpty()) {
        m_painting = {};
    } else if (auto known = Painting::known(key)) {
        m_painting = std::move(known);
    } else {
        m_painting = std::make_shared<Painting>(*this, pixels, where);
        if (isShared())
            Painting::share(key, m_painting, pixels);
    }
    update();
}

void Drawing::paintAhead(const QList<std::function<void(Drawing &)>> &looks)
{
    if (looks.isEmpty() && m_paintedAhead.empty())
        return;
    std::vector<std::shared_ptr<Painting>> held;
    const qreal pixelsAUnit = window() && !bounds().isEmpty() ? density() : 0;
    const QSize pixels = (paintedArea().size() * pixelsAUnit).toSize();
    for (const auto &giveLook : pixels.isEmpty() ? QList<std::function<void(Drawing &)>>() : looks) {
        const Painting::Copy copy = Painting::makeCopy(*this);
        if (!copy)
            break;
        copyLook(*copy);
        copy->m_paintedDensity = pixelsAUnit;
        giveLook(*copy);
        const QString key = keyOf(pixels, copy->look());
        auto painting = Painting::known(key);
        if (!painting) {
            painting = std::make_shared<Painting>(*copy, pixels, OnWorkers);
            Painting::share(key, painting, pixels);
        }
        Painting::ahead()[key] = painting;
        held.push_back(std::move(painting));
    }
    m_paintedAhead = std::move(held);
    std::erase_if(Painting::ahead(), [](const auto &entry) { return entry.second.expired(); });
}

QSGNode *Drawing::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_key.isEmpty()) {
        delete old;
        return nullptr;
    }

    auto *node = old ? static_cast<DrawingNode *>(old) : new DrawingNode;
    if (!node->quad) {
        node->quad = window()->createImageNode();
        node->quad->setFiltering(QSGTexture::Linear);
        node->appendChildNode(node->quad);
    }
    if (node->key != m_key) {
        node->texture = texture();
        node->key = m_key;
        node->quad->setTexture(node->texture.get());
        node->quad->setSourceRect(QRectF({}, node->texture->textureSize()));
    }
    node->quad->setRect(paintedArea());
    return node;
}

std::shared_ptr<QSGTexture> Drawing::texture()
{
    thread_local std::map<std::pair<QQuickWindow *, QString>, std::weak_ptr<QSGTexture>> shown;
    const std::pair key(window(), m_key);
    std::shared_ptr<QSGTexture> texture;
    if (const auto known = shown.find(key); isShared() && known != shown.end())
        texture = known->second.lock();
    if (!texture) {
        QImage image;
        if (m_painting) {
            image = m_painting->image();
        } else { // shown again, as in another window, after its picture was let go
            image = QImage(m_pixels, pictureFormat);
            render(image, image.rect());
        }
        std::erase_if(shown, [](const auto &entry) { return entry.second.expired(); });
        texture.reset(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        if (isShared())
            shown[key] = texture;
    }
    m_textured = m_key;
    QMetaObject::invokeMethod(this, &Drawing::releasePainting, Qt::QueuedConnection);
    return texture;
}

void Drawing::releasePainting()
{
    if (!m_painting || m_textured != m_key)
        return;
    // Drawings alike that are still waiting for it hold it themselves.
    if (const auto *cached = Painting::shared().object(m_key); cached && *cached == m_painting)
        Painting::shared().remove(m_key);
    m_painting = {};
}

QRectF Drawing::paintedArea() const
{
    return bounds().adjusted(-bleed(), -bleed(), bleed(), bleed());
}

QString Drawing::keyOf(QSize pixels, const QString &look) const
{
    return QString::asprintf("%s %gx%g %d ", typeid(*this).name(), width(), height(), pixels.width()) + look;
}

void Drawing::render(QImage &image, const QRect &rows) const
{
    std::fill_n(image.scanLine(rows.top()), image.bytesPerLine() * rows.height(), 0);
    // Painted in the order that the raster engine paints fastest, then turned into the picture's, row by row.
    QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                  QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&canvas);
        if (rows != image.rect())
            painter.setClipRect(rows);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QRectF area = paintedArea();
        painter.scale(image.width() / area.width(), image.height() / area.height());
        painter.translate(-area.topLeft());
        painter.setPen(Qt::NoPen);
        paint(painter);
    }
    for (int row = rows.top(); row <= rows.bottom(); ++row) {
        auto *pixel = reinterpret_cast<quint32 *>(image.scanLine(row));
        // 0xAARRGGBB in the machine's order, to the bytes R, G, B, A.
        std::transform(pixel, pixel + image.width(), pixel,
                       [](quint32 argb) { return qToBigEndian(argb << 8 | argb >> 24); });
    }
}
