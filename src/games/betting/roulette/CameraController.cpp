/*
 * Turns points of the table into places on the canvas, and glides the view between two fixed
 * cameras. place() blends origin and target by one number, closeUp, and move() animates that
 * number. Drawing and point lookups share projection(), so items and projected points agree.
 */
#include "games/betting/roulette/CameraController.h"

#include <QtMath>

namespace roulette {

namespace {

constexpr QPointF canvasCentre{640, 360};
constexpr double focalLength = 1230;
constexpr Camera origin{.lookAt = {0, 65}, .distance = 1400, .tilt = 42};
constexpr Camera target{.lookAt = {0, -306}, .distance = 1120, .tilt = 26, .turn = -14};

} // namespace

QTransform Camera::projection(double height) const
{
    const double sine = std::sin(qDegreesToRadians(tilt));
    const double cosine = std::cos(qDegreesToRadians(tilt));
    // The last column is a point's depth in focal lengths, by which its place is divided.
    const QTransform lens(1, 0, 0,                        //
                          0, cosine, -sine / focalLength, //
                          0, -height * sine, (distance - height * cosine) / focalLength);
    // The factors apply from left to right: a point is shifted by lookAt, turned, put through the
    // lens, and moved to the canvas centre. At height 0, lookAt itself lands on (640, 360).
    return QTransform().rotate(turn).translate(-lookAt.x(), -lookAt.y()) * lens *
           QTransform::fromTranslate(canvasCentre.x(), canvasCentre.y());
}

QMatrix4x4 Camera::level(double height) const
{
    return projection(height);
}

QVector3D Camera::project(QVector3D point) const
{
    // The height is already inside the matrix, so z goes in as 0.
    const QVector4D seen = level(point.z()) * QVector4D(point.x(), point.y(), 0, 1);
    return QVector3D(seen.x(), seen.y(), 1) / seen.w();
}

CameraController::CameraController(Controller *owner) : Controller(owner)
{
    place(0);
}

Routine CameraController::move(double closeUp, Seconds delay)
{
    co_await wait(delay);
    // Read after the wait, so the tween starts from wherever the view is by then.
    const double from = *m_closeUp;
    co_await tween(
        1s, [=, this](double progress) { place(std::lerp(from, closeUp, progress)); },
        QEasingCurve::InOutSine);
}

void CameraController::place(double closeUp)
{
    m_closeUp = closeUp;
    m_view = {origin.lookAt + (target.lookAt - origin.lookAt) * closeUp,
              std::lerp(origin.distance, target.distance, closeUp),
              std::lerp(origin.tilt, target.tilt, closeUp), std::lerp(origin.turn, target.turn, closeUp)};
}

} // namespace roulette
