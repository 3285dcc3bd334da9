#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// What the header of a sound file says about its length.
struct AudioFileInfo {
  std::string format;  // "wav", "vorbis" or "opus"
  int sampleRate = 0;
  int channels = 0;
  uint64_t frames = 0;
  double seconds = 0;
};

// Reads the length of a WAV or Ogg (Vorbis, Opus) file from its first and
// last bytes, without decoding. `head` is the start of the file, `tail` its
// end (Ogg keeps the length in its last page; WAV needs only the head) and
// `fileSize` the whole size. The sound system keeps its timing by these
// lengths, so it behaves the same with and without a sound device. Fails,
// with a reason, on anything it does not understand.
std::optional<AudioFileInfo> ProbeAudio(std::string_view head, std::string_view tail, uint64_t fileSize,
                                        std::string* why = nullptr);

// Head and tail sizes that ProbeAudio needs at most (an Ogg page is below 64 KiB).
inline constexpr size_t kAudioProbeHeadBytes = 64 * 1024;
inline constexpr size_t kAudioProbeTailBytes = 72 * 1024;

}  // namespace eng
