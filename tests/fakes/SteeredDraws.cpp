/*
 * While it lives, CSteeredDraws is the generator's draw source: each draw asks the steer function
 * for a value and turns it into a raw draw with RawDrawFor. A negative answer leaves the draw to
 * the generator.
 */
#include "fakes/SteeredDraws.h"

#include <gtest/gtest.h>

#include <utility>

#include "fakes/ScriptedDraws.h"

CSteeredDraws::CSteeredDraws(std::function<int(int range)> steer) : m_steer(std::move(steer)) {
    CRuntimeRandom::SetDrawSource(this);
}

CSteeredDraws::~CSteeredDraws() { CRuntimeRandom::SetDrawSource(nullptr); }

int CSteeredDraws::Draw(int range) {
    const int k = m_steer(range);
    if (k < 0) return GeneratorDraw(this);
    const int x = RawDrawFor(range, k);
    // An unreachable value fails the test, and 0 is drawn in its place.
    if (x < 0) ADD_FAILURE() << "Random(" << range << ") never gives " << k;
    return x < 0 ? 0 : x;
}
