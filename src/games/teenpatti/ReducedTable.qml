// The seats of a Teen Patti table, and no play.
import QtQuick
import Gamehall.Table
import Gamehall.TeenPatti

PotTableScene {
    id: view

    required property TPSocketManager controller

    table: controller
    title: "Teen Patti"

    Lettering { scene: view }
    SocketTimer { controller: view.controller }
}
