import QtQuick
import Gamehall.Account

AccountPage {
    id: view

    title: "History"
    pages: histories.pages

    HistoryPages { id: histories; controller: view.controller }
}
