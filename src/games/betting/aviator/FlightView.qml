// The sky with its two axes, the plane on its curve, and the multiplier or the wait for the next round.
import QtQuick
import Gamehall.Aviator
import Gamehall.Ui

Item {
    id: view

    required property Aviator_Socket controller
    readonly property YAxisMovement flight: controller.flight
    readonly property real across: flight.xAxis.plane
    readonly property real up: flight.yAxis.plane

    component AxisText: Label {
        size: Theme.fontSmall - 1
        weight: Font.DemiBold
        color: Theme.alpha(Theme.text, 0.8)
    }

    clip: true

    Sky {
        anchors { fill: parent; margins: 3 }
        clip: true
        travelled: view.across + view.flight.xAxis.drift
        climbed: view.up + view.flight.yAxis.drift
    }
    Item {
        id: graph

        anchors { fill: parent; leftMargin: 62; bottomMargin: 40; topMargin: 3; rightMargin: 3 }

        Repeater {
            model: view.flight.yAxis.labels

            Rectangle {
                required property string caption
                required property real place

                y: graph.height - place + view.flight.yAxis.drift
                width: graph.width
                height: 1
                visible: y > 12 && y <= graph.height + 1
                color: Theme.sheen

                AxisText { anchors { right: parent.left; rightMargin: 10; verticalCenter: parent.top } text: parent.caption }
            }
        }
        Repeater {
            model: view.flight.xAxis.labels

            Rectangle {
                required property string caption
                required property real place

                x: place - view.flight.xAxis.drift
                width: 1
                height: graph.height
                visible: x > -1 && x < graph.width - 20
                color: Theme.sheen

                AxisText { anchors { top: parent.bottom; topMargin: 9; horizontalCenter: parent.left } text: parent.caption }
            }
        }
        Rectangle { width: 2; height: graph.height; color: Theme.alpha(Theme.text, 0.35) }
        Rectangle { y: graph.height; width: graph.width; height: 2; color: Theme.alpha(Theme.text, 0.35) }
        Trail {
            y: graph.height - height
            width: view.across
            height: view.up
            visible: width > 0
            color: view.flight.flying ? "#FFC94F" : "#FF4D5E"
        }
        Item {
            x: view.across
            // On the runway it stands above the line that it will draw.
            y: graph.height - view.up - 30 * Math.exp(-view.up / 40)
            rotation: -Math.min(22, view.up / 6) + 2 * Math.sin(view.flight.flown * 2.4)

            Item {
                visible: view.flight.flying
                transform: Scale { xScale: 1 + 0.16 * Math.sin(view.flight.flown * 47) }

                Glow { x: -78; y: -22; width: 110; height: 44; color: "#FF7A1E" }
                Glow { x: -46; y: -11; width: 66; height: 22; color: "white" }
            }
            Plane { y: -height / 2; visible: !view.flight.blasted }
            Explosion { x: 50; progress: view.flight.blast }
        }
    }
    Column {
        x: 130
        y: 54
        width: 420
        visible: view.controller.multiplier !== ""

        Label {
            width: parent.width
            text: view.controller.multiplier
            size: 108
            weight: Font.Black
            fontSizeMode: Text.HorizontalFit
            color: view.flight.flying ? Theme.text : Theme.badText
            style: Text.Raised
            styleColor: Theme.scrim
        }
        Pill { x: 6; visible: !view.flight.flying; text: "CRASHED"; size: Theme.fontLarge; color: Theme.bad }
    }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -40 }
        visible: view.controller.waiting
        spacing: Theme.margin

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84
            height: 84
        }
        Label {
            height: 44
            text: view.controller.waitingText
            width: view.width - 160
            horizontalAlignment: Text.AlignHCenter
            size: 34
            weight: Font.ExtraBold
            style: Text.Raised
            styleColor: Theme.scrim
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "transparent"
        border { color: Theme.line; width: 4 }
    }
}
