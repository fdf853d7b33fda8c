#pragma once
// Draws steered by a rule of the test's own, for rules whose draws before
// the bar are too many or too varied to script one by one.

#include <functional>

#include "platform/core/RuntimeRandom.h"

// While it lives, each draw asks steer(range) for the value k that
// Random(range) is to give; a negative answer leaves the draw to the
// generator.
class CSteeredDraws : public CRuntimeRandom::IDrawSource {
public:
    explicit CSteeredDraws(std::function<int(int range)> steer);
    ~CSteeredDraws() override;
    CSteeredDraws(const CSteeredDraws&) = delete;
    CSteeredDraws& operator=(const CSteeredDraws&) = delete;

    int Draw(int range) override;

private:
    std::function<int(int)> m_steer;
};
