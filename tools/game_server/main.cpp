// The stand-in game server:
//   game_server [--port N] [--db FILE] [--token-lifetime SECONDS]
// Serves on 127.0.0.1 until SIGINT or SIGTERM.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/game_server/GameServer.h"
#include "tools/stand_in_common/ServeUntilSignal.h"

int main(int argc, char** argv) {
  standin::GameServer::Options o;
  o.dbPath = "game_server.db";
  int port = 8081;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 < argc && a == "--port") {
      port = std::atoi(argv[++i]);
    } else if (i + 1 < argc && a == "--db") {
      o.dbPath = argv[++i];
    } else if (i + 1 < argc && a == "--token-lifetime") {
      o.tokenLifetimeSeconds = std::atoll(argv[++i]);
    } else {
      std::cerr << "usage: game_server [--port N] [--db FILE] [--token-lifetime SECONDS]\n";
      return a == "--help" ? 0 : 2;
    }
  }
  try {
    standin::GameServer server(o);
    return standin::ServeUntilSignal(server, port, "game_server");
  } catch (const std::exception& e) {
    std::cerr << "game_server: " << e.what() << "\n";
    return 1;
  }
}
