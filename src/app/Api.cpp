#include "app/Api.h"

#include "platform/Log.h"

#include <QJsonObject>

namespace {

Reply<Json> readReply(const HttpResponse &response)
{
    if (response.error != TransferError::None)
        return {std::nullopt, response.error};
    const auto json = Json::parse(response.body);
    if (!json || json->value().toObject().isEmpty())
        return {std::nullopt, TransferError::DataProcessing};
    return {json};
}

} // namespace

Api::Api(Network &network, const Configuration &configuration, const Session &session)
    : m_network(network), m_configuration(configuration), m_session(session)
{}

Subscription Api::send(const Endpoint &endpoint, const QByteArray &form,
                       std::function<void(Reply<Json>)> done) const
{
    using enum Endpoint::Key;
    const QString root = endpoint.server == Endpoint::Server::Api ? m_configuration.baseUrl
                                                                  : m_configuration.baseSocketUrl + '/';
    const QString &token = endpoint.key == Aviator ? m_configuration.aviatorToken : m_session.tokenLogIn;

    const HttpRequest request{
        .method = HttpRequest::Method::Post,
        .url = QUrl(root + endpoint.path),
        .headers = {{endpoint.key == Access ? "Token" : "token", token.toUtf8()}},
        .form = form,
    };
    return m_network.send(request,
                          [path = endpoint.path, done = std::move(done)](const HttpResponse &response) {
                              const Reply<Json> reply = readReply(response);
                              if (reply)
                                  Log::value(path, QString::fromUtf8(response.body));
                              else
                                  Log::check("No readable reply from " + path);
                              done(reply);
                          });
}
