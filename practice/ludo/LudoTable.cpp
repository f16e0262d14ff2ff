#include "ludo/LudoTable.h"

#include "table/TableHall.h"

namespace practice {

namespace {

// A token's count is its place on its own way: 0 before it is out, 1 to 51 on the shared ring, 52
// to 56 on squares of its own colour, and 57 at home.
constexpr int centre = 57;
constexpr int lastOnRing = 51;
constexpr int missesAllowed = 3;

struct Token {
    QString name;
    int seat = 0;
    // With start 39, count 14 is ring square (39 + 14 - 1) % 52 = 0, the same as count 1 with
    // start 0. Past the ring the seat sets the number, so seat 1 at count 52 is on 252 and meets
    // no other colour.
    int start = 0; // where its colour joins the ring
    int count = 0;

    // Squares of the ring have the same number for every colour.
    int square(int at) const { return at <= lastOnRing ? (start + at - 1) % 52 : 100 * (seat + 1) + at; }
};

// Points into the table's token list, so a move is good only while that list is not added to.
struct Move {
    Token *token = nullptr;
    int count = 0;
    Token *cut = nullptr;

    QString cutName() const { return cut ? cut->name : QString(); }
};

bool isSafe(int count)
{
    // The starts lie 13 squares apart, and so do these counts within 1, 14, 27, 40 and within 9,
    // 22, 35, 48. A ring square that is safe for one colour is therefore safe for all.
    return QList{1, 9, 14, 22, 27, 35, 40, 48, centre}.contains(count);
}

// One game for the pot of the boots.
class LudoTable : public SeatTable
{
public:
    using SeatTable::SeatTable;

    QJsonObject startGame(const Json & = {})
    {
        // Both the client's event and the timer in filled() come here. Whichever is second finds a
        // game id and is refused, so the boot is not taken twice.
        if (!isFull() || !gameId().isEmpty())
            return refusal("Unable to Start the Game");
        for (int seat = 0; seat < seatCount(); ++seat) {
            if (!debit(seat, boot())) {
                dismiss();
                return refusal("Insufficient Wallet Amount");
            }
        }
        const QList<std::pair<QString, int>> colours{{"Blue", 0}, {"Yellow", 39}, {"Red", 13}, {"Green", 26}};
        // Four tokens a seat, in seat order: i = 5 gives "Yellow2" of seat 1, with start 39.
        for (int i = 0; i < 4 * seatCount(); ++i)
            m_tokens.append(
                {colours[i / 4].first + QString::number(i % 4 + 1), i / 4, colours[i / 4].second});
        newGameId();
        log(0, "0");
        giveTurn(0, 0s);
        return success();
    }

    QJsonObject myCard(const Json &) { return success({{"cards", QJsonArray()}}); }

    QJsonObject dice(const Json &)
    {
        if (turn() != playerSeat() || m_thrown != 0)
            return refusal("Invalid Throw");
        // A throw breaks the row of missed turns.
        m_misses = 0;
        roll();
        return success({{"bot", "0"}});
    }

    QJsonObject chaal(const Json &payload)
    {
        if (turn() != playerSeat() || m_thrown == 0)
            return refusal("Invalid Chaal");
        const QList<Move> moves = legalMoves();
        const auto named = std::ranges::find_if(moves, [&](const Move &move) {
            return move.token->name == payload.text("card") && move.cutName() == payload.text("cut_card");
        });
        // Without a legal move, whatever the client names passes the turn. Otherwise both the
        // token and the token it cuts, or an empty name for none, must match a legal move.
        if (moves.isEmpty())
            pass();
        else if (named != moves.end())
            play(*named);
        else
            return refusal("Invalid Move");
        return success();
    }

private:
    void filled() override
    {
        after(10s, [this] { startGame(); });
    }

    QJsonObject state() const override
    {
        if (gameId().isEmpty())
            return {{"game_status", 0}};
        QJsonArray steps;
        for (const Token &token : m_tokens)
            steps.append(QJsonObject{{"step_no", QString::number(token.count)}, {"card", token.name}});
        return {{"game_status", m_winner.isEmpty() ? 1 : 2},
                {"game_log", QJsonArray{m_lastAction}},
                {"game_users", seatRows()},
                {"game_amount", money(pot())},
                {"all_steps", steps},
                {"winner_user_id", m_winner}};
    }

    // The third missed turn in a row dismisses the table; the first two just pass.
    void turnRanOut(int) override { ++m_misses == missesAllowed ? dismiss() : pass(); }

    double pot() const { return boot() * seatCount(); }
    int nextSeat() const { return (turn() + 1) % seatCount(); }

    // Must run before giveTurn(), which clears the throw that is logged here. The action is "0" at
    // the start, "2" for a throw and "3" for a move or a pass.
    void log(int seat, const QString &action, const Token *moved = nullptr)
    {
        m_lastAction = {{"id", QString::number(++m_actions)},
                        {"game_id", gameId()},
                        {"user_id", sitter(seat).id},
                        {"action", action},
                        {"step", QString::number(m_thrown)},
                        {"card", moved ? moved->name : ""},
                        {"step_no", QString::number(moved ? moved->count : 0)}};
    }

    // `pause` lets the player watch the last move before a stand-in throws.
    void giveTurn(int seat, Seconds pause)
    {
        // Cleared on an extra turn too, so the same seat has to throw again.
        m_thrown = 0;
        startTurn(seat);
        if (seat != playerSeat())
            playStandIn(pause);
    }

    void roll()
    {
        m_thrown = random().range(1, 7);
        log(turn(), "2");
        trigger();
    }

    QList<Move> legalMoves()
    {
        QList<Move> moves;
        for (Token &token : m_tokens) {
            // A token comes out only on a 6, and then to count 1, not 6. Home needs the exact
            // throw: from 55 a 2 reaches 57, while a 3 would give 58 and is no move.
            const int count = token.count == 0 ? 1 : token.count + m_thrown;
            if (token.seat != turn() || count > centre || (token.count == 0 && m_thrown != 6))
                continue;
            // Outside the safe squares a token of the same seat blocks the move and a rival is
            // cut. That leaves at most one token on such a square, so the first one found is the
            // only one.
            const auto there = std::ranges::find_if(m_tokens, [&](const Token &other) {
                return !isSafe(count) && other.count > 0 && other.square(other.count) == token.square(count);
            });
            if (there == m_tokens.end())
                moves.append({&token, count});
            else if (there->seat != token.seat)
                moves.append({&token, count, &*there});
        }
        return moves;
    }

    void pass()
    {
        log(turn(), "3");
        giveTurn(nextSeat(), 0s);
    }

    void play(const Move &move)
    {
        const int seat = turn();
        // The squares walked set the pause before the next throw: from 10 to 16 is 6 squares, or
        // 2100 ms.
        const int squares = move.count - std::exchange(move.token->count, move.count);
        if (move.cut)
            move.cut->count = 0;
        log(seat, "3", move.token);

        const auto isHome = [seat](const Token &token) {
            return token.seat != seat || token.count == centre;
        };
        if (std::ranges::all_of(m_tokens, isHome))
            return finish(seat);
        // A six, a cut or a token brought home earns another turn.
        const bool again = m_thrown == 6 || move.cut || move.count == centre;
        giveTurn(again ? seat : nextSeat(), squares * 350ms);
    }

    void finish(int winner)
    {
        m_winner = sitter(winner).id;
        credit(winner, pot());
        stopTurn();
        trigger();
        after(1s, [this] { close(); }); // the winner panel goes back without leaving
    }

    Routine playStandIn(Seconds pause)
    {
        co_await wait(pause + 900ms);
        roll();
        const QList<Move> moves = legalMoves();
        // The player cannot change the board during this wait, since dice() and chaal() refuse
        // when it is another seat's turn.
        co_await wait(moves.isEmpty() ? 1900ms : 1300ms);
        if (moves.isEmpty())
            co_return pass();
        // Compared in order: a cut, then bringing a token out, then a safe square, then the
        // farthest count. With tokens at 16 and 24 and a throw of 6, the move to 22 beats the one
        // to 30 because 22 is safe.
        play(std::ranges::max(moves, {}, [](const Move &move) {
            return std::tuple(move.cut != nullptr, move.count == 1, isSafe(move.count), move.count);
        }));
    }

    QList<Token> m_tokens;
    QJsonObject m_lastAction;
    QString m_winner;
    int m_actions = 0;
    int m_thrown = 0; // 0 before the throw
    int m_misses = 0; // the player's turns in a row that ran out
};

} // namespace

void serveLudo(Server &server)
{
    auto &hall = server.add<TableHall<LudoTable>>(ludoGame());
    hall.on("start-game", &LudoTable::startGame);
    hall.on("my-card", &LudoTable::myCard);
    hall.on("dice", &LudoTable::dice);
    hall.on("chaal", &LudoTable::chaal);
}

} // namespace practice
