#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickItem>

#include <memory>

class QSGTexture;

// An item painted at the resolution of the screen, times its `zoom`. Drawings that look alike share one
// texture, and no copy of the picture stays beside it once shown. A subclass declares what it looks like as
// properties that notify `lookChanged`, and paints.
// It paints on workers, from a copy of itself made as soon as its look is known, so that a new scene's
// drawings are painted side by side while the rest of the scene gets ready; the frame waits for them.
class Drawing : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    // How many times its size an animation ever shows it at, so that its picture has the pixels for that.
    Q_PROPERTY(qreal zoom MEMBER m_zoom NOTIFY lookChanged)

public:
    explicit Drawing(QQuickItem *parent = nullptr);
    ~Drawing() override;

signals:
    void lookChanged();

protected:
    // Paints in the item's own coordinates, on a worker: it may read only what copyLook() copies.
    virtual void paint(QPainter &painter) const = 0;
    // Gives `copy`, a new drawing of this class, this one's size and all that paint() reads: by default the
    // properties that notify `lookChanged`.
    virtual void copyLook(Drawing &copy) const;
    // How far the painting reaches beyond the item, as a shadow does.
    virtual qreal bleed() const { return 0; }
    // Pixels for each unit of the canvas.
    virtual qreal density() const;
    // Equal for two drawings of one class and size only if they paint the same.
    virtual QString look() const;
    // False for looks that pass quickly, which would only push the others out of the cache.
    virtual bool isShared() const { return true; }

    QRectF bounds() const { return {0, 0, width(), height()}; }
    // The density that it is being painted at; paint() must not ask density(), which reads the window.
    qreal paintedDensity() const { return m_paintedDensity; }
    // Has pictures of this drawing's class and size painted on workers before any drawing needs them, one for
    // each of `looks`, which gives a copy of this drawing another look. They are kept until the next call, or
    // until this drawing goes.
    void paintAhead(const QList<std::function<void(Drawing &copy)>> &looks);

    void componentComplete() override;
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    class Painting;

    // Where a new look is painted. A look that changes while the scene plays is painted in place: the frame
    // waits for it at once, and a worker would only add the time that it takes to wake.
    enum Where { OnWorkers, InPlace };

    // Paints the look that the drawing has now, unless it is painted or being painted.
    void prepare(Where where);
    QRectF paintedArea() const;
    QString keyOf(QSize pixels, const QString &look) const;
    // Paints anew the rows `rows` of `image`, a picture of the painted area.
    void render(QImage &image, const QRect &rows) const;
    // The texture of the look that the drawing has now. While the window is synchronised.
    std::shared_ptr<QSGTexture> texture();
    // Lets the picture go once it is in a texture.
    void releasePainting();

    QString m_key; // empty while there is nothing to show
    QSize m_pixels;
    qreal m_paintedDensity = 1;
    qreal m_zoom = 1;
    std::shared_ptr<Painting> m_painting; // until the picture is in a texture
    QString m_textured;                   // the key whose picture is in a texture
    std::vector<std::shared_ptr<Painting>> m_paintedAhead;
};
