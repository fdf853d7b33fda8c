// Precompiled once for each test program (mercavo_batch in
// cmake/Layers.cmake) and read before each of its batches of sources:
// GoogleTest and the standard headers that most test sources include, which
// would otherwise make up most of every compile. A test source still
// includes what it uses itself: the build with -DMERCAVO_BATCH=OFF
// (scripts/standalone.sh) compiles every file without this header.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
