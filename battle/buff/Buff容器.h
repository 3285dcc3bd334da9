#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/buff/BaseBuff.h"
#include "battle/buff/ITimeBuff.h"
#include "battle/buff/影响类型.h"

// The effect list of one holder (carriage, head, unit), oldest first, with
// the protocol every holder offers: the stacking rule, the queries by key,
// class and kind, the refresh that moves an effect to the end, the purge of
// inactive entries and the per-frame tick.
//
// Walks (the tick, the damage pass) do not copy the list: an effect that
// leaves during a walk leaves a hole that the walk skips and that is closed
// when the outermost walk ends, so a frame allocates nothing.
class Buff容器 {
 public:
  using 指针 = std::shared_ptr<BaseBuff>;

  Buff容器() = default;
  // A template's copy starts with no effects.
  Buff容器(const Buff容器&) {}
  Buff容器& operator=(const Buff容器&) { return *this; }

  // The stacking rule: the oldest active effects of b's key beyond its
  // allowance are recycled (without removal), the inactive entries purged,
  // and b appended. The holder then sets itself on b and runs 处理特效.
  void 加入(指针 b);

  // Active effects of the key, in list order.
  std::vector<指针> 检查Buff(const std::string& key) const;
  // Whether an active effect of that key is held (检查Buff without its list).
  bool 有Buff(std::string_view key) const;
  // Active effects of class T (or a subclass), any key.
  template <class T>
  std::vector<std::shared_ptr<T>> 检查Buff() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& e : 项_)
      if (e.b && e.b->激活)
        if (auto t = std::dynamic_pointer_cast<T>(e.b)) out.push_back(std::move(t));
    return out;
  }
  // fn(T&) on every active effect of class T (or a subclass), in list
  // order, without making their list; fn must not add or remove effects.
  // True when there was any.
  template <class T, class F>
  bool 遍历类(F&& fn) const {
    bool any = false;
    for (const auto& e : 项_)
      if (e.b && e.b->激活)
        if (T* t = dynamic_cast<T*>(e.b.get())) {
          any = true;
          fn(*t);
        }
    return any;
  }
  // Active effects of the kind, in list order.
  std::vector<指针> Get类型Buff(影响类型 type) const;
  // Whether an active effect of the key is held.
  bool 有(const std::string& key) const;
  size_t 激活数量() const;

  // The refresh: the first entry of the key (active or not) that is a T is
  // handed to 处理 and moved to the end of the list; nothing otherwise.
  template <class T, class F>
  bool 重置Buff(const std::string& key, F&& 处理) {
    for (size_t k = 0; k < 项_.size(); ++k) {
      if (!项_[k].b || 项_[k].b->buff名 != key) continue;
      指针 e = 项_[k].b;
      T* t = dynamic_cast<T*>(e.get());
      if (!t) return false;
      处理(*t);
      移到最后(k);
      e->记日志("refreshed");
      return true;
    }
    return false;
  }

  // Removes the entry that is b itself; nothing when absent.
  void 清除一个Buff(const BaseBuff* b);
  // Removes every inactive entry.
  void 清除无效buff();
  // Recycles every effect (without removal), then empties the list.
  void 清除所有buff();

  // The holder is being destroyed with its scene: every effect goes quiet
  // (inactive, no holder) without touching the scene, so an applier that
  // still holds one cannot reach the holder through it.
  void 丢弃();

  // Every active timed effect runs one frame. With 含新加入 effects that
  // join during the walk are ticked too (units); otherwise only those held
  // when the walk began (carriages, heads).
  void 每帧执行(bool 含新加入 = false);
  // fn(BaseBuff&) on every active effect of the kind, in list order, as
  // the damage entries pass a blow through them.
  template <class F>
  void 遍历类型(影响类型 type, F&& fn) {
    开始遍历();
    for (size_t k = 0; k < 项_.size(); ++k) {
      // The kind is read from the entry: only effects of the kind are visited.
      if (项_[k].类型 != type) continue;
      BaseBuff* b = 项_[k].b.get();
      if (b && b->激活) fn(*b);
    }
    结束遍历();
  }

  // Hints only, they change nothing: a holder walking many lists asks the
  // memory for a later list's entries, then for the effects its tick reads
  // first, so their loads overlap with the lists ticked before.
  void 预取列表() const {
    if (!项_.empty()) __builtin_prefetch(项_.data());
  }
  void 预取效果() const;

  // The entries as they stand (holes of a running walk included).
  size_t 大小() const { return 项_.size(); }
  BaseBuff* 第(size_t k) const { return 项_[k].b.get(); }
  bool 空() const { return 项_.empty(); }

 private:
  struct 项 {
    指针 b;
    ITimeBuff* 计时 = nullptr;  // found once, when the effect joins
    // The effect's kind as it joined (an effect's kind is set when it is
    // made), beside its pointer so a walk by kind skips the others unread.
    影响类型 类型 = 影响类型::无;
  };
  void 开始遍历() { ++遍历_; }
  void 结束遍历();
  void 移到最后(size_t k);
  void 去掉(size_t k);

  std::vector<项> 项_;
  // Effects that left during a walk, kept alive until it ends.
  std::vector<指针> 待释放_;
  int 遍历_ = 0;
  bool 有洞_ = false;
};
