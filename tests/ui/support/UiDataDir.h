#pragma once

#include "tests/support/OverlayDataDir.h"

namespace test {

// The interface suites' overlay of the shipped data: it becomes the data
// directory only at Use(), after the fixture has set up its world.
class UiDataDir : public OverlayDataDir {
 public:
  UiDataDir() : OverlayDataDir(false) {}
};

}  // namespace test
