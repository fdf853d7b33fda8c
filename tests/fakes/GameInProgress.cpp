/*
 * Turns the authored data files into a played game for the dialogs. The map is first prepared as a
 * new game to learn its company limit, an external simulate program then plays it into a file, and
 * the file is loaded back. After the load, the first companies are handed to human players.
 * StageOrderScenes is meant to run after a successful load.
 */
#include "fakes/GameInProgress.h"

#include <algorithm>
#include <filesystem>

#include "fakes/SimulatedGame.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/PersonData.h"
#include "model/MapDoc.h"
#include "model/PersonDataFile.h"
#include "platform/core/ProgramFolder.h"

namespace {
// Fixed seed and length, so every run plays the same game.
constexpr int kSeed = 5;
constexpr int kMonths = 18;
constexpr int kHumanCompanies = 2;
}  // namespace

bool LoadGameInProgress(CVDoc& doc, const std::string& folder, std::string& reason) {
    namespace fs = std::filesystem;
    const std::string bin = CProgramFolder::Get();
    const std::string map = CProgramFolder::File(CVDoc::kDefaultMapFile);
    const std::string persons = CProgramFolder::File(CPersonDataFile::kFileName);
    // All three must be in the program folder before anything is played.
    if (!fs::exists(fs::path(bin) / "simulate") || !fs::exists(map) || !fs::exists(persons)) {
        reason = "simulate or the authored data files are not in " + bin;
        return false;
    }
    // The map says how many companies a game of it may have.
    if (!doc.PrepareNewGameFrom(map, persons)) {
        reason = "the authored data make no game";
        return false;
    }
    // Only known once PrepareNewGameFrom has read the map.
    const int companies = doc.GetMap().GetMaxCompanyCount();
    const std::string file = (fs::path(folder) / "in-progress.mqd").string();
    if (!CopySimulatedGame(bin,
                           "--companies " + std::to_string(companies) + " --months " +
                               std::to_string(kMonths) + " --seed " + std::to_string(kSeed),
                           file)) {
        reason = "simulate did not play the game";
        return false;
    }
    // The load counts as successful only when it returns -1.
    if (doc.LoadFile(file) != -1) {
        reason = "the played game does not load";
        return false;
    }
    // Stops early when the game holds fewer companies than two.
    for (int c = 0; c < kHumanCompanies && c < doc.CompanyCount(); ++c) {
        // A company without a computer president is played by a person.
        CEnterprise& company = *doc.GetEnterprise(c);
        company.SetPresident(0);
        company.SetPresidentName("Player " + std::to_string(c + 1));
    }
    doc.SetPlayerCount(kHumanCompanies, 1);
    return true;
}

void StageOrderScenes(CVDoc& doc) {
    // The holdings below name companies 2 and 3, so fewer than four companies leave the game as
    // played.
    if (doc.CompanyCount() < 4) return;
    CEnterprise& own = *doc.GetEnterprise(0);
    // A task of the second kind with work left to do.
    constexpr int kTaskKind = 2;
    constexpr int kTaskWork = 100;
    // A director who already has a task keeps it.
    if (own.GetDirectorCount() > 1 && !own.GetDirector(1)->HasTask())
        own.GetDirector(1)->AssignTask(kTaskKind, kTaskWork);
    doc.SetStockHolding(2, 0, 12);
    doc.SetStockHolding(3, 0, 5);
    // A larger existing debt is left as it is.
    own.SetDebt(std::max(own.GetDebt(), 25000));
}
