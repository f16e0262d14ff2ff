/*
 * Keeps two views of the tokens: the board's counts, and the rows of pieces that are drawn. A walk
 * changes only the rows until its last step, when the board is told and the rows are drawn from it
 * again. A captured token walks home in a routine of its own, which is not awaited. Tokens of a
 * colour that share a square are spread out again as others arrive or leave.
 */
#include "games/ludo/LudoGameManager.h"

#include "app/NewAudioManager.h"
#include "games/ludo/Layout.h"

namespace ludo {

LudoGameManager::LudoGameManager(Controller *owner) : Controller(owner)
{
    // Rows are appended in token order, because a token also serves as its row index.
    for (Token token = 0; token < tokenCount; ++token)
        m_pieces.append({.name = tokenName(token), .colour = colourOf(token), .point = basePoint(token)});
}

Routine LudoGameManager::roll(Colour colour, int value)
{
    m_rolling = colour;
    audio().play(AudioSource::Game, Clip::DiceRoll);
    co_await wait(800ms);
    QList<int> faces = *m_faces;
    faces[colour] = value;
    m_faces = faces;
    m_rolling = -1;
}

Task<bool> LudoGameManager::moveSteps(Token token, int count)
{
    // A token may be moved again while it still walks home, and two routines must not place it at
    // once.
    m_walksHome[token].stop();
    const int from = m_board.count(token);
    if (from == yardCount) {
        audio().play(AudioSource::Game, Clip::TokenStep);
    } else {
        co_await wait(250ms);
        for (int next = from + 1; next <= count; ++next) {
            showPassing(token, next);
            // By now the token is marked as moving, so the ones it left close up without it.
            if (next == from + 1)
                spreadOn(colourOf(token), from);
            audio().play(AudioSource::Game, Clip::TokenStep);
            co_await wait(350ms);
        }
    }

    // Landing changes the captured token's count, so the square it walks back from is read from
    // this copy.
    const Board before = m_board;
    const auto captured = m_board.land(token, count);
    if (captured)
        m_walksHome[*captured] = revertOnStartPoint(*captured, before.count(*captured));
    showStanding(token);
    co_return captured.has_value();
}

Routine LudoGameManager::revertOnStartPoint(Token token, int from)
{
    audio().play(AudioSource::Game, Clip::Capture);
    for (int count = from; count >= startCount; --count) {
        showPassing(token, count);
        co_await wait(10ms);
    }
    showStanding(token);
}

void LudoGameManager::put(Token token, int count)
{
    const int from = m_board.count(token);
    // A matching count returns before the stop, so a walk home under way can finish.
    if (from == count)
        return;
    m_walksHome[token].stop();
    m_board.put(token, count);
    spreadOn(colourOf(token), from);
    showStanding(token);
}

void LudoGameManager::offer(Colour colour, const QList<Token> &suggested)
{
    for (const Token token : tokensOf(colour)) {
        // Every token of the colour takes taps, even one that is not suggested, so the caller has
        // to check the move.
        m_pieces.update(token, [&](Piece &piece) {
            piece.tappable = true;
            piece.suggested = suggested.contains(token);
        });
    }
    m_choosing = true;
}

void LudoGameManager::withdrawOffer()
{
    for (Token token = 0; token < tokenCount; ++token) {
        if (piecesRows()[token].tappable)
            m_pieces.update(token, [](Piece &piece) { piece.tappable = piece.suggested = false; });
    }
    m_choosing = false;
}

std::optional<Token> LudoGameManager::offered(const QString &name) const
{
    const auto token = tokenNamed(name);
    return token && piecesRows()[*token].tappable ? token : std::nullopt;
}

void LudoGameManager::showPassing(Token token, int count)
{
    m_pieces.update(token, [&](Piece &piece) {
        piece.point = pathPoint(colourOf(token), count);
        piece.size = 1;
        piece.moving = true;
    });
}

void LudoGameManager::showStanding(Token token)
{
    const Colour colour = colourOf(token);
    const int count = m_board.count(token);
    m_pieces.update(token, [&](Piece &piece) {
        piece.point = count == yardCount ? basePoint(token) : pathPoint(colour, count);
        piece.size = 1;
        piece.moving = false;
    });
    spreadOn(colour, count);

    QList<int> complete = *m_completeCounts;
    complete[colour] = m_board.completeCount(colour);
    m_completeCounts = complete;
}

void LudoGameManager::spreadOn(Colour colour, int count)
{
    QList<Token> standing = m_board.tokensOn(colour, count);
    // During a walk the board still has the token on the square it set out from, so it is left out
    // here.
    standing.removeIf([this](Token token) { return piecesRows()[token].moving; });
    const int tokens = static_cast<int>(standing.size());
    for (int arrival = 0; arrival < tokens; ++arrival) {
        m_pieces.update(standing[arrival], [&](Piece &piece) {
            const Spread room = spread(arrival, tokens);
            piece.point = pathPoint(colour, count) + QPointF(room.shift, 0);
            piece.size = room.scale;
            piece.order = arrival;
        });
    }
}

} // namespace ludo
