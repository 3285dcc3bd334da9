/*
 * Checks bundles from packing to unloading. Input comes from PackFolder, from BundleWriter, or
 * from Assemble, which lays out raw bytes so that a test can break one rule at a time. The loaded
 * Bundle is then read back synchronously or through coroutines that advance only as the test runs
 * frames. Refused input must give an empty pointer and a logged reason, and the last test holds
 * the name rules that the loader's name checks are compared with.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/bundle/Crc32.h"
#include "engine/bundle/SafeName.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "tests/engine/net/TestPng.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::AssetType;
using eng::Bundle;
using eng::BundlePtr;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Creates the parent folders first, so nested names such as ui/Window.tmpl.json work. The stream
// is closed when the statement ends, so the packer sees the whole file.
void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

uint32_t Crc(std::string_view s) { return eng::Crc32(Bytes(s)); }

// Raw bundle bytes from a manifest text and a data area, for inputs the
// writer would never produce.
std::vector<uint8_t> Assemble(const std::string& manifest, std::string_view data, uint32_t format = 1) {
  // The header is 20 bytes: 8 of magic, then format, manifest size and manifest CRC at 4 bytes
  // each. The manifest follows, and the data area starts right after it.
  std::vector<uint8_t> out(eng::kBundleMagic, eng::kBundleMagic + 8);
  auto put = [&](uint32_t v) {
    // Low byte first: a size of 300 (0x12C) is stored as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  put(format);
  put(uint32_t(manifest.size()));
  // The checksum is worked out from whatever manifest is given, so a faulty manifest gets past it
  // and reaches the check that a case is aimed at.
  put(Crc(manifest));
  out.insert(out.end(), manifest.begin(), manifest.end());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// The name and the dependencies are pasted in as raw JSON, so the caller supplies the quotes and
// brackets.
std::string Manifest(const std::string& assets, const std::string& name = "\"ui\"", const std::string& deps = "[]") {
  return R"({"name":)" + name + R"(,"version":1,"dependencies":)" + deps + R"(,"assets":[)" + assets + "]}";
}

// The name brings its own quotes, while the type gets them here. The offset counts from the start
// of the data area, not of the file, and is 64 bits wide so that a case can use the largest value.
std::string Asset(const std::string& name, uint64_t offset, uint64_t size, uint32_t crc, const std::string& type = "text") {
  return R"({"name":)" + name + R"(,"type":")" + type + R"(","offset":)" + std::to_string(offset) +
         R"(,"size":)" + std::to_string(size) + R"(,"crc32":)" + std::to_string(crc) + "}";
}

class BundleTest : public test::EngineTest {};

TEST_F(BundleTest, EveryAssetTypeRoundTripsThroughThePacker) {
  test::TempDir dir;
  const std::vector<uint8_t> png = test::MakePng(4, 3);
  const std::string skel = R"({"bones":[{"name":"root"}],"animations":{"idle":{}}})";
  const std::string tmpl = R"({"name":"Window","children":[{"name":"Title"},{"name":"Close"}]})";
  const std::string table = R"([{"id":1,"hp":500},{"id":2,"hp":20}])";
  const std::string drops = R"({"gold":[1,2,3]})";
  const std::string intro = "第一章: 龙来了\n";
  // The length is given because the first byte is zero, and a plain C string would end there at
  // once.
  const std::string curve("\x00\x01\xFF\x00 bytes", 9);
  WriteFile(dir / "hero.png", png);
  WriteFile(dir / "boss.skel.json", Bytes(skel));
  WriteFile(dir / "ui" / "Window.tmpl.json", Bytes(tmpl));
  WriteFile(dir / "levels.table.json", Bytes(table));
  WriteFile(dir / "tables" / "drops.json", Bytes(drops));
  WriteFile(dir / "intro.txt", Bytes(intro));
  WriteFile(dir / "curve.bin", Bytes(curve));
  WriteFile(dir / ".hidden", Bytes("skipped"));

  std::string error;
  auto bytes = eng::PackFolder(dir.path(), {"heroes", 7, {"common", "fx"}}, error);
  ASSERT_TRUE(bytes) << error;
  BundlePtr b = Bundle::LoadFromMemory(std::move(*bytes));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->name(), "heroes");
  EXPECT_EQ(b->version(), 7);
  EXPECT_EQ(b->Dependencies(), (std::vector<std::string>{"common", "fx"}));
  // The order follows the paths and not the names: "drops" comes after "levels" because its path
  // begins with "tables/", and "Window" is last under "ui/". Folders and known extensions are
  // dropped, curve.bin keeps its full name, and the dot file is left out.
  EXPECT_EQ(b->Names(), (std::vector<std::string>{"boss", "curve.bin", "hero", "intro", "levels", "drops", "Window"}))
      << "files in path order";

  struct Case {
    const char* name;
    AssetType type;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"hero", AssetType::Sprite, png},          {"boss", AssetType::Skeleton, Bytes(skel)},
      {"Window", AssetType::Template, Bytes(tmpl)}, {"levels", AssetType::Table, Bytes(table)},
      {"drops", AssetType::Table, Bytes(drops)}, {"intro", AssetType::Text, Bytes(intro)},
      {"curve.bin", AssetType::Bytes, Bytes(curve)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(b->Has(c.name));
    EXPECT_EQ(b->Type(c.name), c.type);
    // The stored bytes must equal the source files exactly; packing does not convert or reformat
    // them.
    EXPECT_EQ(b->LoadAsset(c.name), c.bytes);
  }
  EXPECT_EQ(b->LoadText("intro"), intro);
  EXPECT_EQ((*b->LoadJson("levels"))[0]["hp"], 500);
  EXPECT_EQ((*b->LoadJson("boss"))["bones"][0]["name"], "root");

  auto window = b->LoadTemplate("Window");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->name(), "Window");
  ASSERT_EQ(window->childCount(), 2);
  EXPECT_EQ(window->GetChild(1)->name(), "Close");

  eng::SurfacePtr s = b->LoadSurface("hero");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 4);
  EXPECT_EQ(s->h, 3);
  // Column 3, row 2 is the last pixel of a 4×3 picture, so the decode has to reach the far corner.
  EXPECT_EQ(test::PixelAt(s.get(), 3, 2).r, 120);

  eng::LogCapture log;
  EXPECT_FALSE(b->Has("nope"));
  EXPECT_EQ(b->Type("nope"), std::nullopt);
  EXPECT_EQ(b->LoadAsset("nope"), std::nullopt);
  EXPECT_TRUE(log.ContainsSubstring("nope"));
  // From here the assets exist but are of the wrong type or content, which must give an empty
  // result just as a missing name does.
  EXPECT_FALSE(b->LoadSurface("intro")) << "only sprites decode";
  EXPECT_FALSE(b->LoadTemplate("levels")) << "only templates build";
  EXPECT_FALSE(b->LoadJson("curve.bin"));
}

TEST_F(BundleTest, LoadFromFileMatchesLoadFromMemory) {
  test::TempDir dir;
  eng::BundleWriter w("data1", 3);
  std::string error;
  ASSERT_TRUE(w.AddAsset("a", AssetType::Text, "alpha", error)) << error;
  ASSERT_TRUE(w.AddAsset("b", AssetType::Table, "[1,2]", error)) << error;
  auto bytes = w.Build(error);
  ASSERT_TRUE(bytes) << error;
  WriteFile(dir / "data1", *bytes);

  BundlePtr f = Bundle::LoadFromFile(dir / "data1");
  // The bytes are copied and not moved, because their size is compared below.
  BundlePtr m = Bundle::LoadFromMemory(*bytes);
  ASSERT_TRUE(f && m);
  EXPECT_EQ(f->Names(), m->Names());
  EXPECT_EQ(f->LoadText("a"), "alpha");
  // "b" is a Table, so this asks only that both ways of loading agree.
  EXPECT_EQ(f->LoadText("b"), m->LoadText("b"));
  EXPECT_EQ(f->size(), bytes->size());

  eng::LogCapture log;
  EXPECT_FALSE(Bundle::LoadFromFile(dir / "missing"));
  EXPECT_FALSE(Bundle::LoadFromFile(dir.path())) << "a folder is not a bundle";
  // One entry for each of the two failed loads: the missing file and the folder.
  EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(BundleTest, CorruptInputsAreRefusedWithAReason) {
  const std::string data = "helloworld";
  // "a" covers bytes 0 to 4 of the data and "b" bytes 5 to 9, so together they use all ten and
  // losing a single byte already breaks "b".
  const std::string a = Asset("\"a\"", 0, 5, Crc("hello"));
  const std::string b = Asset("\"b\"", 5, 5, Crc("world"), "bytes");
  const std::vector<uint8_t> good = Assemble(Manifest(a + "," + b), data);
  // Without a baseline that loads, the edited copies below could be refused for a reason they all
  // share.
  ASSERT_TRUE(Bundle::LoadFromMemory(good)) << "the baseline loads";
  // Needed to cut inside the manifest: 20 header bytes plus this size, less one, leaves it a
  // single byte short.
  const size_t manifestSize = Manifest(a + "," + b).size();

  // Edits a fresh copy each time, so the damage of one case does not carry over into the next.
  auto with = [&](auto edit) {
    std::vector<uint8_t> v = good;
    edit(v);
    return v;
  };
  // A hundred nested arrays, well-formed and placed under an otherwise unused key, so that only
  // the depth is at fault.
  std::string deep(100, '[');
  deep += std::string(100, ']');
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // Part of the expected message. It pins down which check refused the input, since a bare
    // failure could come from a different one.
    const char* reason;
  };
  // Some cases sit right on an edge. Byte 25 is the sixth byte of the manifest, the "e" of "name";
  // flipping its low bit gives "d", which is still valid JSON, so only the checksum can notice.
  // For the wrapping case, 18446744073709551615 + 2 comes to 1 in 64 bits, which would look well
  // inside the ten data bytes if the sum were simply compared with the size.
  const std::vector<Case> cases = {
      {"bad magic", with([](auto& v) { v[0] = 'X'; }), "bad magic"},
      {"empty", {}, "too short"},
      {"truncated header", with([](auto& v) { v.resize(10); }), "too short"},
      {"truncated manifest", with([&](auto& v) { v.resize(20 + manifestSize - 1); }), "truncated manifest"},
      {"truncated data", with([](auto& v) { v.pop_back(); }), "past the end"},
      {"newer format", Assemble(Manifest(a), data, 2), "unsupported bundle format 2"},
      {"manifest bytes changed", with([](auto& v) { v[25] ^= 1; }), "manifest checksum"},
      {"asset bytes changed", with([](auto& v) { v.back() ^= 1; }), "b: checksum mismatch"},
      {"offset past end", Assemble(Manifest(Asset("\"a\"", 1000, 5, Crc("hello"))), data), "past the end"},
      {"offset + size wraps", Assemble(Manifest(Asset("\"a\"", 18446744073709551615ull, 2, 0)), data), "past the end"},
      {"negative offset", Assemble(Manifest(R"({"name":"a","type":"text","offset":-1,"size":5,"crc32":0})"), data),
       "whole numbers"},
      {"no crc", Assemble(Manifest(R"({"name":"a","type":"text","offset":0,"size":5})"), data), "missing crc32"},
      {"manifest too deep", Assemble(R"({"name":"ui","version":1,"assets":[],"x":)" + deep + "}", data),
       "nesting deeper"},
      {"manifest not JSON", Assemble("{\"name\":", data), "not valid JSON"},
      {"manifest not object", Assemble("[1,2]", data), "not an object"},
      {"no version", Assemble(R"({"name":"ui","assets":[]})", data), "no valid version"},
      {"unknown type", Assemble(Manifest(Asset("\"a\"", 0, 5, Crc("hello"), "mesh")), data), "unknown asset type"},
      {"duplicate asset", Assemble(Manifest(a + "," + a), data), "duplicate asset"},
      {"asset ../x", Assemble(Manifest(Asset("\"../x\"", 0, 5, Crc("hello"))), data), "invalid asset name"},
      {"asset a/b", Assemble(Manifest(Asset("\"a/b\"", 0, 5, Crc("hello"))), data), "invalid asset name"},
      {"asset empty", Assemble(Manifest(Asset("\"\"", 0, 5, Crc("hello"))), data), "invalid asset name"},
      {"asset with a full-width space", Assemble(Manifest(Asset("\"龙\u3000头\"", 0, 5, Crc("hello"))), data),
       "invalid asset name"},
      {"asset too long", Assemble(Manifest(Asset("\"" + std::string(129, 'x') + "\"", 0, 5, Crc("hello"))), data),
       "invalid asset name"},
      {"bundle ../x", Assemble(Manifest(a, "\"../x\""), data), "invalid bundle name"},
      {"dependency a/b", Assemble(Manifest(a, "\"ui\"", R"(["a/b"])"), data), "invalid dependency name"},
      {"depends on itself", Assemble(Manifest(a, "\"ui\"", R"(["ui"])"), data), "depends on itself"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    EXPECT_FALSE(Bundle::LoadFromMemory(c.bytes, "test"));
    // A refusal is reported once, not once per layer. The assert also guards the [0] accesses
    // below, and its failure ends the whole test, so later cases do not run.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].first, eng::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].find(c.reason), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("(test)"), std::string::npos) << "the source is named";
  }
}

// The bundle and the name are taken by value, so the coroutine holds its own copies while
// suspended. The two outputs are references, so the caller's variables must outlive the task. The
// done flag tells a load that ended with nothing from one that has not ended.
eng::Task<> LoadOne(BundlePtr b, std::string name, std::optional<eng::BundleAsset>& out, bool& done) {
  out = co_await b->LoadAssetAsync(name);
  done = true;
}

// Works as LoadOne does, but the optional wraps the whole list: an empty optional means that the
// load did not complete, not that the bundle has no assets.
eng::Task<> LoadAll(BundlePtr b, std::optional<std::vector<eng::BundleAsset>>& out, bool& done) {
  out = co_await b->LoadAllAssetsAsync();
  done = true;
}

BundlePtr BigBundle() {
  // Three assets of 3 MiB each: more than one frame's copying budget.
  eng::BundleWriter w("big", 1);
  std::string error;
  for (char c : std::string("xyz")) {
    // 3u << 20 is 3,145,728 bytes. Each asset is filled with its own letter, so mixed-up contents
    // would show.
    std::vector<uint8_t> bytes(3u << 20, uint8_t(c));
    // EXPECT and not ASSERT, because gtest's fatal assertions only compile in functions that
    // return void.
    EXPECT_TRUE(w.AddAsset(std::string(1, c), AssetType::Bytes, bytes, error));
  }
  return Bundle::LoadFromMemory(*w.Build(error));
}

TEST_F(BundleTest, AsyncLoadsResumeOnLaterFrames) {
  BundlePtr b = BigBundle();
  ASSERT_TRUE(b);
  std::optional<eng::BundleAsset> one;
  bool oneDone = false;
  auto t1 = LoadOne(b, "y", one, oneDone);
  // Starting the load must not finish it on the spot, even though the bundle is already in memory.
  EXPECT_FALSE(oneDone);
  Frames(1);
  ASSERT_TRUE(oneDone);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->name, "y");
  EXPECT_EQ(one->type, AssetType::Bytes);
  EXPECT_EQ(one->bytes, b->LoadAsset("y"));

  std::optional<std::vector<eng::BundleAsset>> all;
  bool allDone = false;
  auto t2 = LoadAll(b, all, allDone);
  int frames = 0;
  // The cap makes a load that never ends fail the test instead of hanging it.
  while (!allDone && frames < 10) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(allDone);
  EXPECT_GT(frames, 1) << "9 MiB do not go in one frame";
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ((*all)[i].bytes, b->LoadAsset((*all)[i].name));
  // Results keep the order in which the assets were added: x, y, z.
  EXPECT_EQ((*all)[2].name, "z");
}

TEST_F(BundleTest, UnloadEndsLoadsCleanly) {
  BundlePtr b = BigBundle();
  ASSERT_TRUE(b);
  std::optional<eng::BundleAsset> one;
  std::optional<std::vector<eng::BundleAsset>> all;
  bool oneDone = false, allDone = false;
  auto t1 = LoadOne(b, "x", one, oneDone);
  auto t2 = LoadAll(b, all, allDone);
  // One frame is enough for the single 3 MiB load but not for all 9 MiB, so the unload below falls
  // between two steps of the full load.
  Frames(1);  // the first asset of the full load is copied
  eng::LogCapture log;
  b->Unload();
  // The full load has to be resumed to notice the unload and end; without these frames allDone
  // would stay false.
  Frames(3);
  EXPECT_TRUE(oneDone && allDone);
  EXPECT_TRUE(one) << "finished before the unload";
  EXPECT_FALSE(all) << "a partial result is not handed out";
  EXPECT_FALSE(b->loaded());
  // After the unload the contents are gone for each way of reading tried here, while the name list
  // remains.
  EXPECT_EQ(b->LoadAsset("x"), std::nullopt);
  EXPECT_TRUE(b->AssetBytes("x").empty());
  EXPECT_EQ(b->Names().size(), 3u) << "names stay readable";
  EXPECT_TRUE(log.ContainsSubstring("已卸载"));

  // The task keeps the bundle alive even when its owner lets go.
  BundlePtr c = BigBundle();
  bool done = false;
  auto t3 = LoadOne(c, "z", one, done);
  // Drops the test's own pointer while the load is pending; the copy in the coroutine's parameter
  // is then what holds the bundle.
  c.reset();
  Frames(1);
  // This flag is the real proof: "one" still holds "x" from above, which has the same size as "z".
  ASSERT_TRUE(done);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->bytes.size(), 3u << 20);
}

}  // namespace

namespace {

// Asset names may use letters of other scripts, while the stricter file rule takes only the plain
// ASCII names here. Every name that passes as a file also passes as an asset.
TEST(BundleAssetNames, LettersOfAnyScriptButNoSpacesSeparatorsOrBrokenBytes) {
  struct Case {
    std::string name;
    bool asset;  // IsSafeAssetName
    bool file;   // IsSafeName
  };
  // The limit counts bytes, not characters: the last name has 42 ASCII letters and 29 characters
  // of 3 bytes each, so 42 + 87 = 129 bytes in only 71 characters. The C1 literal is split before
  // "b" because a \x escape would otherwise take that letter as another hex digit.
  const Case cases[] = {
      {"hero_1.v2-b", true, true},
      {"黄龙0", true, false},
      {"青龙_SkeletonData", true, false},
      {"ÉCLAIR", true, false},
      {"", false, false},
      {".", false, false},
      {"a..b", false, false},
      {"龙/头", false, false},
      {"龙\\头", false, false},
      {"龙 头", false, false},
      {"龙\u3000头", false, false},     // ideographic space
      {"a\u00a0b", false, false},       // no-break space
      {"a\u200bb", false, false},       // zero-width space
      {"a\xc2\x85" "b", false, false},  // C1 control
      {"\xc0\xaf", false, false},       // overlong "/"
      {"\xed\xa0\x80", false, false},   // surrogate
      {"\xe9\xbe", false, false},       // cut short
      {"\xff", false, false},
      {std::string(128, 'a'), true, true},
      {std::string(129, 'a'), false, false},
      {std::string(42, 'a') + "龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙", false, false},  // 129 bytes
  };
  for (const Case& c : cases) {
    // Names the failing entry, since both expectations share one line for the whole table.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::IsSafeAssetName(c.name), c.asset);
    EXPECT_EQ(eng::IsSafeName(c.name), c.file);
  }
}

}  // namespace
