/*
 * Serves a small game backend over HTTP: login, saved records per player and a leaderboard, all
 * kept in one SQL database. Login derives the player's id and hands out tokens; the other routes
 * first turn the bearer token back into that id through Authorise and answer 401 without one.
 * Handlers validate their fields before they write, and answer through Reply with a code, a
 * message and optional data. Each request first passes a gate that Hold closes and Release opens.
 */
#include "tools/game_server/GameServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <regex>

namespace standin {

namespace {

using json = nlohmann::ordered_json;

// IF NOT EXISTS lets the script run at each start, also on a database that already holds players.
// The primary keys on scores and game_data are what the upserts in the routes rely on.
const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players (
  open_id TEXT PRIMARY KEY,
  game_id TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS tokens (
  token_hash TEXT PRIMARY KEY,
  open_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  expires_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS game_data (
  open_id TEXT NOT NULL,
  data_type TEXT NOT NULL,
  json_text TEXT NOT NULL,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY (open_id, data_type)
);
CREATE TABLE IF NOT EXISTS scores (
  open_id TEXT PRIMARY KEY,
  score INTEGER NOT NULL,
  updated_at INTEGER NOT NULL
);
)";

// Data is left out of the answer when null, so a refusal is just {"code":400,"message":"bad
// data_type"}. Success uses code 0 with status 200.
void Reply(httplib::Response& res, int status, int code, const std::string& message, json data = nullptr) {
  json out = {{"code", code}, {"message", message}};
  if (!data.is_null()) out["data"] = std::move(data);
  SendJson(res, status, out.dump());
}

void Bad(httplib::Response& res, const std::string& why) { Reply(res, 400, 400, why); }

// The limit counts bytes, not characters. Bytes from 0x80 up pass, so UTF-8 text is accepted; the
// unsigned type matters, as those bytes could be negative in a plain char and fail the test.
bool Printable(const std::string& s, size_t maxLen) {
  if (s.empty() || s.size() > maxLen) return false;
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

bool DataType(const std::string& s) {
  // regex_match must cover the whole string, so "save_1" passes while "Save" and "a b" do not.
  // Being static, the pattern is compiled once.
  static const std::regex re("[a-z0-9_]{1,32}");
  return std::regex_match(s, re);
}

// A whole decimal number within the 64-bit range.
bool ParseInt(const std::string& s, int64_t& out) {
  // 18 digits stay inside the 64-bit range, so std::stoll cannot throw. Numbers of 19 digits are
  // refused even where they would fit.
  static const std::regex re("-?[0-9]{1,18}");
  if (!std::regex_match(s, re)) return false;
  out = std::stoll(s);
  return true;
}

}  // namespace

GameServer::GameServer() : GameServer(Options{}) {}

// The body limit is the larger of the general one and what a form needs to carry a full record;
// otherwise large records could be turned away before the save route applies its own limit. db_
// and host_ both read options_, so it has to be constructed before them.
GameServer::GameServer(Options options)
    : options_(std::move(options)),
      db_(options_.dbPath),
      host_(HttpHost::Limits{std::max(options_.maxBodyBytes, HttpHost::FormBytesFor(options_.maxRecordBytes))}) {
  db_.ExecScript(kSchema);
  Routes();
}

GameServer::~GameServer() { Stop(); }

int GameServer::Start(int port) { return host_.Start(port); }
bool GameServer::Run(int port) { return host_.Listen(port); }
void GameServer::Stop() {
  // Held requests wait inside the pre-routing handler and would stay there while the host shuts
  // down, so the gate opens first.
  Release();
  host_.Stop();
}

// Stops requests that reach the gate from now on; those already past it carry on.
void GameServer::Hold() {
  std::lock_guard<std::mutex> lock(holdMutex_);
  held_ = true;
}

void GameServer::Release() {
  {
    std::lock_guard<std::mutex> lock(holdMutex_);
    held_ = false;
  }
  // Wakes all waiters, since several requests can be held at once.
  holdChanged_.notify_all();
}
std::string GameServer::BaseUrl() const { return host_.Origin() + "/"; }

int64_t GameServer::Now() const {
  // A supplied clock replaces the system one, so token expiry can be tried without waiting. Both
  // must count in seconds.
  if (options_.now) return options_.now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The same game id and code give the same 28-character id each time, so a returning player is
// found without a lookup. The newline keeps "ab" + "c" apart from "a" + "bc", and login refuses
// control characters in both parts.
std::string GameServer::OpenIdFor(const std::string& gameId, const std::string& code) {
  return "o" + Sha256Hex(gameId + "\n" + code).substr(0, 27);
}

// Returns the player's id, or "" when the token is missing, too long, unknown, expired or not an
// access token. Only hashes are stored, so the incoming token is hashed before the search. A token
// with expires_at 1000 is already refused at 1000, matching the clean-up in login.
std::string GameServer::Authorise(const httplib::Request& req) {
  std::string token = BearerToken(req);
  if (token.empty() || token.size() > 256) return {};
  auto rows = db_.Query("SELECT open_id FROM tokens WHERE token_hash = ?1 AND kind = 'access' AND expires_at > ?2",
                        {Sha256Hex(token), Now()});
  return rows.empty() ? std::string() : Db::Text(rows[0][0]);
}

std::string GameServer::StoredRecord(const std::string& openId, const std::string& dataType) {
  auto rows = db_.Query("SELECT json_text FROM game_data WHERE open_id = ?1 AND data_type = ?2", {openId, dataType});
  return rows.empty() ? std::string() : Db::Text(rows[0][0]);
}

int64_t GameServer::Score(const std::string& openId) {
  auto rows = db_.Query("SELECT score FROM scores WHERE open_id = ?1", {openId});
  return rows.empty() ? -1 : Db::Int(rows[0][0]);
}

void GameServer::Routes() {
  auto& http = host_.http();
  // Counted before the handler, so tests can tell that nothing was sent.
  http.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
    // Counted before the wait, so a held request already shows in the total.
    ++served_;
    std::unique_lock<std::mutex> lock(holdMutex_);
    // The wait gives up the mutex, which Release needs in order to clear held_. With the gate open
    // it returns at once.
    holdChanged_.wait(lock, [this] { return !held_; });
    return httplib::Server::HandlerResponse::Unhandled;
  });

  host_.PostForm("/user/login", [this](const httplib::Request& req, httplib::Response& res) {
    std::string gameId = Field(req, "game_id");
    std::string code = Field(req, "code");
    if (!Printable(gameId, 64) || !Printable(code, 256)) return Bad(res, "game_id and code are required");
    int64_t now = Now();
    std::string openId = OpenIdFor(gameId, code);
    // IGNORE keeps the first row, and so the time of the first login.
    db_.Exec("INSERT OR IGNORE INTO players (open_id, game_id, created_at) VALUES (?1, ?2, ?3)", {openId, gameId, now});
    // Old tokens of the player go; expired ones of everybody too.
    db_.Exec("DELETE FROM tokens WHERE open_id = ?1 OR expires_at <= ?2", {openId, now});
    // The new pair is made after the delete above, which would otherwise remove it. A new login
    // therefore ends the player's earlier tokens.
    std::string access = RandomHex(32);
    std::string refresh = RandomHex(32);
    int64_t life = options_.tokenLifetimeSeconds;
    db_.Exec("INSERT INTO tokens (token_hash, open_id, kind, expires_at) VALUES (?1, ?2, 'access', ?3)",
             {Sha256Hex(access), openId, now + life});
    // Lasts 30 days, 2592000 seconds, whatever lifetime the options give the access token.
    db_.Exec("INSERT INTO tokens (token_hash, open_id, kind, expires_at) VALUES (?1, ?2, 'refresh', ?3)",
             {Sha256Hex(refresh), openId, now + 30 * 86400});
    Reply(res, 200, 0, "ok",
          {{"user_open_id", openId},
           {"access_token", access},
           {"refresh_token", refresh},
           {"current_server_timestamp", now},
           {"expires_in", life}});
  });

  host_.PostForm("/game-data/get", [this](const httplib::Request& req, httplib::Response& res) {
    std::string openId = Authorise(req);
    if (openId.empty()) return Reply(res, 401, 401, "unauthorized");
    std::string type = Field(req, "data_type");
    if (!DataType(type)) return Bad(res, "bad data_type");
    auto rows =
        db_.Query("SELECT json_text, updated_at FROM game_data WHERE open_id = ?1 AND data_type = ?2", {openId, type});
    // The answer for a player without a record: still a success, with an empty object and time 0.
    json data = {{"json_data", json::object()}, {"updated_at", 0}};
    if (!rows.empty()) {
      data["json_data"] = json::parse(Db::Text(rows[0][0]));
      data["updated_at"] = Db::Int(rows[0][1]);
    }
    Reply(res, 200, 0, "ok", std::move(data));
  });

  host_.PostForm("/game-data/save", [this](const httplib::Request& req, httplib::Response& res) {
    std::string openId = Authorise(req);
    if (openId.empty()) return Reply(res, 401, 401, "unauthorized");
    std::string type = Field(req, "data_type");
    std::string text = Field(req, "json_string");
    if (!DataType(type)) return Bad(res, "bad data_type");
    // Checked on the text as sent, before the cost of parsing it.
    if (text.size() > options_.maxRecordBytes)
      return Reply(res, 413, 413, "record over " + std::to_string(options_.maxRecordBytes) + " bytes");
    // With exceptions off, bad JSON comes back as a discarded value. Arrays, numbers and null
    // parse but are refused too, so what is stored is always an object.
    json record = json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return Bad(res, "json_string must be a JSON object");
    int64_t now = Now();
    // One row per player and data type: a second save replaces the text and the time. The parsed
    // record is written out again, which drops extra spacing but keeps the order of keys.
    db_.Exec(
        "INSERT INTO game_data (open_id, data_type, json_text, updated_at) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (open_id, data_type) DO UPDATE SET json_text = excluded.json_text, updated_at = excluded.updated_at",
        {openId, type, record.dump(), now});
    Reply(res, 200, 0, "ok", {{"updated_at", now}});
  });

  host_.PostForm("/leaderboard/update", [this](const httplib::Request& req, httplib::Response& res) {
    std::string openId = Authorise(req);
    if (openId.empty()) return Reply(res, 401, 401, "unauthorized");
    int64_t score = 0;
    if (!ParseInt(Field(req, "score"), score)) return Bad(res, "score must be a whole number");
    // The board keeps each player's best.
    db_.Exec(
        "INSERT INTO scores (open_id, score, updated_at) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (open_id) DO UPDATE SET score = MAX(score, excluded.score), updated_at = excluded.updated_at",
        {openId, score, Now()});
    // Rank is one more than the number of strictly higher scores, so 90, 80, 80, 70 rank 1, 2, 2,
    // 4. The row was just written, so the query finds it.
    auto rows = db_.Query(
        "SELECT s.score, (SELECT COUNT(*) FROM scores o WHERE o.score > s.score) + 1 FROM scores s WHERE s.open_id = ?1",
        {openId});
    Reply(res, 200, 0, "ok", {{"score", Db::Int(rows[0][0])}, {"rank", Db::Int(rows[0][1])}});
  });

  host_.PostForm("/leaderboard/top", [this](const httplib::Request& req, httplib::Response& res) {
    std::string openId = Authorise(req);
    if (openId.empty()) return Reply(res, 401, 401, "unauthorized");
    int64_t limit = 0;
    // limit is compared only once it has parsed, because the tests run left to right.
    if (!ParseInt(Field(req, "limit"), limit) || limit < 1 || limit > 100) return Bad(res, "limit must be 1 to 100");
    // Equal scores go by the earlier updated_at and then by id, so the order is fully determined.
    auto rows = db_.Query("SELECT open_id, score FROM scores ORDER BY score DESC, updated_at ASC, open_id LIMIT ?1", {limit});
    json list = json::array();
    // Ranks here are positions in the list, so two players with equal scores get consecutive
    // numbers.
    int64_t rank = 0;
    for (const auto& r : rows)
      list.push_back({{"rank", ++rank}, {"user_open_id", Db::Text(r[0])}, {"score", Db::Int(r[1])}});
    Reply(res, 200, 0, "ok", {{"list", std::move(list)}});
  });
}

}  // namespace standin
