// The content server:
//   content_server --root DIR [--port N] [--bind ADDRESS] [--delay-ms N] [--quiet]
// Serves DIR read-only (GET only) on 127.0.0.1 by default, logging every
// request on stdout, until SIGINT or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

#include "tools/content_server/ContentServer.h"

int main(int argc, char** argv) {
  content::ContentServer::Options o;
  int port = 8083;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 < argc && a == "--root") {
      o.root = argv[++i];
    } else if (i + 1 < argc && a == "--port") {
      port = std::atoi(argv[++i]);
    } else if (i + 1 < argc && a == "--bind") {
      o.bind = argv[++i];
    } else if (i + 1 < argc && a == "--delay-ms") {
      o.delayMs = std::atoi(argv[++i]);
    } else if (a == "--quiet") {
      quiet = true;
    } else {
      std::cerr << "usage: content_server --root DIR [--port N] [--bind ADDRESS] [--delay-ms N] [--quiet]\n";
      return a == "--help" ? 0 : 2;
    }
  }
  if (o.root.empty()) {
    std::cerr << "content_server: --root is required\n";
    return 2;
  }
  static std::mutex out;
  if (!quiet)
    o.log = [](const std::string& line) {
      std::lock_guard<std::mutex> lock(out);
      std::cout << line << std::endl;
    };
  // Signals are taken by sigwait; blocked before the server's threads start.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  content::ContentServer server(o);
  if (server.Start(port) < 0) {
    std::cerr << "content_server: cannot serve " << o.root << " on " << o.bind << ":" << port << "\n";
    return 1;
  }
  std::cout << "content_server: serving " << o.root.string() << " at " << server.BaseUrl() << std::endl;
  int sig = 0;
  sigwait(&set, &sig);
  server.Stop();
  std::cout << "content_server: stopped" << std::endl;
  return 0;
}
