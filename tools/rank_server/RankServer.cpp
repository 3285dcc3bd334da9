#include "tools/rank_server/RankServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace standin {

namespace {

const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS white_list (
  project TEXT NOT NULL,
  open_id TEXT NOT NULL,
  PRIMARY KEY (project, open_id)
);
CREATE TABLE IF NOT EXISTS points (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project TEXT NOT NULL,
  key TEXT NOT NULL,
  at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS error_reports (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  open_id TEXT NOT NULL,
  version TEXT NOT NULL,
  text TEXT NOT NULL,
  at INTEGER NOT NULL
);
)";

const char* kBase = "/index.php/rank/index/";

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Cut(const std::string& s, size_t n) { return s.size() <= n ? s : s.substr(0, n); }

}  // namespace

RankServer::RankServer() : RankServer(Options{}) {}

RankServer::RankServer(Options options)
    : options_(std::move(options)),
      db_(options_.dbPath),
      host_(HttpHost::Limits{std::max(options_.maxBodyBytes, HttpHost::FormBytesFor(options_.maxReportBytes))}) {
  db_.ExecScript(kSchema);
  Routes();
}

RankServer::~RankServer() { Stop(); }

int RankServer::Start(int port) { return host_.Start(port); }
void RankServer::Stop() { host_.Stop(); }
std::string RankServer::BaseUrl() const { return host_.Origin() + kBase; }

void RankServer::AddWhite(const std::string& project, const std::string& openId) {
  db_.Exec("INSERT OR IGNORE INTO white_list (project, open_id) VALUES (?1, ?2)", {project, openId});
}

std::vector<RankServer::Report> RankServer::Reports() {
  std::vector<Report> out;
  for (const auto& r : db_.Query("SELECT text, open_id, version FROM error_reports ORDER BY id"))
    out.push_back({Db::Text(r[0]), Db::Text(r[1]), Db::Text(r[2])});
  return out;
}

std::vector<std::string> RankServer::Points(const std::string& project) {
  std::vector<std::string> out;
  for (const auto& r : db_.Query("SELECT key FROM points WHERE project = ?1 ORDER BY id", {project}))
    out.push_back(Db::Text(r[0]));
  return out;
}

void RankServer::Routes() {
  auto& http = host_.http();
  http.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
    ++served_;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  const std::string base = kBase;

  host_.PostForm(base + "white", [this](const httplib::Request& req, httplib::Response& res) {
    std::string openId = Field(req, "openId");
    std::string project = Field(req, "project");
    int root = 0;
    if (!openId.empty() && openId.size() <= 128 && project.size() <= 64) {
      root = db_.Query("SELECT 1 FROM white_list WHERE project = ?1 AND open_id = ?2", {project, openId}).empty() ? 0 : 1;
    }
    SendJson(res, 200, nlohmann::json{{"root", root}}.dump());
  });

  // The game appends "/tryPoint/" to a base that ends in "/" already.
  auto point = [this](const httplib::Request& req, httplib::Response& res) {
    std::string project = Field(req, "project");
    std::string key = Field(req, "key");
    if (project.empty() || key.empty() || project.size() > 64 || key.size() > 256) {
      SendJson(res, 400, R"({"code":400,"message":"project and key are required"})");
      return;
    }
    db_.Exec("INSERT INTO points (project, key, at) VALUES (?1, ?2, ?3)", {project, key, Now()});
    SendJson(res, 200, R"({"code":0,"message":"ok"})");
  };
  host_.PostForm(base + "/tryPoint/", point);
  host_.PostForm(base + "tryPoint/", point);

  host_.PostForm(base + "CallError", [this](const httplib::Request& req, httplib::Response& res) {
    std::string text = Cut(Field(req, "p"), options_.maxReportBytes);
    std::string id = Cut(Field(req, "id"), 128);
    std::string version = Cut(Field(req, "Vesion"), 64);
    db_.Exec("INSERT INTO error_reports (open_id, version, text, at) VALUES (?1, ?2, ?3, ?4)", {id, version, text, Now()});
    SendJson(res, 200, R"({"code":0,"message":"ok"})");
  });
}

}  // namespace standin
