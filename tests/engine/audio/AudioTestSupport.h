/*
 * Makes silent WAV files for the audio tests and writes them to disk, with PutLe laying out each
 * number in little-endian order.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

// Writes the lowest bytes first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00. At most 8 bytes,
// the width of v.
inline void PutLe(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A PCM WAV of `frames` silent frames.
inline std::string MakeWav(uint32_t frames, uint32_t rate = 22050, uint16_t channels = 1, uint16_t bits = 16,
                           uint16_t formatTag = 1) {
  uint32_t block = channels * (bits / 8);
  uint32_t dataBytes = frames * block;
  std::string w = "RIFF";
  // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
  PutLe(w, 36 + dataBytes, 4);
  w += "WAVEfmt ";
  PutLe(w, 16, 4);
  PutLe(w, formatTag, 2);
  PutLe(w, channels, 2);
  PutLe(w, rate, 4);
  PutLe(w, rate * block, 4);
  PutLe(w, block, 2);
  PutLe(w, bits, 2);
  w += "data";
  PutLe(w, dataBytes, 4);
  w.append(dataBytes, '\0');
  return w;
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace test
