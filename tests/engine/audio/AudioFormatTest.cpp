/*
 * Builds small WAV and Ogg files in memory and checks what eng::ProbeAudio reads from them:
 * format, sample rate, channels, frames and length in seconds. OggPage wraps a codec header made
 * by VorbisId or OpusHead, MakeWav supplies the WAV cases, and Probe hands the bytes over. Input
 * whose length cannot be told must give no result and a non-empty reason. The last test runs the
 * same probe over sound files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioFormat.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

// The page has one segment, whose length is a single byte, so body must stay under 255 bytes. The
// granule sits at offset 6, after the four-letter tag, the version and the flags.
std::string OggPage(uint64_t granule, uint32_t serial, const std::string& body) {
  std::string p = "OggS";
  p += '\0';          // version
  p += '\x02';        // first page of the stream
  test::PutLe(p, granule, 8);
  test::PutLe(p, serial, 4);
  test::PutLe(p, 0, 4);  // sequence
  test::PutLe(p, 0, 4);  // checksum (not checked)
  p += static_cast<char>(1);
  p += static_cast<char>(body.size());
  return p + body;
}

std::string VorbisId(uint8_t channels, uint32_t rate) {
  std::string b = "\x01vorbis";
  test::PutLe(b, 0, 4);
  b += static_cast<char>(channels);
  test::PutLe(b, rate, 4);
  b.append(14, '\0');
  return b;
}

std::string OpusHead(uint8_t channels, uint16_t preSkip) {
  std::string b = "OpusHead";
  b += '\x01';
  b += static_cast<char>(channels);
  test::PutLe(b, preSkip, 2);
  test::PutLe(b, 44100, 4);
  b.append(3, '\0');
  return b;
}

// The same bytes serve as both data arguments, so a probe here sees the whole file from either
// one.
std::optional<eng::AudioFileInfo> Probe(const std::string& bytes, std::string* why = nullptr) {
  return eng::ProbeAudio(bytes, bytes, bytes.size(), why);
}

TEST(AudioFormatTest, WavLengthFromHeader) {
  struct Case {
    const char* what;
    std::string bytes;
    int rate, channels;
    uint64_t frames;
  };
  // 22050 frames of 2 bytes make 44100 data bytes; dropping 22050 of them leaves 11025 whole
  // frames.
  std::string cut = test::MakeWav(22050);
  cut.resize(cut.size() - 22050);  // the header promises more than is there
  // The inserted chunk has an odd size of 5, so RIFF adds a pad byte: 8 + 5 + 1 = 14. The explicit
  // length keeps the embedded zero bytes, and offset 12 is just after "WAVE".
  std::string listFirst = test::MakeWav(4410);
  // An unknown chunk before "fmt " is skipped.
  listFirst.insert(12, std::string("LIST\x05\0\0\0abcde\0", 14));
  const Case cases[] = {
      {"mono 16-bit", test::MakeWav(11025), 22050, 1, 11025},
      {"stereo 16-bit 44.1k", test::MakeWav(44100, 44100, 2), 44100, 2, 44100},
      {"float 32-bit", test::MakeWav(4800, 48000, 1, 32, 3), 48000, 1, 4800},
      {"data past the end counts what is there", cut, 22050, 1, 11025},
      {"odd chunk before fmt", listFirst, 22050, 1, 4410},
  };
  for (const auto& c : cases) {
    std::string why;
    auto info = Probe(c.bytes, &why);
    ASSERT_TRUE(info) << c.what << ": " << why;
    EXPECT_EQ(info->sampleRate, c.rate) << c.what;
    EXPECT_EQ(info->channels, c.channels) << c.what;
    EXPECT_EQ(info->frames, c.frames) << c.what;
    EXPECT_DOUBLE_EQ(info->seconds, static_cast<double>(c.frames) / c.rate) << c.what;
  }
}

TEST(AudioFormatTest, OggLengthFromLastPage) {
  // Serial 7 ends at 66150 / 44100 = 1.5 s. Taking the page of serial 99 instead would give 2.0 s.
  // The filler between the pages is not a page at all.
  std::string vorbis = OggPage(0, 7, VorbisId(2, 44100)) + std::string(5000, 'x') +
                       OggPage(88200, 99, "other stream") + OggPage(66150, 7, "end");
  auto v = Probe(vorbis);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->format, "vorbis");
  EXPECT_EQ(v->channels, 2);
  EXPECT_DOUBLE_EQ(v->seconds, 1.5) << "the last page of the first stream, not another stream's";

  std::string opus = OggPage(0, 3, OpusHead(1, 312)) + OggPage(48000 + 312, 3, "end");
  auto o = Probe(opus);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->format, "opus");
  EXPECT_DOUBLE_EQ(o->seconds, 1.0) << "Opus counts 48 kHz samples after the pre-skip";
}

TEST(AudioFormatTest, RefusesWhatItCannotMeasure) {
  // The 12-byte RIFF header and the 24-byte "fmt " chunk fill 36 bytes, so the cut falls right
  // before "data".
  std::string noData = test::MakeWav(100).substr(0, 36);
  std::string zeroRate = test::MakeWav(100, 0);
  // With 4 bits per sample MakeWav's integer division gives a block size of 0, so length cannot
  // come from dividing data bytes by block size.
  std::string adpcm = test::MakeWav(100, 22050, 1, 4, 0x11);
  std::string oggNoEnd = OggPage(0, 7, VorbisId(1, 22050));
  // Offset 6 with 8 bytes is the granule field that OggPage wrote.
  oggNoEnd.replace(6, 8, std::string(8, '\xff'));  // position "unknown" on the only page
  std::string oggUnknownCodec = OggPage(0, 7, "\x80theora-ish-header-bytes");
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "hello, not a sound"},
      {"wav without data chunk", noData},
      {"wav with rate 0", zeroRate},
      {"compressed wav without fact", adpcm},
      {"ogg without end position", oggNoEnd},
      {"ogg of another codec", oggUnknownCodec},
      {"truncated ogg page", std::string("OggS\0\x02", 6)},
  };
  for (const auto& [what, bytes] : cases) {
    std::string why;
    EXPECT_FALSE(Probe(bytes, &why)) << what;
    EXPECT_FALSE(why.empty()) << what;
  }
}

// The generated sounds that ship with the game stay small and in one format.
TEST(AudioFormatTest, ShippedSoundsAreSmallMono22k) {
  std::filesystem::path dir = std::filesystem::path(DRAGON_TEST_DATA_DIR) / "audio";
  int count = 0;
  for (const char* name : {"点击", "coin", "hit", "explosion", "levelup", "打开奖励框", "bg", "战场bg"}) {
    std::filesystem::path file = dir / (std::string(name) + ".wav");
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_LT(std::filesystem::file_size(file), 100u * 1024) << name;
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto info = Probe(ss.str());
    ASSERT_TRUE(info) << name;
    EXPECT_EQ(info->sampleRate, 22050) << name;
    EXPECT_EQ(info->channels, 1) << name;
    EXPECT_GT(info->seconds, 0.02) << name;
    ++count;
  }
  EXPECT_EQ(count, 8);
}

}  // namespace
