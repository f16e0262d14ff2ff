#pragma once

#include "ui/art/Drawing.h"

namespace headtail {

// One side of the coin: "0" is a golden crown, "1" a silver star, anything else a blank.
class CoinFace : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString side MEMBER m_side NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;

private:
    QString m_side;
};

} // namespace headtail
