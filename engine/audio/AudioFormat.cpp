/*
 * Finds the format, sample rate, channel count and length of a WAV or Ogg file without decoding
 * any sound. ProbeAudio picks the parser from the first four bytes. WAV is measured from the chunk
 * headers in head together with the file size; Ogg takes its stream header from head and its end
 * position from the last usable page in tail. Each refusal goes through Fail, which returns an
 * empty result and the reason.
 */
#include "engine/audio/AudioFormat.h"

#include <cstring>

namespace eng {

namespace {

// Assembled byte by byte, so neither host byte order nor alignment matters: 44 AC in hex reads as
// 0xAC44, or 44100.
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const unsigned char* p) {
  // Each byte is widened before shifting, since a top byte of 0x80 or more shifted by 24 would not
  // fit a signed int.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t Le64(const unsigned char* p) { return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::optional<AudioFileInfo> Fail(std::string* why, const char* reason) {
  // why may be null when the caller does not want the reason.
  if (why) *why = reason;
  return std::nullopt;
}

// The lower bound on rate also protects the divisions that compute seconds, and catches 32-bit
// rates that turned negative when cast to int.
bool Plausible(int rate, int channels) { return rate > 0 && rate <= 768000 && channels > 0 && channels <= 32; }

std::optional<AudioFileInfo> ProbeWav(std::string_view head, uint64_t fileSize, std::string* why) {
  const unsigned char* p = Bytes(head);
  size_t n = head.size();
  if (n < 12 || std::memcmp(p + 8, "WAVE", 4) != 0) return Fail(why, "not a WAVE file");
  int rate = 0, channels = 0, blockAlign = 0, tag = 0;
  bool haveFmt = false;
  std::optional<uint64_t> factFrames;
  size_t pos = 12;
  // Chunks in any order; odd sizes are padded to even.
  while (pos + 8 <= n) {
    const unsigned char* c = p + pos;
    uint64_t size = Le32(c + 4);
    size_t body = pos + 8;
    if (std::memcmp(c, "fmt ", 4) == 0) {
      if (size < 16 || body + 16 > n) return Fail(why, "short fmt chunk");
      tag = Le16(p + body);
      channels = Le16(p + body + 2);
      rate = static_cast<int>(Le32(p + body + 4));
      blockAlign = Le16(p + body + 12);
      haveFmt = true;
    } else if (std::memcmp(c, "fact", 4) == 0 && size >= 4 && body + 4 <= n) {
      factFrames = Le32(p + body);
    } else if (std::memcmp(c, "data", 4) == 0) {
      if (!haveFmt) return Fail(why, "data before fmt");
      if (!Plausible(rate, channels) || blockAlign <= 0) return Fail(why, "bad fmt chunk");
      // A size past the end (streamed or cut files) counts what is there.
      uint64_t left = fileSize > body ? fileSize - body : 0;
      if (size > left) size = left;
      AudioFileInfo info;
      info.format = "wav";
      info.sampleRate = rate;
      info.channels = channels;
      bool linear = tag == 1 || tag == 3 || tag == 0xFFFE;
      if (linear) {
        // One block holds one sample for every channel: 176400 bytes at blockAlign 4 give 44100
        // frames, one second at 44100 Hz.
        info.frames = size / static_cast<uint64_t>(blockAlign);
      } else if (factFrames) {
        // In compressed data a block does not equal one frame, so the count has to come from the
        // fact chunk, which must precede data to be seen here.
        info.frames = *factFrames;
      } else {
        return Fail(why, "compressed WAV without a length");
      }
      info.seconds = static_cast<double>(info.frames) / rate;
      return info;
    }
    // A body at 20 with size 5 puts the next chunk at 26. The sum is 64-bit, so a huge size cannot
    // wrap around and send the loop backwards.
    uint64_t next = static_cast<uint64_t>(body) + size + (size & 1);
    if (next > n) break;
    pos = static_cast<size_t>(next);
  }
  return Fail(why, "no data chunk in the header");
}

struct OggPage {
  uint64_t granule;
  uint32_t serial;
  size_t bodyOffset;  // from the page start
};

// A page header at p (27 bytes plus the segment table).
std::optional<OggPage> ReadOggPage(const unsigned char* p, size_t avail) {
  if (avail < 27 || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return std::nullopt;
  size_t segs = p[26];
  // The segment table has p[26] entries of one byte, and the body follows it; with one segment it
  // starts at 28.
  if (avail < 27 + segs) return std::nullopt;
  return OggPage{Le64(p + 6), Le32(p + 14), 27 + segs};
}

std::optional<AudioFileInfo> ProbeOgg(std::string_view head, std::string_view tail, std::string* why) {
  const unsigned char* p = Bytes(head);
  auto first = ReadOggPage(p, head.size());
  if (!first) return Fail(why, "bad Ogg page");
  const unsigned char* pkt = p + first->bodyOffset;
  size_t avail = head.size() - first->bodyOffset;
  AudioFileInfo info;
  uint64_t preSkip = 0;
  if (avail >= 16 && pkt[0] == 1 && std::memcmp(pkt + 1, "vorbis", 6) == 0) {
    info.format = "vorbis";
    info.channels = pkt[11];
    info.sampleRate = static_cast<int>(Le32(pkt + 12));
  } else if (avail >= 19 && std::memcmp(pkt, "OpusHead", 8) == 0) {
    // Opus positions always count 48 kHz samples, whatever the input rate.
    info.format = "opus";
    info.channels = pkt[9];
    preSkip = Le16(pkt + 10);
    info.sampleRate = 48000;
  } else {
    return Fail(why, "unknown Ogg codec");
  }
  if (!Plausible(info.sampleRate, info.channels)) return Fail(why, "bad Ogg stream header");

  // The last page of the first stream holds the position of its last sample.
  const unsigned char* t = Bytes(tail);
  std::optional<uint64_t> last;
  // Searches backwards, so the first match is the last page. The index starts where 27 bytes still
  // fit: a tail of 100 is tried from 73 down to 0. A shorter tail skips the loop.
  for (size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
    if (t[i] != 'O') continue;
    auto page = ReadOggPage(t + i, tail.size() - i);
    // Pages of other streams are passed over by serial. A granule of all ones means no packet ends
    // on that page, so it carries no position.
    if (page && page->serial == first->serial && page->granule != ~uint64_t{0}) {
      last = page->granule;
      break;
    }
  }
  if (!last) return Fail(why, "no Ogg end position");
  // Pre-skip samples are decoded but not played: an Opus end position of 48312 with preSkip 312
  // leaves 48000 frames, one second. A smaller position gives 0 instead of wrapping.
  info.frames = *last > preSkip ? *last - preSkip : 0;
  info.seconds = static_cast<double>(info.frames) / info.sampleRate;
  return info;
}

}  // namespace

std::optional<AudioFileInfo> ProbeAudio(std::string_view head, std::string_view tail, uint64_t fileSize,
                                        std::string* why) {
  if (head.size() >= 4 && std::memcmp(head.data(), "RIFF", 4) == 0) return ProbeWav(head, fileSize, why);
  if (head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0) return ProbeOgg(head, tail, why);
  return Fail(why, "neither WAV nor Ogg");
}

}  // namespace eng
