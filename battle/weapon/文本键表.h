#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small table of entries keyed by text (carriage and target ids), for the
// hit bookkeeping of bullets and weapons. Entries keep their order of
// addition. Emptying keeps the key texts' storage, so once a table has
// held as many entries as a flight needs, adding ids of the usual length
// allocates nothing: bullets reuse their tables flight after flight.
template <class V>
class 文本键表 {
 public:
  struct 项 {
    std::string 键;
    V 值{};
    size_t 散列 = 0;  // of the key, compared before the text
  };

  size_t 数量() const { return n_; }
  bool 空() const { return n_ == 0; }
  void 清空() { n_ = 0; }

  // The value of the key, or null.
  V* 找(std::string_view key) {
    const size_t h = 散列(key);
    for (size_t i = 0; i < n_; ++i)
      if (项_[i].散列 == h && 项_[i].键 == key) return &项_[i].值;
    return nullptr;
  }
  const V* 找(std::string_view key) const { return const_cast<文本键表*>(this)->找(key); }
  bool 包含(std::string_view key) const { return 找(key) != nullptr; }

  // The value of the key, added with v when missing.
  V& 设(std::string_view key, V v) {
    if (V* p = 找(key)) {
      *p = std::move(v);
      return *p;
    }
    if (n_ < 项_.size()) {
      项_[n_].键.assign(key.data(), key.size());
      项_[n_].值 = std::move(v);
      项_[n_].散列 = 散列(key);
    } else {
      项_.push_back(项{std::string(key), std::move(v), 散列(key)});
    }
    return 项_[n_++].值;
  }

  // Removes the key; false when absent. Later entries keep their order.
  bool 移除(std::string_view key) {
    const size_t h = 散列(key);
    for (size_t i = 0; i < n_; ++i)
      if (项_[i].散列 == h && 项_[i].键 == key) {
        移除第(i);
        return true;
      }
    return false;
  }
  // Removes every entry for which pred(key, value) holds, keeping order.
  template <class P>
  void 移除如果(P pred) {
    size_t w = 0;
    for (size_t i = 0; i < n_; ++i) {
      if (pred(std::as_const(项_[i].键), 项_[i].值)) continue;
      if (w != i) std::swap(项_[w], 项_[i]);
      ++w;
    }
    n_ = w;
  }

  项* begin() { return 项_.data(); }
  项* end() { return 项_.data() + n_; }
  const 项* begin() const { return 项_.data(); }
  const 项* end() const { return 项_.data() + n_; }

 private:
  static size_t 散列(std::string_view key) { return std::hash<std::string_view>{}(key); }
  void 移除第(size_t i) {
    // The removed entry's text moves behind the live ones, storage kept.
    std::rotate(项_.begin() + static_cast<std::ptrdiff_t>(i), 项_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                项_.begin() + static_cast<std::ptrdiff_t>(n_));
    --n_;
  }

  std::vector<项> 项_;
  size_t n_ = 0;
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
