#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/stand_in_common/HttpHost.h"
#include "tools/stand_in_common/Sqlite.h"

namespace standin {

// Stand-in of the ranking and report server under "index.php/rank/index/":
// "white" answers {"root": 1} for a listed open id of the project and
// {"root": 0} otherwise; "/tryPoint/" stores a point report; "CallError"
// stores an error report (fields "p", "id", "Vesion"). Form-encoded POSTs
// without authorisation, as the game sends them. Data lives in SQLite.
class RankServer {
 public:
  struct Options {
    std::string dbPath = ":memory:";
    // Largest request body; raised where needed so that any report up to
    // maxReportBytes fits however the client encodes it.
    size_t maxBodyBytes = 1u << 20;
    // Longest stored report text; longer ones are cut, not refused.
    size_t maxReportBytes = 256u << 10;
  };

  struct Report {
    std::string p, id, vesion;
  };

  RankServer();
  explicit RankServer(Options options);
  ~RankServer();

  int Start(int port = 0);
  void Stop();
  int port() const { return host_.port(); }
  // "http://127.0.0.1:<port>/index.php/rank/index/"
  std::string BaseUrl() const;

  // The white list, kept by the operator (command line) or tests.
  void AddWhite(const std::string& project, const std::string& openId);
  std::vector<Report> Reports();
  std::vector<std::string> Points(const std::string& project);
  int requestsServed() const { return served_; }

 private:
  void Routes();

  Options options_;
  Db db_;
  HttpHost host_;
  std::atomic<int> served_{0};
};

}  // namespace standin
