import QtQuick
import Gamehall.Ui
import Gamehall.RunningLight

LightTable {
    title: "Car Roulette"
    feltColor: "#262C44"
    glowColor: Theme.blue
    markWidth: 76
    runners: [
        { name: "BMW", body: "saloon", paint: "#5FA8FF", color: "#23539E" },
        { name: "Land Rover", body: "offroader", paint: "#9CC77A", color: "#2C6B45" },
        { name: "Maserati", body: "coupe", paint: "#C9A2FF", color: "#5E3AA5" },
        { name: "Jaguar", body: "coupe", paint: "#3FE0CB", color: "#14707A" },
        { name: "Ferrari", body: "racer", paint: "#FF4438", color: "#7E1C2C" },
        { name: "Mercedes", body: "saloon", paint: "#D9DFEA", color: "#4C5670" },
        { name: "Tata", body: "hatchback", paint: "#FFD23E", color: "#85661A" },
        { name: "Mahindra", body: "offroader", paint: "#FF9A4A", color: "#8F4316" }
    ]
    marks: runners.reduce((all, car, index) => Object.assign(all, { [index + 1]: { text: car.name, color: car.color } }), {})
    picture: Item {
        Car {
            anchors.centerIn: parent
            width: parent.width
            height: width / 2
            zoom: 1.18
            body: parent.parent.runner.body
            color: parent.parent.runner.paint
        }
    }

    Rectangle { anchors.fill: parent; radius: width / 2; color: "#171920"; border { color: Theme.bad; width: 5 } }
    Rectangle { anchors { fill: parent; margins: 42 } radius: width / 2; color: "transparent"; border { color: Theme.alpha(Theme.text, 0.5); width: 2 } }
    Rectangle { anchors { fill: parent; margins: 82 } radius: width / 2; color: "#17452F"; border { color: Theme.text; width: 3 } }
    Emoji { x: 120; y: 104; text: "🏁"; size: 48 }
    Emoji { x: 120; y: 304; text: "🏆"; size: 48 }
}
