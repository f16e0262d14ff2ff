#pragma once

#include "app/Controller.h"

#include <QColor>

namespace roulette {

// The result display: the number, its highlight on the cloth, the win panel and the strip of this visit.
class WinSequence : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, resultText)
    SHOWN(QColor, resultColor)
    SHOWN(QString, winText)
    SHOWN(QStringList, history) // newest first
    SHOWN(int, litNumber, -1)
    SHOWN(bool, highlighted)

public:
    using Controller::Controller;

    // The colour of a number's pocket; grey for a text that is none.
    Q_INVOKABLE static QColor colorOf(const QString &text);

    void showResult(int number, double totalWin);
    void switchOffLights();
    void clear();

private:
    Routine winningHighlight();
};

} // namespace roulette
