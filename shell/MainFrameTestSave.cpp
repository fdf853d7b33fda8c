// The comparison points of the network tests: with MERCAVO_TEST_SAVE_DIR set,
// each seat keeps its game as it stands at the start of every input phase
// (the host as it sends the phase's start, a client as it receives it), in
// DIR/input-MMMM.mqd by month index. The game itself is not touched: it
// stays unsaved as far as the player is concerned.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/VDoc.h"
#include "platform/core/TextFormat.h"
#include "shell/MainFrame.h"
#include "shell/TestComparisonPoints.h"

void CMainFrame::SaveInputPhaseGame() {
    const char* folder = std::getenv("MERCAVO_TEST_SAVE_DIR");
    if (!folder || !*folder || !m_doc) return;
    const std::vector<uint8_t> bytes = m_doc->SaveBytes();
    // Written aside and renamed: a seat ended during the write leaves no
    // half a game under the name.
    const std::string path = FormatText("%s/input-%04d.mqd", folder, m_doc->GetMonthIndex());
    {
        std::ofstream file(path + ".part", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file) return;
    }
    std::error_code error;
    std::filesystem::rename(path + ".part", path, error);
}

void NoteMonthChangesForTests(int monthIndex, const std::vector<CNetRecordBuilder>& records,
                              const std::vector<bool>& forBlocks) {
    const char* folder = std::getenv("MERCAVO_TEST_SAVE_DIR");
    if (!folder || !*folder) return;
    std::ofstream file(std::string(folder) + "/month-changes.txt", std::ios::app);
    file << FormatText("%04d %d", monthIndex, static_cast<int>(records.size()));
    // The record text starts with its class, group and code: "CCCGGCCC"
    // after the eight bytes of the frame's header.
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& text = records[i].Text();
        file << " " << text.substr(11, 2) << "/" << text.substr(13, 3);
        if (i < forBlocks.size() && forBlocks[i]) file << "!";
    }
    file << "\n";
}
