#pragma once

#include "games/ludo/LudoGameManager.h"

namespace ludo {

// Four players on one phone, which rolls the dice and applies every rule.
class Local_GameManager : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(ludo::LudoGameManager, game)
    SHOWN(QStringList, playerNames) // by colour; none until the names panel is answered
    SHOWN(int, turn, ludo::Blue)
    SHOWN(bool, canDiceRoll)
    SHOWN(bool, passing)
    SHOWN(QString, winnerName) // the colour's word

public:
    explicit Local_GameManager(const Services &services) : Controller(services) {}

    Q_INVOKABLE void checkAndSetName(const QStringList &names);
    Q_INVOKABLE void throwDice();
    Q_INVOKABLE void tapToken(const QString &name);

private:
    Colour colourOnTurn() const { return colours[*m_turn]; }
    Routine roll();
    Routine move(Token token, int count);
    void transferDice();

    LudoGameManager m_game{this};
    int m_thrown = 0;
};

} // namespace ludo
