#pragma once
// The random helpers the whole simulation rests on, all drawn from the
// runtime generator (platform/core/RuntimeRandom.h).

#include <cstdint>
#include <vector>

#include "platform/core/RuntimeRandom.h"

class CTempMem;

// Seeds the generator from the tick count modulo 65535.
void SeedRandom();

// The rules draw millions a month: the draws are answered inline.

// The scaling of Random: what Random(n) gives for the raw draw x (0..32767).
inline int ScaleDraw(int x, int n) {
    // 64-bit product: identical to the 32-bit one wherever that did not
    // overflow, and defined for the large n some callers pass.
    int64_t scaled = (static_cast<int64_t>(x) - 1) * n / CRuntimeRandom::kMax;
    if (n > 0 && scaled < 0) return 0;
    return static_cast<int>(scaled);
}

// One draw scaled to n: ((x - 1) x n) / 32767, truncated toward zero, except
// that for positive n the draw x = 0 gives 0 (never -1). 1 <= n gives
// 0..n-1; n = 0 gives 0; a negative n gives n + 1..0.
inline int Random(int n) {
    return ScaleDraw(CRuntimeRandom::NextFor(n), n);
}

// v moved up or down by Random(Random(spread + 1)), which leans towards
// small amounts.
inline int RandomVary(int v, int spread) {
    int d = Random(Random(spread + 1));
    int e = Random(2);
    return e < 1 ? v - d : v + d;
}

// Puts the entries into a random order: repeatedly draws one of the entries
// left. An array that is empty is left alone.
void ShuffleArray(std::vector<int>& entries);

// Fills the block with a random order of 0..n-1 (n 32-bit entries); returns 0
// when n < 1 or the block cannot be allocated.
int RandomPermutation(int n, CTempMem& result);
