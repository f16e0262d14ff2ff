#pragma once

#include "ui/art/Drawing.h"

// One colour emoji, `size` wide and high.
class Emoji : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY lookChanged)
    Q_PROPERTY(qreal size READ implicitWidth WRITE setSide NOTIFY implicitWidthChanged)

public:
    Emoji() { setSide(32); }
    void setSide(qreal side) { setImplicitSize(side, side); }

protected:
    void paint(QPainter &painter) const override;

private:
    QString m_text;
};

// A line icon: back, next, up, down, close, check, plus, minus, menu, info, help, history, refresh, sound,
// mute, share, copy, eye, settings or exit.
class Icon : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(qreal size READ implicitWidth WRITE setSide NOTIFY implicitWidthChanged)

public:
    Icon() { setSide(24); }
    void setSide(qreal side) { setImplicitSize(side, side); }

protected:
    void paint(QPainter &painter) const override;

private:
    QString m_name;
    QColor m_color = Qt::white;
};

// A stretch of a circle's outline, clockwise from the top: `sweep` 1 is the whole circle.
class Arc : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal sweep MEMBER m_sweep NOTIFY lookChanged)
    Q_PROPERTY(qreal thickness MEMBER m_thickness NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;
    QString look() const override;
    bool isShared() const override { return false; }

private:
    int degrees() const { return qRound(std::clamp(m_sweep, 0.0, 1.0) * 360); }

    qreal m_sweep = 1;
    qreal m_thickness = 5;
    QColor m_color = Qt::white;
};
