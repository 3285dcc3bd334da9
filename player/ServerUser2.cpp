/*
 * Converts the player record to the server's compact form and back. 填入 copies the plain fields and
 * turns the pair and triple lists into nested lists or one-member objects with the 写 helpers;
 * ToUser undoes this with the matching 读 helpers. Those helpers throw when the data does not fit,
 * and ToUser turns any such exception into an empty result, so a caller gets a whole record or
 * none.
 */
#include "player/ServerUser2.h"

#include <stdexcept>

#include "player/User.h"

namespace {

// A form that cannot be turned into a record.
struct 不是ServerUser : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using 对 = 组合类<int, int>;

// The pair (3, 7) becomes [3, 7], in list order.
std::vector<std::vector<int>> 写对(const std::vector<对>& list) {
  std::vector<std::vector<int>> out;
  out.reserve(list.size());
  for (const auto& e : list) out.push_back({e.t1, e.t2});
  return out;
}

// Lists of fewer than two numbers are skipped, numbers after the second ignored.
std::vector<对> 读对(const std::optional<std::vector<std::vector<int>>>& list, const char* key) {
  // An absent list is an error, unlike an empty one, which gives an empty result. The key goes
  // into the message.
  if (!list) throw 不是ServerUser(std::string("missing ") + key);
  std::vector<对> out;
  for (const auto& e : *list)
    if (e.size() >= 2) out.push_back({e[0], e[1]});
  return out;
}

template <class V>
std::vector<eng::Json> 写单员(const std::vector<组合类<std::string, V>>& list) {
  std::vector<eng::Json> out;
  out.reserve(list.size());
  for (const auto& e : list) {
    eng::Json o = eng::Json::object();
    // Indexing with the name creates the member, and Write then fills it: ("a", 3) becomes {"a":
    // 3}.
    eng::json_fields::Write(o[e.t1], e.t2);
    out.push_back(std::move(o));
  }
  return out;
}

// Each object gives one pair from its first member; empty objects are skipped.
template <class V>
std::vector<组合类<std::string, V>> 读单员(const std::optional<std::vector<eng::Json>>& list, const char* key) {
  if (!list) throw 不是ServerUser(std::string("missing ") + key);
  std::vector<组合类<std::string, V>> out;
  for (const auto& o : *list) {
    if (!o.is_object()) throw 不是ServerUser(std::string(key) + ": not an object");
    if (o.empty()) continue;
    组合类<std::string, V> p;
    // Only the first member counts, to match the single member that 写单员 writes.
    p.t1 = o.begin().key();
    eng::json_fields::Read(o.begin().value(), p.t2, key);
    out.push_back(std::move(p));
  }
  return out;
}

using 三元 = 组合类3<int, std::string, std::string>;

std::vector<eng::Json> 写三元(const std::vector<三元>& list) {
  std::vector<eng::Json> out;
  out.reserve(list.size());
  // The double braces matter: one inner pair that starts with a string makes an object, {"5":
  // ["a", "b"]}, where single braces would make an array.
  for (const auto& e : list) out.push_back(eng::Json{{std::to_string(e.t1), eng::Json::array({e.t2, e.t3})}});
  return out;
}

std::vector<三元> 读三元(const std::vector<eng::Json>& list, const char* key) {
  std::vector<三元> out;
  for (const auto& o : list) {
    if (!o.is_object()) throw 不是ServerUser(std::string(key) + ": not an object");
    if (o.empty()) continue;
    三元 t;
    const std::string& k = o.begin().key();
    // stoi stops at the first character that is no digit, so the count it used is compared with
    // the key's length: "12x" uses 2 of 3 and is refused. An empty or too large key throws, which
    // sets the count back to 0.
    std::size_t used = 0;
    try {
      t.t1 = std::stoi(k, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || used != k.size()) throw 不是ServerUser(std::string(key) + ": key is not a number");
    std::vector<std::string> v;
    eng::json_fields::Read(o.begin().value(), v, key);
    if (v.size() < 2) throw 不是ServerUser(std::string(key) + ": fewer than two texts");
    t.t2 = v[0];
    t.t3 = v[1];
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace

// Shared by both GetServerUser functions, so ServerUser carries the same fields before it adds C.
// A field added here also needs its line in ToUser, or it is lost on the way back.
void ServerUser2::填入(const User& u) {
  // Written as a constant; ToUser does not read it back.
  S = 1;
  I = u.I;
  exp = u.exp;
  exp2 = u.exp2;
  light = u.Light;
  collect = u.侧边栏;
  op = u.Op;
  op2 = u.Op2;
  curUser = u.CurUser;
  allQ = u.allQ;
  level1 = u.Level进度1;
  name = u.名字;
  openId = u.唯一ID;
  avater = u.头像;
  level2 = u.Level进度2;
  L = u.L;
  reward = u.Reward序号;
  userLevel = 写对(u.UserLevel);
  D = 写对(u.D);
  D2 = 写对(u.D2);
  Finish = 写对(u.Finish);
  L2 = 写对(u.L2);
  E1 = 写对(u.equip1);
  E2 = 写对(u.equip2);
  hls = 写对(u.葫芦);
  Ad1 = 写单员(u.永久广告数量);
  Ad2 = 写单员(u.当日广告数量);
  date = 写单员(u.登入DateS);
  shop = 写单员(u.商店);
  xsm = 写三元(u.小师妹数据列表);
  buff = 写三元(u.果实buff列表);
}

ServerUser2 ServerUser2::GetServerUser(const User& u) {
  ServerUser2 f;
  f.填入(u);
  return f;
}

std::optional<User> ServerUser2::ToUser() const {
  User u;
  // Everything is filled into the local u, so an exception halfway through discards it and no
  // half-filled record gets out.
  try {
    u.I = I;
    u.exp = exp;
    u.exp2 = exp2;
    u.名字 = name;
    u.唯一ID = openId;
    u.头像 = avater;
    u.Level进度1 = level1;
    u.Light = light;
    u.侧边栏 = collect;
    u.Op = op;
    u.Op2 = op2;
    u.CurUser = curUser;
    u.allQ = allQ;
    u.Level进度2 = level2;
    u.L = L;
    u.Reward序号 = reward;
    u.UserLevel = 读对(userLevel, "userLevel");
    u.D = 读对(D, "D");
    u.D2 = 读对(D2, "D2");
    u.Finish = 读对(Finish, "Finish");
    u.L2 = 读对(L2, "L2");
    u.equip1 = 读对(E1, "E1");
    u.equip2 = 读对(E2, "E2");
    // These three lists may be missing from a form; the record then keeps its default lists. The
    // others are required.
    if (hls) u.葫芦 = 读对(hls, "hls");
    if (xsm) u.小师妹数据列表 = 读三元(*xsm, "xsm");
    if (buff) u.果实buff列表 = 读三元(*buff, "buff");
    u.永久广告数量 = 读单员<int>(Ad1, "Ad1");
    u.当日广告数量 = 读单员<int>(Ad2, "Ad2");
    u.登入DateS = 读单员<std::string>(date, "date");
    u.商店 = 读单员<std::vector<int>>(shop, "shop");
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return u;
}

// Checks only that the text fits the form's fields; missing required lists are found later by
// ToUser.
std::optional<ServerUser2> ServerUser2::Parse(const std::string& text) {
  ServerUser2 f;
  if (!eng::FromJsonText(text, f)) return std::nullopt;
  return f;
}
