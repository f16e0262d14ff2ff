#pragma once

#include "ui/art/Drawing.h"

namespace sevenupdown {

// The dice jar in two layers, so that the dice can lie between them: its tray, or with `dome` its glass.
class JarGlass : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dome MEMBER m_dome NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;

private:
    bool m_dome = false;
};

} // namespace sevenupdown
