/*
 * Out-of-line members of the shared generator; Next takes a raw draw through NextFor(0), so an
 * installed draw source answers it too.
 */
#include "platform/core/RuntimeRandom.h"

void CRuntimeRandom::Seed(uint32_t seed) {
    s_state = seed;
}

int CRuntimeRandom::Next() {
    return NextFor(0);
}

uint32_t CRuntimeRandom::State() {
    return s_state;
}
void CRuntimeRandom::SetState(uint32_t state) {
    s_state = state;
}

void CRuntimeRandom::SetDrawSource(IDrawSource* source) {
    s_source = source;
}

bool CRuntimeRandom::HasDrawSource() {
    return s_source != nullptr;
}
