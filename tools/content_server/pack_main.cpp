// content_pack [--data DIR] --out DIR
//
// Builds the content server's folder from the design data (see
// ContentPacker.h). Exits 0 on success, 1 on a problem of the data, 2 on bad
// arguments.
#include <cstdio>
#include <string>

#include "tools/content_server/ContentPacker.h"

int main(int argc, char** argv) {
  content::PackOptions o;
  o.dataDir = DRAGON_DATA_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 < argc && a == "--data") {
      o.dataDir = argv[++i];
    } else if (i + 1 < argc && a == "--out") {
      o.out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: content_pack [--data DIR] --out DIR\n");
      return a == "--help" ? 0 : 2;
    }
  }
  if (o.out.empty()) {
    std::fprintf(stderr, "content_pack: --out is required\n");
    return 2;
  }
  std::string error;
  auto report = content::PackContent(o, error);
  if (!report) {
    std::fprintf(stderr, "content_pack: %s\n", error.c_str());
    return 1;
  }
  std::printf("content_pack: %s: %d art bundles (%d assets, %zu without art of their own), %d data bundles\n",
              o.out.string().c_str(), report->artBundles, report->assets, report->generated.size(),
              report->dataBundles);
  return 0;
}
