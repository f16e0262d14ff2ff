#pragma once

#include "app/Controller.h"

#include <QMatrix4x4>

namespace roulette {

// A view of the table. The table's x and y lie in the cloth, from the middle of its top line; z is height.
struct Camera {
    Q_GADGET
    QML_ANONYMOUS

public:
    QPointF lookAt;
    double distance = 0;
    double tilt = 0; // degrees from straight down
    double turn = 0;

    // Draws a flat item that lies at that height onto the canvas.
    Q_INVOKABLE QMatrix4x4 level(double height) const;
    // A point's place on the canvas, and in z how much it is magnified.
    Q_INVOKABLE QVector3D project(QVector3D point) const;

    bool operator==(const Camera &) const = default;

private:
    QTransform projection(double height) const;
};

class CameraController : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(roulette::Camera, view)
    SHOWN(double, closeUp) // 0 over the cloth, 1 over the wheel

public:
    explicit CameraController(Controller *owner);

    void goToTarget() { move(1, 0s); }
    void goToOrigin() { move(0, 450ms); }

private:
    Routine move(double closeUp, Seconds delay);
    void place(double closeUp);
};

} // namespace roulette
