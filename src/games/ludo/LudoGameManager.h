#pragma once

#include "app/Controller.h"
#include "games/ludo/Board.h"
#include "platform/ListModel.h"

#include <QPointF>

namespace ludo {

// A token as it is drawn.
struct Piece {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int colour MEMBER colour)
    Q_PROPERTY(QPointF point MEMBER point)
    Q_PROPERTY(qreal size MEMBER size)
    Q_PROPERTY(int order MEMBER order)
    Q_PROPERTY(bool moving MEMBER moving)
    Q_PROPERTY(bool tappable MEMBER tappable)
    Q_PROPERTY(bool suggested MEMBER suggested)

public:
    QString name;
    int colour = Blue;
    QPointF point;
    qreal size = 1;
    int order = 0; // of arrival on its square
    bool moving = false;
    bool tappable = false;
    bool suggested = false;

    bool operator==(const Piece &) const = default;
};

// The board in motion, online and offline: dice that roll, and tokens that walk. It knows nothing of turns.
class LudoGameManager : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_LIST(ludo::Piece, pieces)
    SHOWN(QList<int>, faces, 6, 6, 6, 6)          // by colour
    SHOWN(QList<int>, completeCounts, 0, 0, 0, 0) // by colour
    SHOWN(int, rolling, -1)                       // the colour whose dice is rolling
    SHOWN(bool, choosing)

public:
    explicit LudoGameManager(Controller *owner);

    const Board &board() const { return m_board; }

    Routine roll(Colour colour, int value);
    // Out of the yard at once, or along the path square by square. True if it captured.
    Task<bool> moveSteps(Token token, int count);
    // Without a walk and without a capture.
    void put(Token token, int count);

    // Opens a colour's tokens to taps, and points out the suggested ones.
    void offer(Colour colour, const QList<Token> &suggested);
    void withdrawOffer();
    // The token of that name, if it is open to taps.
    std::optional<Token> offered(const QString &name) const;

private:
    Routine revertOnStartPoint(Token token, int from);
    void showPassing(Token token, int count);
    void showStanding(Token token);
    void spreadOn(Colour colour, int count);

    Board m_board;
    std::array<Routine, tokenCount> m_walksHome;
};

} // namespace ludo
