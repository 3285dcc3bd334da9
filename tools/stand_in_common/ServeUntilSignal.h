#pragma once

#include <csignal>
#include <iostream>
#include <string>

namespace standin {

// Blocks SIGINT and SIGTERM (before any thread starts, so every thread
// inherits the mask), starts the server, prints where it serves, and stops
// it when one of the signals arrives. The exit code for main.
template <class Server>
int ServeUntilSignal(Server& server, int port, const std::string& name) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  if (server.Start(port) < 0) {
    std::cerr << name << ": cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::cout << name << ": serving " << server.BaseUrl() << std::endl;
  int sig = 0;
  sigwait(&set, &sig);
  server.Stop();
  std::cout << name << ": stopped" << std::endl;
  return 0;
}

}  // namespace standin
