#include "model/LoadFailure.h"

namespace {

struct SState {
    std::string part;
    std::string note;
    std::string report;
};

SState& State() {
    static SState state;
    return state;
}

}  // namespace

void CLoadFailure::Begin() {
    State() = SState{};
}

void CLoadFailure::SetPart(const std::string& part) {
    State().part = part;
}

void CLoadFailure::Note(const std::string& check) {
    State().note = check;
}

void CLoadFailure::Fail(const std::string& reason, uint64_t read, uint64_t size) {
    SState& s = State();
    const std::string& why = s.note.empty() ? reason : s.note;
    s.report = (s.part.empty() ? std::string() : s.part + ": ") + why + ", after byte " +
               std::to_string(read) + " of " + std::to_string(size);
}

void CLoadFailure::FailAtOnce(const std::string& reason) {
    State() = SState{};
    State().report = reason;
}

const std::string& CLoadFailure::Report() {
    return State().report;
}
