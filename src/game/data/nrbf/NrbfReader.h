#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/data/nrbf/NrbfGraph.h"

namespace nrbf {

// Limits on what a stream may hold. The settings graph needs a handful of each; anything far beyond is
// not a file this game wrote.
struct ReadLimits {
    std::size_t maxRecords = 4096;
    std::size_t maxObjects = 1024;
    std::size_t maxMembers = 256;     // per class
    std::size_t maxStringBytes = 65536;
    std::size_t maxNesting = 32;      // objects written inside other objects' member values
};

// Decodes an MS-NRBF stream of class instances and strings into a graph. Total: any bytes at all give
// either a graph whose root and references all resolve, or nothing. It never reads out of bounds, never
// recurses deeper than the nesting limit and allocates no more than the input's size allows. Arrays,
// method calls and header lists are not part of any stream this game reads and give nothing.
std::optional<Graph> ReadGraph(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

} // namespace nrbf
