#pragma once

#include "platform/Scope.h"
#include "platform/Shown.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// The one toast. A new text replaces the one showing, and it outlives scene changes.
class Toaster : public QObject, public Scope
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app has one")
    SHOWN(QString, text)
    SHOWN(QColor, color, Qt::transparent) // transparent for the theme's own
    SHOWN(bool, visible)

public:
    explicit Toaster(Clock &clock) : Scope(clock) {}

    void show(const QString &text, Seconds duration = 3s, const QColor &color = Qt::transparent)
    {
        stopRoutines();
        m_text = text;
        m_color = color;
        m_visible = !text.isEmpty();
        after(duration, [this] { m_visible = false; });
        emit toasted(text);
    }

signals:
    void toasted(const QString &text);
};
