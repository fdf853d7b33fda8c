#pragma once
// A saved game loaded for reading in a test: a document of its own with its
// own frame state, registered as the document service while it lives (the
// records look their document up there).

#include <cstdint>
#include <vector>

#include "game/VDoc.h"
#include "model/FrameState.h"
#include "model/services/Services.h"

class CLoadedGame {
public:
    explicit CLoadedGame(const std::vector<uint8_t>& bytes) : m_registered(ScopedDoc(&doc)) {
        doc.SetFrameState(&frame);
        loaded = doc.LoadBytes(bytes) == -1;
    }
    CLoadedGame(const CLoadedGame&) = delete;
    CLoadedGame& operator=(const CLoadedGame&) = delete;

    CFrameState frame;
    CVDoc doc;
    bool loaded = false;

private:
    CScopedService<IDocService> m_registered;
};
