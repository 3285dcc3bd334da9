#pragma once

// Where the tests find the shipped data, their sources, their build folder
// and the programs they run. The paths live in one generated source of the
// build tree (dragon_test_paths.cpp), not on every compile line, so the test
// objects are the same in every build tree and checkout and a compiler cache
// can share them. Every test source sees this header (-include).
namespace dragon_test {
extern const char* const kDataDir;
extern const char* const kSourceDir;
extern const char* const kBinaryDir;
extern const char* const kGameExe;
extern const char* const kBundlePackerExe;
extern const char* const kContentServerExe;
extern const char* const kContentPackExe;
extern const char* const kGameServerExe;
extern const char* const kRankServerExe;
}  // namespace dragon_test

#define DRAGON_TEST_DATA_DIR (::dragon_test::kDataDir)
#define DRAGON_TEST_SOURCE_DIR (::dragon_test::kSourceDir)
#define DRAGON_TEST_BINARY_DIR (::dragon_test::kBinaryDir)
#define DRAGON_GAME_EXE (::dragon_test::kGameExe)
#define DRAGON_BUNDLE_PACKER_EXE (::dragon_test::kBundlePackerExe)
#define DRAGON_CONTENT_SERVER_EXE (::dragon_test::kContentServerExe)
#define DRAGON_CONTENT_PACK_EXE (::dragon_test::kContentPackExe)
#define DRAGON_GAME_SERVER_EXE (::dragon_test::kGameServerExe)
#define DRAGON_RANK_SERVER_EXE (::dragon_test::kRankServerExe)
