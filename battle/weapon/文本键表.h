#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An entry's key text. The ids kept here (carriage GUIDs, bullet ids) fit
// inside the entry, so an entry taking a new id allocates nothing even the
// first time a table grows that far; longer texts go to the heap.
class 键文本 {
 public:
  static constexpr size_t k内长 = 47;

  键文本() = default;
  explicit 键文本(std::string_view t) { assign(t); }

  void assign(std::string_view t) {
    if (t.size() <= k内长) {
      if (!t.empty()) std::memcpy(内_, t.data(), t.size());
      长度_ = static_cast<uint8_t>(t.size());
    } else {
      外_.assign(t.data(), t.size());
      长度_ = k在外;
    }
  }
  std::string_view 文本() const { return 长度_ == k在外 ? std::string_view(外_) : std::string_view(内_, 长度_); }
  operator std::string_view() const { return 文本(); }
  friend bool operator==(const 键文本& a, std::string_view b) { return a.文本() == b; }

 private:
  static constexpr uint8_t k在外 = 0xFF;
  char 内_[k内长] = {};
  uint8_t 长度_ = 0;
  std::string 外_;  // the longer texts (kept once used, as a string keeps its storage)
};

// A small table of entries keyed by text (carriage and target ids), for the
// hit bookkeeping of bullets and weapons. Entries keep their order of
// addition. Keys of the usual length sit inside the entries and emptying
// keeps the entries, so adding an id allocates nothing once a table has
// held as many entries as a flight needs: bullets reuse their tables
// flight after flight.
// A lingering bullet or a weapon's shared table can hold a few hundred
// ids and is asked on every contact: past a handful of entries a lookup
// goes through a hash index of the entries, rebuilt after removals.
template <class V>
class 文本键表 {
 public:
  struct 项 {
    键文本 键;
    V 值{};
    size_t 散列 = 0;  // of the key, compared before the text
  };

  size_t 数量() const { return n_; }
  bool 空() const { return n_ == 0; }
  void 清空() {
    n_ = 0;
    索引有效_ = false;
  }

  // The value of the key, or null.
  V* 找(std::string_view key) {
    if (n_ == 0) return nullptr;  // most tables asked on a contact are empty: no hashing
    const size_t i = 位置(key, 散列(key));
    return i == kNone ? nullptr : &项_[i].值;
  }
  const V* 找(std::string_view key) const { return const_cast<文本键表*>(this)->找(key); }
  bool 包含(std::string_view key) const { return 找(key) != nullptr; }

  // The value of the key, added with v when missing.
  V& 设(std::string_view key, V v) {
    auto [p, added] = 加入(key, v);
    if (!added) *p = std::move(v);
    return *p;
  }
  // The key's value, and true when it was missing and has been added with v
  // (an entry present keeps its value).
  std::pair<V*, bool> 加入(std::string_view key, V v) {
    const size_t h = 散列(key);
    if (const size_t i = 位置(key, h); i != kNone) return {&项_[i].值, false};
    if (n_ < 项_.size()) {
      项_[n_].键.assign(key);
      项_[n_].值 = std::move(v);
      项_[n_].散列 = h;
    } else {
      项_.push_back(项{键文本(key), std::move(v), h});
    }
    ++n_;
    if (索引有效_) {
      if (n_ * 2 > 索引_.size()) {
        索引有效_ = false;  // rebuilt larger at the next lookup
      } else {
        放入索引(n_ - 1);
      }
    }
    return {&项_[n_ - 1].值, true};
  }

  // Removes the key; false when absent. Later entries keep their order.
  bool 移除(std::string_view key) {
    if (n_ == 0) return false;
    const size_t i = 位置(key, 散列(key));
    if (i == kNone) return false;
    移除第(i);
    return true;
  }
  // Removes every entry for which pred(key, value) holds, keeping order.
  template <class P>
  void 移除如果(P pred) {
    size_t w = 0;
    for (size_t i = 0; i < n_; ++i) {
      if (pred(项_[i].键.文本(), 项_[i].值)) continue;
      if (w != i) std::swap(项_[w], 项_[i]);
      ++w;
    }
    if (w != n_) 索引有效_ = false;
    n_ = w;
  }

  项* begin() { return 项_.data(); }
  项* end() { return 项_.data() + n_; }
  const 项* begin() const { return 项_.data(); }
  const 项* end() const { return 项_.data() + n_; }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  // Up to this many entries a scan is as quick as the index.
  static constexpr size_t k扫描上限 = 8;

  static size_t 散列(std::string_view key) { return std::hash<std::string_view>{}(key); }
  // The entry of the key, or kNone.
  size_t 位置(std::string_view key, size_t h) {
    if (n_ <= k扫描上限) {
      for (size_t i = 0; i < n_; ++i)
        if (项_[i].散列 == h && 项_[i].键 == key) return i;
      return kNone;
    }
    if (!索引有效_) 重建索引();
    const size_t mask = 索引_.size() - 1;
    for (size_t k = h & mask;; k = (k + 1) & mask) {
      const uint32_t s = 索引_[k];
      if (s == 0) return kNone;
      const 项& e = 项_[s - 1];
      if (e.散列 == h && e.键 == key) return s - 1;
    }
  }
  // Open addressing over entry numbers + 1 (0 is a free cell), at most half full.
  void 重建索引() {
    size_t cells = 16;
    while (cells < n_ * 2) cells *= 2;
    索引_.assign(cells, 0);
    for (size_t i = 0; i < n_; ++i) 放入索引(i);
    索引有效_ = true;
  }
  void 放入索引(size_t i) {
    const size_t mask = 索引_.size() - 1;
    size_t k = 项_[i].散列 & mask;
    while (索引_[k] != 0) k = (k + 1) & mask;
    索引_[k] = static_cast<uint32_t>(i + 1);
  }
  void 移除第(size_t i) {
    // The removed entry's text moves behind the live ones, storage kept.
    std::rotate(项_.begin() + static_cast<std::ptrdiff_t>(i), 项_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                项_.begin() + static_cast<std::ptrdiff_t>(n_));
    --n_;
    索引有效_ = false;
  }

  std::vector<项> 项_;
  size_t n_ = 0;
  // Built by lookups, const ones too.
  mutable std::vector<uint32_t> 索引_;
  mutable bool 索引有效_ = false;
};

// A list of texts with the same reuse of storage.
class 文本列表 {
 public:
  size_t 数量() const { return 表_.数量(); }
  bool 空() const { return 表_.空(); }
  void 清空() { 表_.清空(); }
  bool 包含(std::string_view key) const { return 表_.包含(key); }
  // Adds the text (duplicates are kept once).
  void 加(std::string_view key) { 表_.设(key, true); }
  bool 移除(std::string_view key) { return 表_.移除(key); }

 private:
  文本键表<bool> 表_;
};
