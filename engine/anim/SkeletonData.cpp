/*
 * Turns a skeleton's JSON description into checked, shareable data. Load looks in the context's
 * cache first, then reads the text, parses it and hands it to FromJson, and stores whatever came
 * out under the name. FromJson gives up at the first bad value and leaves the path of that value
 * in error, which Load puts into its log line. Lookups by name afterwards are linear searches over
 * the lists FromJson built.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

// Skeleton data of the running context by name; failures are kept too, so
// a missing file is read and logged once.
struct SkeletonDataCache {
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byName;
};

// The finite test matters because NaN compares false with everything, so it would pass range
// checks such as "< 0". The type test comes first, as get<double> throws on a non-number.
bool Finite(const Json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  auto& cache = Context::Current().Service<SkeletonDataCache>();
  if (auto it = cache.byName.find(name); it != cache.byName.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  if (name.empty()) {
    Log::Error("骨骼数据名为空");
  } else if (auto text = Resources::LoadText("skeletons/" + name + ".json"); !text) {
    Log::Error("找不到骨骼数据: " + name);
  } else {
    // Parsing and FromJson share this string, so the single log line below serves a failure in
    // either step.
    std::string error;
    auto json = ParseJson(*text, &error);
    if (json) data = FromJson(*json, name, error);
    if (!data) Log::Error("骨骼数据无效: " + name + ": " + error);
  }
  cache.byName.emplace(name, data);
  return data;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& desc, std::string name, std::string& error) {
  if (!desc.is_object()) {
    error = "expected an object";
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  data->name_ = std::move(name);

  if (auto a = desc.find("animations"); a != desc.end()) {
    // The comma expression assigns the message, then returns nullptr; the failure returns below
    // work the same way.
    if (!a->is_object()) return error = "animations: expected an object", nullptr;
    for (auto it = a->begin(); it != a->end(); ++it) {
      const std::string where = "animations." + it.key();
      const Json& anim = it.value();
      if (!anim.is_object()) return error = where + ": expected an object", nullptr;
      SkeletonClip clip;
      clip.name = it.key();
      auto d = anim.find("duration");
      if (d == anim.end() || !Finite(*d) || d->get<double>() < 0)
        return error = where + ".duration: expected a number >= 0", nullptr;
      clip.duration = d->get<float>();
      if (auto evs = anim.find("events"); evs != anim.end()) {
        if (!evs->is_array()) return error = where + ".events: expected an array", nullptr;
        for (size_t i = 0; i < evs->size(); ++i) {
          const Json& e = (*evs)[i];
          const std::string ew = where + ".events[" + std::to_string(i) + "]";
          if (!e.is_object()) return error = ew + ": expected an object", nullptr;
          SkeletonEvent ev;
          auto t = e.find("time");
          auto n = e.find("name");
          if (t == e.end() || !Finite(*t)) return error = ew + ".time: expected a number", nullptr;
          if (n == e.end() || !n->is_string()) return error = ew + ".name: expected a string", nullptr;
          ev.time = t->get<float>();
          // Both sides are already narrowed to float, so an event written with the same number as
          // the duration, say 0.1 and 0.1, counts as inside. With a duration of 0 only time 0
          // fits.
          if (ev.time < 0.f || ev.time > clip.duration) return error = ew + ".time: outside the animation", nullptr;
          ev.name = n->get<std::string>();
          if (auto v = e.find("int"); v != e.end()) {
            // The range is tested in 64 bits before the cast, so 2147483648 is refused instead of
            // being narrowed. 1.0 is refused as well, because JSON stores it as a float.
            if (!v->is_number_integer() || v->get<int64_t>() < INT32_MIN || v->get<int64_t>() > INT32_MAX)
              return error = ew + ".int: expected a 32-bit integer", nullptr;
            ev.intValue = static_cast<int>(v->get<int64_t>());
          }
          if (auto v = e.find("float"); v != e.end()) {
            if (!Finite(*v)) return error = ew + ".float: expected a number", nullptr;
            ev.floatValue = v->get<float>();
          }
          if (auto v = e.find("string"); v != e.end()) {
            if (!v->is_string()) return error = ew + ".string: expected a string", nullptr;
            ev.stringValue = v->get<std::string>();
          }
          clip.events.push_back(std::move(ev));
        }
        // WalkTimeline visits events by index and expects them in time order. Stability keeps file
        // order for equal times: a at 0.5, b at 0.2, c at 0.5 becomes b, a, c.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
      }
      data->animations_.push_back(std::move(clip));
    }
  }

  if (auto s = desc.find("skins"); s != desc.end()) {
    if (!s->is_array()) return error = "skins: expected an array of names", nullptr;
    for (const Json& n : *s) {
      if (!n.is_string()) return error = "skins: expected an array of names", nullptr;
      // A repeated skin is dropped, so the first mention decides its position.
      if (!data->HasSkin(n.get_ref<const std::string&>())) data->skins_.push_back(n.get<std::string>());
    }
  }
  // Added in front only when not listed: ["red"] becomes ["default", "red"], while ["red",
  // "default"] keeps its order. A description without skins ends up with just this one.
  if (!data->HasSkin("default")) data->skins_.insert(data->skins_.begin(), "default");

  if (auto z = desc.find("size"); z != desc.end()) {
    // The length test must precede the indexing, and Finite must precede get<double>;
    // short-circuiting guarantees both.
    if (!z->is_array() || z->size() != 2 || !Finite((*z)[0]) || !Finite((*z)[1]) || (*z)[0].get<double>() <= 0 ||
        (*z)[1].get<double>() <= 0)
      return error = "size: expected [width, height] above 0", nullptr;
    data->size_ = {(*z)[0].get<float>(), (*z)[1].get<float>()};
  }
  return data;
}

// The pointer refers into animations_, so it is valid only while the SkeletonData lives; callers
// must keep their shared_ptr. Null when no name matches.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
  return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

}  // namespace eng
