#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Sorts for the trigger step's contact lists: records with a 64-bit `key`
// (lower serial << 32 | higher serial), ascending, each key once. The
// scratch vectors are the caller's, so a warmed-up step allocates nothing.

// Contacts by key. Radix passes over the bytes that differ (serials are
// small, so half of them are skipped); far cheaper than a comparison sort
// for the tens of thousands of contacts of a crowded step.
template <class T>
void SortByKey(std::vector<T>& v, std::vector<T>& tmp) {
  if (v.size() < 256) {
    std::sort(v.begin(), v.end(), [](const T& x, const T& y) { return x.key < y.key; });
    return;
  }
  uint32_t hist[8][256] = {};
  for (const T& e : v)
    for (int d = 0; d < 8; ++d) ++hist[d][(e.key >> (8 * d)) & 0xFF];
  tmp.resize(v.size());
  for (int d = 0; d < 8; ++d) {
    uint32_t* h = hist[d];
    if (h[(v[0].key >> (8 * d)) & 0xFF] == v.size()) continue;  // this byte is the same everywhere
    uint32_t sum = 0;
    for (int b = 0; b < 256; ++b) {
      uint32_t c = h[b];
      h[b] = sum;
      sum += c;
    }
    for (const T& e : v) tmp[h[(e.key >> (8 * d)) & 0xFF]++] = e;
    v.swap(tmp);
  }
}

// The same while every serial is below 2^16: the key packs into 32 bits
// (lower serial << 16 | higher serial), sorted in 11-bit passes over (key,
// index) words, then gathered. Pairs mostly come per moving collider in
// serial order, the higher serial being the mover's: when they are already
// in order of the higher serial, the passes over it are skipped (a stable
// sort by the lower serial then finishes the job).
template <class T>
void SortByNarrowKey(std::vector<T>& v, std::vector<T>& tmp, std::vector<uint64_t>& words,
                     std::vector<uint64_t>& words_tmp) {
  const size_t n = v.size();
  if (n < 256) {
    SortByKey(v, tmp);
    return;
  }
  // Already in order of the higher serial (the key's low word) and every
  // lower serial below 4096: one stable counting pass over the lower serial
  // finishes it, moving the records once.
  {
    constexpr uint32_t kBuckets = 4096;
    uint32_t prev_higher = 0, hist[kBuckets + 1] = {};
    bool fits = true;
    for (size_t i = 0; i < n; ++i) {
      const uint64_t k = v[i].key;
      const uint32_t higher = static_cast<uint32_t>(k), lower = static_cast<uint32_t>(k >> 32);
      if (higher < prev_higher || lower >= kBuckets) {
        fits = false;
        break;
      }
      prev_higher = higher;
      ++hist[lower + 1];
    }
    if (fits) {
      for (uint32_t b = 0; b < kBuckets; ++b) hist[b + 1] += hist[b];
      tmp.resize(n);
      for (const T& e : v) tmp[hist[static_cast<uint32_t>(e.key >> 32)]++] = e;
      v.swap(tmp);
      return;
    }
  }
  words.resize(n);
  words_tmp.resize(n);
  uint32_t prev_low = 0;
  bool low_sorted = true;
  for (size_t i = 0; i < n; ++i) {
    const uint64_t k = v[i].key;
    const uint32_t low = static_cast<uint32_t>(k & 0xFFFF);
    const uint32_t k32 = static_cast<uint32_t>(((k >> 32) << 16) | low);
    words[i] = (static_cast<uint64_t>(k32) << 32) | i;
    low_sorted &= low >= prev_low;
    prev_low = low;
  }
  struct Digit {
    int shift;
    uint32_t mask;
  };
  static constexpr Digit kAll[] = {{32, 0x7FF}, {43, 0x7FF}, {54, 0x3FF}};
  static constexpr Digit kHigh[] = {{48, 0xFFF}, {60, 0xF}};  // one pass below 4096 colliders
  const Digit* digits = low_sorted ? kHigh : kAll;
  const int count = low_sorted ? 2 : 3;
  uint32_t hist[3][4096];
  for (int d = 0; d < count; ++d) std::fill(hist[d], hist[d] + digits[d].mask + 1, 0u);
  for (uint64_t w : words)
    for (int d = 0; d < count; ++d) ++hist[d][(w >> digits[d].shift) & digits[d].mask];
  for (int d = 0; d < count; ++d) {
    uint32_t* h = hist[d];
    const int shift = digits[d].shift;
    const uint32_t mask = digits[d].mask;
    if (h[(words[0] >> shift) & mask] == n) continue;  // this digit is the same everywhere
    uint32_t sum = 0;
    for (uint32_t b = 0; b <= mask; ++b) {
      uint32_t c = h[b];
      h[b] = sum;
      sum += c;
    }
    for (uint64_t w : words) words_tmp[h[(w >> shift) & mask]++] = w;
    words.swap(words_tmp);
  }
  tmp.resize(n);
  for (size_t i = 0; i < n; ++i) tmp[i] = v[static_cast<uint32_t>(words[i])];
  v.swap(tmp);
}

}  // namespace eng
