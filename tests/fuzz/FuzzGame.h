#pragma once
// The fixture game of a fuzz target, kept loaded from one input to the next.
// Loading it costs milliseconds, far more than most inputs, which are records
// that the receivers refuse without touching the game. The target marks the
// game changed when a receiver took a record (or ran its effect); only then
// is the game loaded again before the next input.
//
// Whether a refused record really left the game as it was is checked at the
// end of an input that took no record: in checking mode (MERCAVO_FUZZ_CHECK=1,
// which the replays of the test run set) after every such input, else after
// one input in kCheckEvery, the game must save to the bytes it saved to when
// it was loaded. A receiver that changes the game and still refuses the
// record aborts on the input that did it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/VDoc.h"
#include "model/services/Services.h"

class CFuzzGame {
public:
    static constexpr int kCheckEvery = 64;

    // bytes: the saved game, kept by the caller for the life of the process.
    explicit CFuzzGame(const std::vector<uint8_t>& bytes)
        : m_bytes(bytes), m_checking(std::getenv("MERCAVO_FUZZ_CHECK") != nullptr) {
        if (m_bytes.empty()) std::abort();
    }
    ~CFuzzGame() {
        if (m_doc) Services::SetDoc(nullptr);
    }
    CFuzzGame(const CFuzzGame&) = delete;
    CFuzzGame& operator=(const CFuzzGame&) = delete;

    // One input's run on the game: the game as loaded at its start, checked
    // (see above) at its end when no record of it was taken.
    class CRun {
    public:
        explicit CRun(CFuzzGame& game) : m_game(game) { m_game.Begin(); }
        ~CRun() { m_game.End(); }
        CRun(const CRun&) = delete;
        CRun& operator=(const CRun&) = delete;
        CVDoc& Doc() { return *m_game.m_doc; }
        // A receiver took a record: the game may differ from the loaded one.
        void MarkChanged() { m_game.m_changed = true; }
        // Checking mode: every check after every record and every input,
        // whatever it costs (the replays of the test run).
        bool Checking() const { return m_game.m_checking; }

    private:
        CFuzzGame& m_game;
    };

private:
    void Begin() {
        if (m_changed || !m_doc) Load();
    }
    void End() {
        if (m_changed) return;
        if (m_checking || ++m_inputs % kCheckEvery == 0) CheckUnchanged();
    }
    void Load() {
        // A fresh document: loading into the old one would keep what a game
        // file does not hold (records half received, companies leaving).
        Services::SetDoc(nullptr);
        m_doc = std::make_unique<CVDoc>();
        Services::SetDoc(m_doc.get());
        if (m_doc->LoadBytes(m_bytes) != -1) std::abort();
        // Waits would only slow the fuzzer down.
        m_doc->SetWaitTime(0);
        if (m_saved.empty()) m_saved = m_doc->SaveBytes();
        m_changed = false;
    }
    void CheckUnchanged() {
        if (m_doc->SaveBytes() == m_saved) return;
        std::fprintf(stderr, "The game changed though no record of the input was taken.\n");
        std::abort();
    }

    const std::vector<uint8_t>& m_bytes;
    std::unique_ptr<CVDoc> m_doc;
    std::vector<uint8_t> m_saved;
    bool m_changed = true;
    bool m_checking;
    unsigned m_inputs = 0;
};
