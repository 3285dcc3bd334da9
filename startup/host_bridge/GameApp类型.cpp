/*
 * Turns the host's JSON callback texts into structs of optional strings. Each 解析 only lists its
 * JSON names with the matching member pointers, and the shared template 读成员 does the parsing and
 * checks the form, so the payloads follow the same rules. Callers must test the result, since a
 * malformed text gives none.
 */
#include "startup/host_bridge/GameApp类型.h"

#include <initializer_list>
#include <utility>

namespace startup {

namespace {

// The payload's members as texts, in the order of `members`; none when the
// text is not a JSON object or a member is an object or an array.
template <class R>
std::optional<R> 读成员(const std::string& data, std::initializer_list<std::pair<const char*, std::optional<std::string> R::*>> members) {
  auto j = eng::ParseJson(data);
  if (!j || !j->is_object()) return std::nullopt;
  R r;
  for (const auto& [name, field] : members) {
    auto it = j->find(name);
    // The field stays empty, which callers can tell apart from an empty string.
    if (it == j->end() || it->is_null()) continue;
    if (it->is_string()) {
      r.*field = it->template get<std::string>();
    } else if (it->is_number() || it->is_boolean()) {
      // The number 0 becomes "0" and true becomes "true", so callers compare texts whichever form
      // the host sends.
      r.*field = eng::DumpJson(*it);
    } else {
      // One nested value rejects the whole payload, including fields already read. Names that are
      // not listed are never examined.
      return std::nullopt;
    }
  }
  return r;
}

}  // namespace

std::optional<回调解析初始化> 回调解析初始化::解析(const std::string& data) {
  return 读成员<回调解析初始化>(data, {{"googleAdid", &回调解析初始化::googleAdid},
                                        {"androidAdid", &回调解析初始化::androidAdid},
                                        {"launchScene", &回调解析初始化::launchScene}});
}

std::optional<回调解析登入成功> 回调解析登入成功::解析(const std::string& data) {
  return 读成员<回调解析登入成功>(data, {{"userId", &回调解析登入成功::userId},
                                        {"time", &回调解析登入成功::time},
                                        {"token", &回调解析登入成功::token}});
}

std::optional<回调解析广告播放成功> 回调解析广告播放成功::解析(const std::string& data) {
  return 读成员<回调解析广告播放成功>(data, {{"code", &回调解析广告播放成功::code},
                                            {"errorCode", &回调解析广告播放成功::errorCode},
                                            {"errorMsg", &回调解析广告播放成功::errorMsg}});
}

std::optional<回调解析支付成功> 回调解析支付成功::解析(const std::string& data) {
  return 读成员<回调解析支付成功>(data, {{"message", &回调解析支付成功::message},
                                        {"itemId", &回调解析支付成功::itemId}});
}

std::optional<回调解析是否有广告> 回调解析是否有广告::解析(const std::string& data) {
  // A nested value under isBanner or isInter also makes the answer unreadable, and CheckAdReady
  // then ends the ad with false.
  return 读成员<回调解析是否有广告>(data, {{"isBanner", &回调解析是否有广告::isBanner},
                                          {"isInter", &回调解析是否有广告::isInter},
                                          {"isReward", &回调解析是否有广告::isReward}});
}

}  // namespace startup
