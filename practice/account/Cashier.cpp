/*
 * Handles buying and cashing out play-money chips. Purchases and withdrawals sit in two
 * append-only lists, and a transfer's id is its position in its list plus one, so entries must not
 * be removed or reordered. A purchase is first recorded by addPurchase and then paid out by
 * creditPurchase, at once for a deposit and by timer for a plan. A withdrawal works the other way
 * round: the wallet is debited first and the timer only changes the status shown in the log.
 */
#include "account/Cashier.h"

#include "core/Art.h"

#include <QPainter>

namespace practice {

namespace {

// The zero defaults matter: orderPlan takes a plan with 0 coins to mean that none was found, so a
// real plan needs at least one coin.
struct Plan {
    QString title;
    int coins = 0;
    int price = 0;
};

const QList<Plan> plans{{"Starter", 100, 100},      {"Pocket", 260, 250},      {"Regular", 550, 500},
                        {"Stack", 1150, 1000},      {"Big stack", 2400, 2000}, {"High roller", 6250, 5000},
                        {"Treasure", 13000, 10000}, {"Royal", 27000, 20000}};
// A request names a sum by its position counted from 1, so reordering this list changes what a
// redeem_id means.
const QList<int> redeemSums{100, 250, 500, 1000, 2500, 5000, 10000, 25000};
// This limit applies to deposits and to crypto orders alike.
constexpr double largestDeposit = 1'000'000;

QJsonObject planList(Player &, const Json &)
{
    QJsonArray rows;
    // Ids follow the order of the plans from "1", and orderPlan subtracts that 1 again.
    for (const auto &[title, coins, price] : plans)
        rows.append(QJsonObject{{"id", QString::number(rows.size() + 1)},
                                {"title", title},
                                {"coin", money(coins)},
                                {"price", money(price)}});
    return success({{"PlanDetails", rows}});
}

QJsonObject redeemList(Player &, const Json &)
{
    QJsonArray rows;
    for (const int sum : redeemSums) {
        rows.append(QJsonObject{{"id", QString::number(rows.size() + 1)},
                                {"title", "Bank or UPI"},
                                {"img", "bank.png"},
                                {"coin", money(sum)},
                                {"amount", money(sum)}});
    }
    return success({{"List", rows}});
}

// Looks like a QR code, but no app can read or pay it.
QImage mockQrCode()
{
    // The picture is 29 modules of 12 pixels, so 348 pixels on each side.
    constexpr int modules = 29;
    constexpr int side = 12;
    QImage image(modules * side, modules * side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const auto square = [&](int x, int y, int size, Qt::GlobalColor color) {
        painter.fillRect(x * side, y * side, size * side, size * side, color);
    };

    // The fixed seed makes the pattern the same on every request.
    Random random(1);
    for (int i = 0; i < modules * modules; ++i)
        square(i % modules, i / modules, 1, random.range(0, 2) ? Qt::black : Qt::white);
    // Each corner mark is four nested squares, white and black in turn, of 9, 7, 5 and 3 modules.
    // The outermost is a white margin that starts one module early, at -1 for the top left, and
    // the part beyond the image is clipped. At the far side 29 - 8 = 21 puts the black 7-module
    // square on modules 22 to 28, flush with the edge.
    for (const QPoint corner : {QPoint(-1, -1), QPoint(modules - 8, -1), QPoint(-1, modules - 8)}) {
        for (int ring = 0; ring < 4; ++ring)
            square(corner.x() + ring, corner.y() + ring, 9 - 2 * ring, ring % 2 ? Qt::black : Qt::white);
    }

    // The caption is centred on the grid: 5 + 19 + 5 modules across and 12 + 5 + 12 down. It is
    // filled white first so that the text stands clear of the pattern.
    const QRect caption(5 * side, 12 * side, 19 * side, 5 * side);
    QFont font("Inter", -1, QFont::Bold);
    font.setPixelSize(28);
    painter.setFont(font);
    painter.fillRect(caption, Qt::white);
    painter.drawText(caption, Qt::AlignCenter, "PLAY MONEY");
    return image;
}

} // namespace

Cashier::Cashier(Server &server) : Scope(server.clock()), m_server(server)
{
    // Binds a member function to this object and to any leading arguments, leaving the player and
    // the form for the server to supply. That lets two paths share one handler and differ only in
    // the key of their reply, such as "intentData" and "Intent".
    const auto serve = [&](const char *path, auto member, auto... arguments) {
        server.postForPlayer(path, std::bind_front(member, this, arguments...));
    };
    server.postForPlayer("api/plan", planList);
    server.postForPlayer("api/Plan", planList);
    serve("api/Plan/Place_Order_Upi_Gateway", &Cashier::orderPlan, "intentData");
    serve("api/plan/Place_Order_upi", &Cashier::orderPlan, "Intent");
    serve("api/plan/check_status", &Cashier::orderStatus);
    serve("api/Plan/Place_Order_NowPayment", &Cashier::orderCrypto);

    server.postForPlayer("api/Plan/get_qr", [&server](Player &, const Json &) {
        return success(
            {{"qr_image", server.origin.toString() + "data/qr/code.png"}, {"upi_id", "practice@invalid"}});
    });
    server.get("data/qr/", [](const QString &) { return toPng(mockQrCode()); });
    serve("api/Plan/addcash", &Cashier::deposit);
    // This path is registered with post, so the player comes from the form's user_id instead of
    // from the server. Each purchase has a player, so a null pointer would match no row.
    server.post("api/User/purchase_history", [this](const Json &form) {
        return success({{"purchase_history",
                         rowsOf(m_purchases, m_server.accounts.byId(form.text("user_id")), "added_date")}});
    });

    server.postForPlayer("api/Redeem/list", redeemList);
    server.get("data/Redeem/", [](const QString &) { return badgePng(40, "🏦"); });
    serve("api/Redeem/Withdraw", &Cashier::withdraw);
    serve("api/User/withdrawal_log", &Cashier::withdrawalLog, "data");
    serve("api/Redeem/WithDrawal_log", &Cashier::withdrawalLog, "List");
}

QJsonObject Cashier::orderPlan(const char *linkKey, Player &player, const Json &form)
{
    // Out of range, value() returns a default Plan. A plan_id of 0 looks up index -1, gets 0 coins
    // and is refused.
    const Plan plan = plans.value(form.integer("plan_id") - 1);
    if (plan.coins == 0)
        return refusal("There is no such plan");
    const qsizetype id = addPurchase(player, plan.coins, plan.price);
    // The timer keeps the id and not a reference, because the list may grow within the three
    // seconds and move its elements.
    after(3s, [this, id] { creditPurchase(id, "Chip plan"); });
    return success({{"order_id", id},
                    {"Total_Amount", money(plan.price)},
                    {linkKey, QString("upi://pay?pa=practice@invalid&am=%1&tr=%2").arg(plan.price).arg(id)}});
}

QJsonObject Cashier::orderStatus(Player &player, const Json &form) const
{
    // An unknown id yields a Transfer with a null player, so it fails the same test as another
    // player's order and gets the same refusal.
    const Transfer order = m_purchases.value(form.integer("order_id") - 1);
    if (order.player != &player)
        return refusal("There is no such order");
    return answer(200, order.done ? "Payment received" : "Payment pending");
}

QJsonObject Cashier::orderCrypto(Player &player, const Json &form)
{
    const double coins = form.number("coin");
    if (coins < 1 || coins > largestDeposit)
        return refusal("Enter a number of coins");
    // Price and coins are recorded as equal, while the amount to pay is an 80th: 800 coins ask for
    // 10. No timer is started here, so orderStatus goes on reporting the payment as pending.
    return success({{"order_id", addPurchase(player, coins, coins)},
                    {"pay_address", "PRACTICE-ONLY-DO-NOT-SEND-ANYTHING"},
                    {"pay_amount", coins / 80},
                    {"coin_type", "usdt"}});
}

QJsonObject Cashier::deposit(Player &player, const Json &form)
{
    const double price = form.number("price");
    const QString utr = form.text("utr");
    if (utr.isEmpty() || price < 1 || price > largestDeposit)
        return refusal("Enter the UTR and the amount");
    // The search covers the purchases of all players. Plan and crypto orders carry an empty UTR,
    // which is why an empty one must be refused before this point.
    if (std::ranges::count(m_purchases, utr, &Transfer::utr) > 0)
        return refusal("This UTR has been used already");
    // Recording comes first because creditPurchase finds the purchase by the id that addPurchase
    // returns.
    creditPurchase(addPurchase(player, price, price, utr), "Deposit");
    return {{"message", "Success"}, {"Utr", utr}};
}

QJsonObject Cashier::withdraw(Player &player, const Json &form)
{
    // A redeem_id of 3 looks up index 2, which is 500.
    const double sum = redeemSums.value(form.integer("redeem_id") - 1);
    // The id is worked out before the record exists, since the debit needs it as its reference. It
    // stays right only if nothing else is appended to the list before the append below.
    const qsizetype id = m_withdrawals.size() + 1;
    // Debiting first means that a refused withdrawal leaves no record.
    if (!m_server.accounts.debit(player, sum, "Withdrawal", QString::number(id)))
        return refusal("Insufficient balance");
    m_withdrawals.append({&player, sum, sum, {}, m_server.timestamp()});
    // The coins have left the wallet by now, so after a minute only the flag changes. The record
    // is looked up again by its id, as the list may have moved in the meantime.
    after(60s, [this, id] { m_withdrawals[id - 1].done = true; });
    return answer(200, "Withdrawal requested");
}

QJsonObject Cashier::withdrawalLog(const char *listKey, Player &player, const Json &) const
{
    return success({{listKey, rowsOf(m_withdrawals, &player, "created_date")}});
}

// Returns the new purchase's id, which is the list's size once it has been appended.
qsizetype Cashier::addPurchase(Player &player, double coins, double price, const QString &utr)
{
    m_purchases.append({&player, coins, price, utr, m_server.timestamp()});
    return m_purchases.size();
}

// The id must come from addPurchase. Each call pays the coins out, so a purchase must be passed
// here once only.
void Cashier::creditPurchase(qsizetype id, const QString &source)
{
    Transfer &purchase = m_purchases[id - 1];
    purchase.done = true;
    m_server.accounts.credit(*purchase.player, purchase.coins, source, QString::number(id));
}

QJsonArray Cashier::rowsOf(const QList<Transfer> &transfers, const Player *player, const char *dateKey)
{
    QJsonArray rows;
    // The id advances for other players' transfers too, so that it stays the position in the whole
    // list. A player who owns the second and the fifth gets rows "2" and "5".
    for (qsizetype id = 1; const Transfer &transfer : transfers) {
        if (transfer.player == player) {
            rows.append(QJsonObject{{"id", QString::number(id)},
                                    {"coin", money(transfer.coins)},
                                    {"price", money(transfer.price)},
                                    {"utr", transfer.utr},
                                    {"status", transfer.done ? "1" : "0"},
                                    {dateKey, transfer.date}});
        }
        ++id;
    }
    return rows;
}

} // namespace practice
