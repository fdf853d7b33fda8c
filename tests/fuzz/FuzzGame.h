#pragma once
// The fixture game of a fuzz target, kept from one input to the next.
// Loading it costs milliseconds, far more than most inputs, which are records
// that the receivers refuse without touching the game. The fixture is loaded
// once into a document that no receiver sees; the game the receivers work on
// is a fresh document with a copy of its records (CVDoc::CopyGameFrom). The
// target marks the game changed when a receiver took a record (or ran its
// effect); only then is the copy made again before the next input.
//
// Two checks keep the game honest, in checking mode (MERCAVO_FUZZ_CHECK=1,
// which the replays of the test run set) every time, else one time in
// kCheckEvery: a fresh copy must save to the bytes the loaded fixture saves
// to, and at the end of an input that took no record the game must still
// save to them. A receiver that changes the game and still refuses the
// record aborts on the input that did it.
//
// After records were taken, the target asks CheckSavesAndLoads: a game that
// SaveFile would write saves, and the saved form loads again.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/VDoc.h"
#include "model/LoadFailure.h"
#include "model/services/Services.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveStream.h"

class CFuzzGame {
public:
    static constexpr unsigned kCheckEvery = 64;
    // Room for the digests of saved forms known to load, kept while
    // fuzzing; the table starts again when it is half full.
    static constexpr size_t kLoadedFormSlots = size_t{1} << 21;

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
        // Checking mode: every check after every record and every input
        // (the replays of the test run); only a saved form already seen to
        // load is not loaded again.
        bool Checking() const { return m_game.m_checking; }
        // A game that SaveFile would write saves and loads again; one that
        // does not load stops the target with the loader's report.
        void CheckSavesAndLoads() { m_game.CheckSavesAndLoads(); }

    private:
        CFuzzGame& m_game;
    };

private:
    void Begin() {
        if (m_changed || !m_doc) Restore();
    }
    void End() {
        if (m_changed) return;
        if (Due(m_inputs))
            CheckUnchanged("The game changed though no record of the input was taken.");
    }
    bool Due(unsigned& counter) const { return m_checking || ++counter % kCheckEvery == 0; }

    void LoadFixture() {
        m_fixture = std::make_unique<CVDoc>();
        auto scoped = ScopedDoc(m_fixture.get());
        if (m_fixture->LoadBytes(m_bytes) != -1) std::abort();
        // Waits would only slow the fuzzer down.
        m_fixture->SetWaitTime(0);
        m_saved = m_fixture->SaveBytes();
        RememberLoaded(Digest(m_saved));
    }
    void Restore() {
        if (!m_fixture) LoadFixture();
        // A fresh document: the old one would keep what the game's records
        // do not hold (records half received, companies leaving).
        Services::SetDoc(nullptr);
        m_doc = std::make_unique<CVDoc>();
        Services::SetDoc(m_doc.get());
        m_doc->CopyGameFrom(*m_fixture);
        m_changed = false;
        if (Due(m_restores)) CheckUnchanged("The copy of the game differs from the game loaded.");
    }
    void CheckUnchanged(const char* failure) {
        if (Save() == m_saved) return;
        std::fprintf(stderr, "%s\n", failure);
        std::abort();
    }

    // A saved form already seen to load is not loaded again, in checking
    // mode too: what a load does depends on the bytes alone, and most
    // inputs leave the game as an earlier one did (the replays of the
    // corpora then take a third to a half of the time).
    //
    // Only a game whose records fit together must: SaveFile writes no other
    // (the references between the records are what a host may leave broken
    // halfway through sending a game, and the player is told), so a file
    // the game writes always loads.
    void CheckSavesAndLoads() {
        if (!m_doc->RecordsFitTogether()) return;
        const std::vector<uint8_t>& bytes = Save();
        const uint64_t digest = Digest(bytes);
        if (*FindLoaded(digest) == digest) return;
        CVDoc again;
        auto scoped = ScopedDoc(&again);
        if (again.LoadBytes(bytes) != -1) {
            std::fprintf(stderr, "The game no longer loads: %s\n", CLoadFailure::Report().c_str());
            __builtin_trap();
        }
        RememberLoaded(digest);
    }

    // The game saved into the buffer of the last save: a fresh buffer of a
    // saved game's size each time costs the allocator more than the save.
    const std::vector<uint8_t>& Save() {
        m_buffer.clear();
        CMemoryStream stream(std::move(m_buffer));
        CArchive ar(stream, CArchive::store);
        m_doc->Serialize(ar);
        m_buffer = stream.TakeBytes();
        return m_buffer;
    }

    // The digests live in one open-addressed table allocated once: an
    // allocation kept from one input to the next would have libFuzzer's
    // leak check scan the whole heap after every input that adds coverage.
    static uint64_t Digest(const std::vector<uint8_t>& bytes) {
        const uint64_t digest = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return digest == 0 ? 1 : digest;  // 0 marks a free slot
    }
    uint64_t* FindLoaded(uint64_t digest) {
        if (m_loadedForms.empty()) m_loadedForms.assign(kLoadedFormSlots, 0);
        size_t slot = digest & (kLoadedFormSlots - 1);
        while (m_loadedForms[slot] != 0 && m_loadedForms[slot] != digest)
            slot = (slot + 1) & (kLoadedFormSlots - 1);
        return &m_loadedForms[slot];
    }
    void RememberLoaded(uint64_t digest) {
        if (m_loadedFormCount >= kLoadedFormSlots / 2) {
            std::fill(m_loadedForms.begin(), m_loadedForms.end(), 0);
            m_loadedFormCount = 0;
        }
        uint64_t* slot = FindLoaded(digest);
        if (*slot == 0) ++m_loadedFormCount;
        *slot = digest;
    }

    const std::vector<uint8_t>& m_bytes;
    std::unique_ptr<CVDoc> m_fixture;
    std::unique_ptr<CVDoc> m_doc;
    std::vector<uint8_t> m_saved;
    std::vector<uint8_t> m_buffer;
    std::vector<uint64_t> m_loadedForms;
    size_t m_loadedFormCount = 0;
    bool m_changed = true;
    bool m_checking;
    unsigned m_inputs = 0;
    unsigned m_restores = 0;
};
