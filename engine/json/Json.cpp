/*
 * Wraps the library's parser and writer, turning parse exceptions into an empty result with a
 * reason.
 */
#include "engine/json/Json.h"

namespace eng {

namespace {
struct TooDeep {};
}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error, int maxDepth) {
  try {
    Json j = Json::parse(
        text.begin(), text.end(),
        [maxDepth](int depth, Json::parse_event_t event, Json&) {
          // The outermost container has depth 0, so maxDepth 1 accepts [1] and refuses [[1]].
          if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
              depth >= maxDepth)
            throw TooDeep{};
          return true;
        },
        true);
    return j;
  } catch (const TooDeep&) {
    if (error) *error = "nesting deeper than " + std::to_string(maxDepth);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  }
  return std::nullopt;
}

std::string DumpJson(const Json& j) {
  // Invalid UTF-8 becomes the replacement character; the default handler would throw.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
