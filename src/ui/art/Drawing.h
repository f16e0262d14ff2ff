#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickItem>

// An item painted at the resolution of the screen. Drawings that look alike share one picture and one
// texture. A subclass declares what it looks like as properties that notify `lookChanged`, and paints.
class Drawing : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Drawing(QQuickItem *parent = nullptr);

signals:
    void lookChanged();

protected:
    // Paints in the item's own coordinates.
    virtual void paint(QPainter &painter) const = 0;
    // How far the painting reaches beyond the item, as a shadow does.
    virtual qreal bleed() const { return 0; }
    // Pixels for each unit of the canvas.
    virtual qreal density() const;
    // Equal for two drawings of one class and size only if they paint the same.
    virtual QString look() const;
    // False for looks that pass quickly, which would only push the others out of the cache.
    virtual bool isShared() const { return true; }

    QRectF bounds() const { return {0, 0, width(), height()}; }

    void geometryChange(const QRectF &now, const QRectF &before) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    QRectF paintedArea() const;
    QImage render(QSize pixels) const;

    QString m_key;
    QImage m_image;
};
