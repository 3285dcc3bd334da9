/*
 * Reads the path set templates as JSON and reports roads that never end and curves that need too
 * many samples. For each file the waypoints are loaded in list order, a depth-first walk follows
 * every branch a head could take, and the curves met on the way are measured at the speeds of the
 * dragons that use the set. The successor and sampling rules repeat those of 龙路径集合::下一个坐标 and
 * 龙头::记录点, so a change there has to be made here too. A static initializer adds the check to the
 * table catalog.
 */
#include "battle/dragon/龙路径检查.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "battle/dragon/路径事件.h"
#include "config/table_format/data_check.h"
#include "engine/core/Vec2.h"
#include "engine/json/Json.h"

namespace {

// As the head samples a curve (龙头::GenerateBezierPoints).
constexpr double k最多路径点 = 10000000;

// One waypoint as far as the check needs it; fields absent from the JSON keep these defaults.
struct 路点 {
  std::string name;
  eng::Vec2 pos;
  路径事件 事件 = 路径事件::无;
  int 方案 = 0;
  int index = 0;
  float 偏移 = 0;
  std::vector<int> 分支;
};

std::optional<std::string> 读文件(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Returns the first component of the given type, or null when the object has none or is not shaped
// as expected. The pointer leads into the caller's JSON, which must outlive it.
const eng::Json* 组件(const eng::Json& obj, const char* type) {
  if (!obj.is_object() || !obj.contains("components") || !obj["components"].is_array()) return nullptr;
  for (const auto& c : obj["components"])
    if (c.is_object() && c.value("type", "") == type) return &c;
  return nullptr;
}

// The waypoints of a path set in the order of its list (missing ones left out).
std::vector<路点> 读路点(const eng::Json& root) {
  std::vector<路点> out;
  const eng::Json* set = 组件(root, "龙路径集合");
  if (!set || !set->contains("fields")) return out;
  const eng::Json& f = (*set)["fields"];
  if (!f.contains("坐标集合") || !f["坐标集合"].is_array() || !root.contains("children")) return out;
  // With two children of the same name the first one counts, because emplace does not replace an
  // entry.
  std::map<std::string, const eng::Json*> byName;
  for (const auto& ch : root["children"])
    if (ch.is_object()) byName.emplace(ch.value("name", ""), &ch);
  for (const auto& n : f["坐标集合"]) {
    if (!n.is_string()) continue;
    auto it = byName.find(n.get<std::string>());
    if (it == byName.end()) continue;
    const eng::Json* w = 组件(*it->second, "路径");
    if (!w) continue;
    路点 p;
    p.name = it->first;
    if (it->second->contains("position") && (*it->second)["position"].is_array() &&
        (*it->second)["position"].size() >= 2)
      p.pos = {(*it->second)["position"][0].get<float>(), (*it->second)["position"][1].get<float>()};
    // The reference below may bind to this object, so it has to live as long as the loop body.
    const eng::Json empty = eng::Json::object();
    const eng::Json& wf = w->contains("fields") ? (*w)["fields"] : empty;
    p.事件 = static_cast<路径事件>(wf.value("事件", 0));
    p.方案 = wf.value("路径方案", 0);
    p.index = wf.value("路径Index", 0);
    p.偏移 = wf.value("偏移", 0.f);
    if (wf.contains("传送阵分支") && wf["传送阵分支"].is_array())
      for (const auto& b : wf["传送阵分支"])
        if (b.is_number_integer()) p.分支.push_back(b.get<int>());
    out.push_back(std::move(p));
  }
  return out;
}

// Every waypoint a head may take after waypoint k (龙路径集合::下一个坐标;
// an entrance may lead to the exit of any of its plans).
std::vector<size_t> 后继(const std::vector<路点>& w, size_t k) {
  const 路点& p = w[k];
  std::vector<size_t> out;
  if (p.事件 == 路径事件::全终点) return out;
  if (p.事件 == 路径事件::传送入口 && !p.分支.empty()) {
    for (int plan : p.分支)
      for (size_t j = 0; j < w.size(); ++j)
        if (w[j].方案 == plan && w[j].事件 == 路径事件::传送出口) {
          out.push_back(j);
          break;
        }
    // Plans without an exit waypoint leave the list empty, and the entrance then goes on by the
    // plain rule at the end, as in the game.
    if (!out.empty()) return out;
  } else if (p.事件 == 路径事件::分支终点 && !p.分支.empty()) {
    const int plan = p.分支[0];
    // A branch end that names its own plan has no successor; the game stops the walk there as
    // well.
    if (plan == p.方案) return out;
    std::optional<size_t> best;
    for (size_t j = 0; j < w.size(); ++j)
      if (w[j].方案 == plan && (!best || w[j].index < w[*best].index)) best = j;
    if (best) return {*best};
  }
  for (size_t j = 0; j < w.size(); ++j)
    if (w[j].方案 == p.方案 && w[j].index == p.index + 1) return {j};
  return out;
}

// The samples of the curve from a to b as the head makes them.
double 样点数(const 路点& a, const 路点& b, float spacing) {
  eng::Vec2 c = (a.pos + b.pos) * 0.5f;
  if (b.偏移 != 0) {
    const eng::Vec2 d = b.pos - a.pos;
    eng::Vec2 n{-d.y, d.x};
    const float len = n.Length();
    n = len > 0.00001f ? n / len : eng::Vec2{};
    c += n * b.偏移;
  }
  const float length = (a.pos - c).Length() + (c - b.pos).Length();
  return std::ceil(static_cast<double>(length) / spacing);
}

void 检查一个(const std::string& file, const std::vector<路点>& w, const std::vector<float>& speeds,
              std::vector<cfg::DataError>& out) {
  if (w.empty()) return;
  // Depth-first from waypoint 0; reaching waypoint 0 again ends the road.
  enum { 未到, 路上, 走完 };
  // A waypoint is 路上 while it is on the stack and 走完 once all its successors are done. Meeting one
  // that is 路上 closes a cycle, as in 0, 1, 2, 1; meeting one that is 走完 only means that two
  // branches join.
  std::vector<int> state(w.size(), 未到);
  std::vector<std::pair<size_t, size_t>> edges;
  bool cycle = false;
  std::string where;
  std::vector<std::pair<size_t, size_t>> stack{{0, 0}};
  state[0] = 路上;
  while (!stack.empty() && !cycle) {
    // These names refer into the top of the stack, so they must not be used after pop_back or
    // emplace_back. For that reason next is advanced before a new entry is pushed.
    auto& [k, next] = stack.back();
    const std::vector<size_t> after = 后继(w, k);
    if (next >= after.size()) {
      state[k] = 走完;
      stack.pop_back();
      continue;
    }
    const size_t j = after[next++];
    const bool teleport = w[k].事件 == 路径事件::传送入口 && w[j].事件 == 路径事件::传送出口;
    // A teleport adds no curve, so it has nothing to measure.
    if (!teleport) edges.emplace_back(k, j);
    // Waypoint 0 is the destination, so coming back to it is a proper end and not a cycle. The
    // edge that leads there is still measured.
    if (j == 0) continue;
    if (state[j] == 路上) {
      cycle = true;
      where = w[j].name;
    } else if (state[j] == 未到) {
      state[j] = 路上;
      stack.emplace_back(j, 0);
    }
  }
  if (cycle) out.push_back({file, -1, "坐标集合", "the road never ends: a cycle through waypoint " + where});
  for (float s : speeds) {
    // The head makes no points for a spacing that is not positive, so there is nothing to count.
    if (!(s > 0)) continue;
    for (const auto& [a, b] : edges) {
      const double n = 样点数(w[a], w[b], s);
      if (n > k最多路径点) {
        out.push_back({file, -1, "坐标集合",
                       "the curve " + w[a].name + " to " + w[b].name + " needs " +
                           std::to_string(static_cast<long long>(n)) + " samples at speed " + std::to_string(s) +
                           " (at most 10000000)"});
        // One curve that is too fine is enough; the file gets at most one error of this kind.
        return;
      }
    }
  }
}

// The speed of every dragon by the path set it walks.
std::map<std::string, std::vector<float>> 龙速度(const std::filesystem::path& dataDir) {
  std::map<std::string, std::vector<float>> out;
  auto text = 读文件(dataDir / "tables" / "龙配置.json");
  // Without a readable table the result is empty, and the files are then checked for cycles only.
  if (!text) return out;
  auto j = eng::ParseJson(*text);
  if (!j || !j->is_object() || !j->contains("Datas") || !(*j)["Datas"].is_array()) return out;
  for (const auto& row : (*j)["Datas"])
    if (row.is_object() && row.contains("路径详情") && row["路径详情"].is_string())
      out[row["路径详情"].get<std::string>()].push_back(row.value("龙移速", 0.f));
  return out;
}

}  // namespace

std::vector<cfg::DataError> 龙路径检查::检查(const std::filesystem::path& dataDir) {
  std::vector<cfg::DataError> out;
  const std::filesystem::path templates = dataDir / "templates";
  const std::filesystem::path dir = templates / "path";
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return out;
  const auto speeds = 龙速度(dataDir);
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Sorting keeps the order of the errors independent of the order in which the directory is
  // listed.
  std::sort(files.begin(), files.end());
  for (const auto& p : files) {
    auto text = 读文件(p);
    if (!text) continue;
    // A file that does not parse as a JSON object is passed over without an error from this check.
    auto j = eng::ParseJson(*text);
    if (!j || !j->is_object()) continue;
    const std::filesystem::path rel = std::filesystem::relative(p, templates, ec);
    std::string key = rel.generic_string();
    // The key must match the 路径详情 text of the dragon table: path/a.json becomes path/a. Every file
    // here ends in .json, so five characters are cut.
    if (key.size() > 5) key.resize(key.size() - 5);  // without ".json"
    auto it = speeds.find(key);
    static const std::vector<float> none;
    检查一个("templates/" + rel.generic_string(), 读路点(*j), it == speeds.end() ? none : it->second, out);
  }
  return out;
}

namespace {

// The constant exists for its initializer, which registers the check during static initialization.
[[maybe_unused]] const bool k已加入检查 = [] {
  cfg::TableCatalog::AddCheck({"dragon paths", [](const std::filesystem::path& dataDir,
                                                  std::vector<cfg::DataError>& out) {
                                 for (auto& e : 龙路径检查::检查(dataDir)) out.push_back(std::move(e));
                               }});
  return true;
}();

}  // namespace
