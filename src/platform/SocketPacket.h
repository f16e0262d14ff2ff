#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// One WebSocket text frame of Socket.IO protocol 5 (Engine.IO 4).
struct SocketPacket {
    enum class Type { Open, Close, Ping, Pong, Connect, Disconnect, Event, ConnectError };

    Type type = Type::Ping;
    QString nsp = "/";
    QString event;
    // JSON text: the handshake, the body of a connect or its error, or an event's first argument. May be
    // empty.
    QByteArray data;

    // Nothing for a frame that is malformed or of a kind that the games never use (acknowledgements, binary).
    static std::optional<SocketPacket> decode(const QString &frame);
    QString encode() const;

    // `data` in the one form that handlers get: a JSON text's own characters, any other value as compact
    // JSON.
    QString payload() const;

    bool operator==(const SocketPacket &) const = default;
};
