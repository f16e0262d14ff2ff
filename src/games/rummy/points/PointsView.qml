// The points table; a private one carries its invitation.
import QtQuick
import Gamehall.Table
import Gamehall.Rummy

RummyView {
    id: view

    required property CachetaConnection controller

    table: controller
    waitingText: controller.joinText
    buttons: InviteButton { visible: view.controller.isPrivate; invitation: view.controller.invitation }
}
