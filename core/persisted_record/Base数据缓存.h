#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/event_bus/事件列表.h"
#include "core/persisted_record/I缓存.h"
#include "core/singleton/类型名.h"
#include "engine/core/Context.h"
#include "engine/json/FieldTable.h"
#include "engine/json/Json.h"

namespace M1 {

namespace detail {
// Stored text under the key; "" when absent or when no store is open.
std::string 读取存储(const std::string& key);
// Writes the text under the key; logs an error when no store is open.
void 写入存储(const std::string& key, const std::string& text);
// Keeps a stored text that could not be read under the key followed by
// ".bad" and a time stamp, so the progress it holds can be recovered, and
// logs an error. Returns the backup key.
std::string 备份损坏文本(const std::string& key, const std::string& text, const std::string& why);
void 记录已读取缓存();

template <class T>
struct 记录位置 {
  std::shared_ptr<T> instance;
  // Records replaced during the run stay alive while the world lives, so
  // a caller still holding one never follows a freed object.
  std::vector<std::shared_ptr<T>> 旧记录;
  std::string 最近错误;
};
}  // namespace detail

// Base of the stored records: one record per type and world, loaded from
// the stored settings on first access under the type name followed by
// "Hc" and written back as the JSON text of its field table (ENG_FIELDS of
// T) when its owner saves. T derives from Base数据缓存<T>.
template <class T>
class Base数据缓存 : public I缓存<T> {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (slot.instance) return *slot.instance;
    const std::string key = 缓存Key();
    // Set before installing, so code run by the install or by Init reaches
    // the record without starting a second load.
    slot.instance = std::make_shared<T>();
    const std::string s = detail::读取存储(key);
    if (s.empty()) {
      尝试读取可写路径缓存(key);
    } else {
      std::shared_ptr<T> first = slot.instance;
      slot.最近错误.clear();
      if (static_cast<I缓存<T>&>(*first).处理读取缓存(s, true)) {
        detail::记录已读取缓存();
      } else {
        // Never dropped silently: the next save would overwrite it with
        // new-player defaults.
        detail::备份损坏文本(key, s, slot.最近错误);
        尝试读取可写路径缓存(key);
      }
    }
    std::shared_ptr<T> current = slot.instance;
    static_cast<I缓存<T>&>(*current).Init();
    return *slot.instance;
  }

  static std::string 缓存Key() { return M0::限定类型名<T>() + "Hc"; }

  // Installs the record parsed from s; false, leaving the current record,
  // when s is empty or does not parse as T.
  bool 处理读取缓存(const std::string& s, bool p) override {
    (void)p;
    if (s.empty()) return false;
    std::shared_ptr<T> parsed = 解析(s);
    if (!parsed) return false;
    设置实例(std::move(parsed));
    return true;
  }

  // Writes the current record's JSON text under its key.
  void 及时保存数据(bool 同时保存服务端) override {
    (void)同时保存服务端;
    std::shared_ptr<T> cur = Slot().instance;
    if (!cur) return;
    detail::写入存储(缓存Key(), eng::ToJsonText(static_cast<I缓存<T>&>(*cur).GetData()));
  }

  virtual void 默认数据(const std::vector<int>& p) { (void)p; }

  static void 尝试读取可写路径缓存(const std::string& key) { (void)key; }

  void Add同时保存事件(M0::事件回调<> cb) { 同时保存事件.Add(std::move(cb)); }
  void Remove同时保存事件(const M0::事件回调<>& cb) { 同时保存事件.Remove(cb); }

 protected:
  static std::shared_ptr<T>& instance() { return Slot().instance; }

  // Makes t the current record.
  static void 设置实例(std::shared_ptr<T> t) {
    auto& slot = Slot();
    if (slot.instance && slot.instance != t) slot.旧记录.push_back(slot.instance);
    slot.instance = std::move(t);
  }

  // A new record read from JSON text; null on bad syntax or a value of the
  // wrong kind (the reason is kept for the load's error report).
  static std::shared_ptr<T> 解析(const std::string& s) {
    auto& slot = Slot();
    std::string why;
    auto j = eng::ParseJson(s, &why);
    if (!j) {
      slot.最近错误 = why;
      return nullptr;
    }
    auto t = std::make_shared<T>();
    try {
      eng::json_fields::Read(*j, *t, "");
    } catch (const std::exception& e) {
      slot.最近错误 = e.what();
      return nullptr;
    }
    return t;
  }

 private:
  static detail::记录位置<T>& Slot() { return eng::Context::Current().Service<detail::记录位置<T>>(); }

  M0::事件列表<> 同时保存事件;
};

}  // namespace M1
