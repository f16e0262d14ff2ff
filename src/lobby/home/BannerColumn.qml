// The server's banners, one after the other, above its notification banner.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: column

    required property SetHomePageDetails home
    readonly property BannerCarousel banners: home.banners

    TapArea {
        objectName: "banner"
        width: parent.width
        height: notification.visible ? notification.y - 16 : parent.height
        enabled: column.banners.addresses.length > 0
        pressedScale: 0.98
        onClicked: column.home.main.openPanel("Offers")

        Panel {
            anchors.fill: parent
            radius: 20
            trimmed: true

            Loader {
                anchors.centerIn: parent
                active: column.banners.addresses.length === 0
                sourceComponent: Logo { scale: 0.38 }
            }
        }
        Repeater {
            model: column.banners.addresses

            Picture {
                required property int index
                required property url modelData

                anchors { fill: parent; margins: 2 }
                address: modelData
                radius: 18
                z: index === column.banners.current ? 1 : 0
                visible: index === column.banners.current || index === column.banners.previous
                opacity: index === column.banners.current ? column.banners.fade : 1
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            z: 2
            spacing: 6

            Repeater {
                model: Math.min(column.banners.addresses.length, 12)

                Rectangle {
                    required property int index

                    width: index === column.banners.current ? 22 : 8
                    height: 8
                    radius: 4
                    color: Theme.alpha(Theme.text, index === column.banners.current ? 1 : 0.4)
                }
            }
        }
    }
    Panel {
        id: notification

        objectName: "notificationBanner"
        y: parent.height - height
        width: parent.width
        height: 136
        radius: 20
        visible: column.home.notificationBanner.toString() !== ""

        Picture { anchors { fill: parent; margins: 1 } address: column.home.notificationBanner; radius: 19; crop: false }
    }
}
