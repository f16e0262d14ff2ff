/*
 * Translates between text frames and packets. A frame is a prefix for its type, a namespace ended
 * by a comma if it is not the root, and a body. decode() and encode() share one prefix table, so
 * the two directions agree. Events alone carry an array, from which the name and the first
 * argument are taken; payload() later turns that argument into plain text for handlers.
 */
#include "platform/SocketPacket.h"

#include "platform/Json.h"

#include <QJsonArray>

namespace {

using Type = SocketPacket::Type;

// Engine.IO's digit; a message ('4') has Socket.IO's digit after it.
constexpr std::pair<Type, QStringView> prefixes[] = {
    {Type::Open, u"0"},     {Type::Close, u"1"},       {Type::Ping, u"2"},   {Type::Pong, u"3"},
    {Type::Connect, u"40"}, {Type::Disconnect, u"41"}, {Type::Event, u"42"}, {Type::ConnectError, u"44"},
};

bool hasNamespace(Type type)
{
    // Depends on the order of the enumerators: Connect and those after it belong to a namespace.
    return type >= Type::Connect;
}

QByteArray eventOpening(const QString &event)
{
    return '[' + toJsonText(event);
}

bool readEvent(QStringView body, SocketPacket &packet)
{
    // A server that would like an acknowledgement numbers the event.
    while (!body.isEmpty() && body.front().isDigit())
        body = body.sliced(1);

    const QByteArray text = body.toUtf8();
    // A body that does not parse becomes an empty array, whose first element is undefined and so
    // fails the string test.
    const QJsonArray parts = Json::parse(text).value_or(Json()).value().toArray();
    if (!parts.at(0).isString())
        return false;
    packet.event = parts.at(0).toString();

    // The argument's own text where that is easy to tell, as writing it anew would sort its keys.
    const QByteArray opening = eventOpening(packet.event) + ',';
    // From ["move",{"b":1,"a":2}] this cuts ["move", and the last bracket, leaving {"b":1,"a":2}.
    // Other spacing or further arguments would spoil the cut, so then the first argument is
    // written anew and the rest are dropped.
    if (parts.size() == 2 && text.startsWith(opening) && text.endsWith(']'))
        packet.data = text.sliced(opening.size()).chopped(1);
    else if (parts.size() > 1)
        packet.data = toJsonText(parts.at(1));
    return true;
}

} // namespace

std::optional<SocketPacket> SocketPacket::decode(const QString &frame)
{
    // No prefix is the beginning of another, so the order of the table does not matter. A bare 4
    // or a 43 matches nothing.
    const auto *known =
        std::ranges::find_if(prefixes, [&](const auto &prefix) { return frame.startsWith(prefix.second); });
    if (known == std::end(prefixes))
        return std::nullopt;

    SocketPacket packet{.type = known->first};
    QStringView body = QStringView(frame).sliced(known->second.size());
    if (hasNamespace(packet.type) && body.startsWith('/')) {
        // Without a comma the whole rest is the namespace and the body is empty, as in 41/game.
        const qsizetype comma = body.indexOf(',');
        packet.nsp = body.first(comma < 0 ? body.size() : comma).toString();
        body = comma < 0 ? QStringView() : body.sliced(comma + 1);
    }

    if (packet.type == Type::Event)
        return readEvent(body, packet) ? std::optional(packet) : std::nullopt;
    packet.data = body.toUtf8();
    return packet;
}

QString SocketPacket::encode() const
{
    QString frame =
        std::ranges::find(prefixes, type, &std::pair<Type, QStringView>::first)->second.toString();
    if (hasNamespace(type) && nsp != "/")
        frame += nsp + ',';
    if (type != Type::Event)
        return frame + QString::fromUtf8(data);
    return frame + QString::fromUtf8(eventOpening(event) + (data.isEmpty() ? "" : ",") + data + ']');
}

QString SocketPacket::payload() const
{
    // The brackets let a bare string or number be parsed as an array element. Empty data gives an
    // empty array.
    const QByteArray wrapped = '[' + data + ']';
    const Json argument(Json::parse(wrapped).value_or(Json()).value().toArray().at(0));
    if (argument.value().isObject() || argument.value().isArray())
        return QString::fromUtf8(toJsonText(argument.value()));
    return argument.text();
}
