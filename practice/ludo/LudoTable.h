#pragma once

namespace practice {

class Server;

void serveLudo(Server &server);

} // namespace practice
