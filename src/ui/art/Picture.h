#pragma once

#include "platform/Pictures.h"
#include "ui/art/Drawing.h"

#include <QUrl>

// Shows `image`, or the picture at `address`. A fetch that fails leaves the old picture; an empty address
// clears it.
class Picture : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY imageChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    // Fills the item and loses the picture's edges; otherwise the whole picture fits inside.
    Q_PROPERTY(bool crop MEMBER m_crop NOTIFY lookChanged)

public:
    QImage image() const { return m_picture; }
    void setImage(const QImage &image);
    QUrl address() const { return m_address; }
    void setAddress(const QUrl &address);
    bool ready() const { return !m_picture.isNull(); }

signals:
    void imageChanged();
    void addressChanged();

protected:
    void paint(QPainter &painter) const override;
    void copyLook(Drawing &copy) const override;
    QString look() const override;
    bool isShared() const override { return false; }

private:
    QImage m_picture;
    QUrl m_address;
    Subscription m_fetch;
    qreal m_radius = 0;
    bool m_crop = true;
};
