// A panel of the home page, which grows out of nothing.
import Gamehall.Ui

Dialog {
    growFrom: 0
    growTime: 500
}
