#pragma once

#include <QObject>
#include <QQmlEngine>

class Pictures;

// What the shared controls need from the app. There is one for each engine, and the app fills it in.
class ViewServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ViewServices *of(QQmlEngine &engine)
    {
        return engine.singletonInstance<ViewServices *>(qmlTypeId("Gamehall.Ui", 1, 0, "ViewServices"));
    }

    Pictures *pictures() const { return m_pictures; }
    void setPictures(Pictures *pictures) { m_pictures = pictures; }

signals:
    void buttonTapped();

private:
    Pictures *m_pictures = nullptr;
};
