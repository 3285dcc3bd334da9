#pragma once

#include <cstdint>
#include <span>

namespace eng {

// CRC-32 (IEEE 802.3, as zlib and PNG use it). Pass the previous value to
// continue over more data.
uint32_t Crc32(std::span<const uint8_t> data, uint32_t previous = 0);

}  // namespace eng
