#pragma once

#include <QQuickItem>

namespace aviator {

// The curve of the climb, from the item's bottom left corner to its top right, with the area under it lit.
// It changes size in every frame, so it is geometry rather than a painting.
class Trail : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)

public:
    Trail();

signals:
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    QColor m_color;
};

} // namespace aviator
