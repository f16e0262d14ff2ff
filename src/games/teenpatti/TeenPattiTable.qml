// The Teen Patti table.
import QtQuick
import Gamehall.Ui
import Gamehall.Table
import Gamehall.TeenPatti

PotTableScene {
    id: view

    required property TeenPattiSocketManager controller
    property bool invites: false
    readonly property point potSpot: Qt.point(640, 206)

    table: controller
    title: "Teen Patti"
    subtitle: controller.info
    glowColor: "#A83B6B"

    barItems: [
        InviteButton { anchors.verticalCenter: parent.verticalCenter; visible: view.invites; invitation: view.controller.invitation },
        Column {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: Theme.gap

            Repeater {
                model: view.controller.limits

                Label { required property string modelData; text: modelData; size: Theme.fontSmall; color: Theme.muted }
            }
        }
    ]

    Lettering { scene: view }
    PotPlate {
        x: view.potSpot.x - width / 2
        y: view.potSpot.y - 30
        visible: text !== ""
        text: view.controller.pot
    }
    SocketTimer { controller: view.controller }

    controls: [
        FlightLayer { anchors.fill: parent; scene: view; flights: view.controller.flights.flights; potSpot: view.potSpot },
        Button {
            objectName: "see"
            x: view.handSpots[0].x - width / 2
            y: view.handSpots[0].y - 14
            visible: view.controller.canSee
            kind: "gold"
            glyph: "eye"
            text: "See"
            onClicked: view.controller.seeGame()
        },
        ActionPanel { controller: view.controller },
        SideShowPrompt { x: view.middle.x - width / 2; y: 268; controller: view.controller },
        ReconnectPanel { link: view.controller.link }
    ]
}
