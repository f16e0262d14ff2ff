// A level plane `above` the cloth, seen by `camera`. Its children are placed in the table's own measures.
import QtQuick
import Gamehall.Roulette

Item {
    id: level

    required property CameraController camera
    property real above: 0

    transform: Matrix4x4 { matrix: level.camera.view.level(level.above) }
}
