// Every banner whole, in a strip that scrolls by itself.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

HomeDialog {
    id: panel

    required property BannerCarousel banners

    title: "Offers"
    panelWidth: 960
    panelHeight: 600

    Item {
        anchors.fill: parent
        clip: true

        Row {
            readonly property real spare: parent.width - width

            objectName: "bannerStrip"
            x: spare >= 0 ? spare / 2 : spare * panel.banners.stripPosition
            height: parent.height
            spacing: Theme.margin

            Repeater {
                model: panel.banners.strip

                Picture {
                    required property url modelData

                    width: 378
                    height: parent.height
                    address: modelData
                    radius: 18
                    crop: false
                }
            }
        }
    }
}
