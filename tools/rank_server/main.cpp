// The stand-in ranking and report server:
//   rank_server [--port N] [--db FILE] [--white PROJECT:OPENID]...
// Serves on 127.0.0.1 until SIGINT or SIGTERM; --white adds a player to the
// developer white list before serving.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/rank_server/RankServer.h"
#include "tools/stand_in_common/ServeUntilSignal.h"

int main(int argc, char** argv) {
  standin::RankServer::Options o;
  o.dbPath = "rank_server.db";
  int port = 8082;
  std::vector<std::string> white;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 < argc && a == "--port") {
      port = std::atoi(argv[++i]);
    } else if (i + 1 < argc && a == "--db") {
      o.dbPath = argv[++i];
    } else if (i + 1 < argc && a == "--white") {
      white.push_back(argv[++i]);
    } else {
      std::cerr << "usage: rank_server [--port N] [--db FILE] [--white PROJECT:OPENID]...\n";
      return a == "--help" ? 0 : 2;
    }
  }
  try {
    standin::RankServer server(o);
    for (const auto& w : white) {
      auto colon = w.find(':');
      if (colon == std::string::npos) {
        std::cerr << "rank_server: --white takes PROJECT:OPENID\n";
        return 2;
      }
      server.AddWhite(w.substr(0, colon), w.substr(colon + 1));
    }
    return standin::ServeUntilSignal(server, port, "rank_server");
  } catch (const std::exception& e) {
    std::cerr << "rank_server: " << e.what() << "\n";
    return 1;
  }
}
