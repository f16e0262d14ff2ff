// The wheel as a stack of flat slices, drawn from the lowest up, and its ball.
import QtQuick
import Gamehall.Roulette
import Gamehall.Ui

Item {
    id: view

    required property CameraController camera
    required property WheelDrive wheel
    readonly property real axisY: -310
    readonly property real ballRadius: 8.5

    component Slice: Level {
        property alias kind: part.kind
        property alias numbers: part.numbers
        property alias angle: part.rotation
        property real radius

        camera: view.camera

        WheelPart { id: part; x: -parent.radius; y: view.axisY - parent.radius; width: 2 * parent.radius; height: width }
    }

    Level {
        camera: view.camera

        Shadow { x: -268; y: view.axisY - 250; width: 536; height: 536; radius: 268; blur: 26; color: "#B0000000" }
        Rectangle { x: -240; y: view.axisY - 240; width: 480; height: 480; radius: 240; color: "#1E0C05" }
    }
    Repeater {
        model: 9

        Slice { required property int index; above: 5 * index; radius: 260; kind: WheelPart.Wall }
    }
    Slice { above: 12; radius: 182; kind: WheelPart.Rotor; numbers: view.wheel.numbers; angle: view.wheel.angle }
    Slice { above: 18; radius: 222; kind: WheelPart.Apron }
    Slice { above: 30; radius: 246; kind: WheelPart.Track }
    Level {
        camera: view.camera
        above: view.wheel.ballFloor

        Glow { x: view.wheel.ball.x - 13; y: view.axisY + view.wheel.ball.y - 11; width: 30; height: 30; color: "black" }
    }
    WheelPart {
        readonly property vector3d seen: view.camera.view.project(
            view.wheel.ball.plus(Qt.vector3d(0, view.axisY, view.ballRadius)))

        objectName: "ball"
        x: seen.x - width / 2
        y: seen.y - height / 2
        width: 2 * view.ballRadius + 2
        height: width
        scale: seen.z
        kind: WheelPart.Ball
    }
    Slice { above: 42; radius: 260; kind: WheelPart.Rim }
    Repeater {
        model: [34, 33, 24, 16, 12, 10, 9, 9, 10, 13, 10]

        Slice {
            required property int index
            required property int modelData

            above: 16 + 4 * index
            radius: modelData
            kind: WheelPart.Brass
        }
    }
    Slice { above: 60; radius: 76; kind: WheelPart.Cross; angle: view.wheel.angle }
}
