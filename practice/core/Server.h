#pragma once

#include "core/Channel.h"
#include "platform/Network.h"
#include "platform/Scope.h"

#include <QJsonArray>

namespace practice {

QJsonObject answer(int code, const QString &message, QJsonObject members = {});
QJsonObject success(QJsonObject members = {});
QJsonObject refusal(const QString &message);
QJsonObject invalidUser();

// A stand-in for both the API server and the socket server, with play money. It knows no transport.
class Server : public Scope
{
public:
    struct Options {
        QString accessToken;
        QString aviatorToken;
        quint64 seed = 1;
    };

    enum class Key { Access, Aviator };

    struct Response {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
    };

    // Handlers read the form as they would a JSON object: form.text("bet"), form.number("amount").
    using Handler = std::function<QJsonObject(const Json &form)>;
    using PlayerHandler = std::function<QJsonObject(Player &, const Json &form)>;

    Server(Clock &clock, Options options);
    ~Server() override;

    // `path` is exact, as in "api/User/login". The token header is checked first.
    void post(const QString &path, Handler handler, Key key = Key::Access);
    // Answers 411 unless the form's `user_id` and `token` are a player's.
    void postForPlayer(const QString &path, PlayerHandler handler, Key key = Key::Access);
    // Serves PNG bytes under a folder such as "data/post/"; none make a 404.
    void get(const QString &folder, const std::function<QByteArray(const QString &name)> &picture);
    // Opens the namespace if it is new. Clients cannot join others.
    Channel &channel(const QString &nsp);

    // Makes `Part(server, arguments...)` and keeps it for as long as the server lives.
    template <typename Part, typename... Arguments>
    Part &add(Arguments &&...arguments)
    {
        const auto part = std::make_shared<Part>(*this, std::forward<Arguments>(arguments)...);
        m_parts.push_back(part);
        return *part;
    }

    // "2025-01-15 12:00:00"
    QString timestamp() const { return clock().wallTime().toString("yyyy-MM-dd HH:mm:ss"); }

    Response handle(const HttpRequest &request);
    // The server's end of a new WebSocket: what is sent on the link reaches the server, and `toClient` gets
    // the server's frames at once, so it must queue them. Links go before the server does.
    std::unique_ptr<Link> accept(std::function<void(const QString &frame)> toClient);

    Random random;
    Accounts accounts;
    // Pictures that players sent, served from "data/post/" by name.
    QHash<QString, QByteArray> uploads;
    // The address under which the request in hand reached the server.
    QUrl origin;
    // Where set, the seat tables change their rivals between games, as a busy table does: see
    // SeatTable::changeSeats().
    bool reseats = false;
    // Where one-time passwords and the like are announced.
    std::function<void(const QString &line)> console = [](const QString &) {};

private:
    class ClientLink;

    struct Route {
        Handler handler;
        Key key = Key::Access;
    };

    Response handlePost(const QString &path, const HttpRequest &request);

    Options m_options;
    QHash<QString, Route> m_routes;
    QHash<QString, std::function<QByteArray(const QString &)>> m_folders;
    std::map<QString, Channel> m_channels;
    std::vector<std::shared_ptr<void>> m_parts;
};

} // namespace practice
