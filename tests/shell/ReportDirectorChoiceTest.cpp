// The director choice of a contract's construction: the player of a
// company played by a person picks the director in the personnel selection
// of a construction order; a computer company is not asked.

#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "fakes/ScriptedDialogs.h"
#include "model/services/Services.h"

namespace {

// The order kind of the construction's director choice.
constexpr int kConstructionChoice = 8;

TEST_F(ReportTest, TheContractsDirectorIsChosenInThePersonnelSelection) {
    CScriptedDialogService dialogs;
    CScopedService<IDialogService> scoped = ScopedDialogs(&dialogs);
    IReportService& seam = Services::Report();
    dialogs.personAnswers = {{true, roles[0], false}};
    EXPECT_EQ(seam.AskDirectorChoice(0, kConstructionChoice), roles[0]);
    ASSERT_EQ(dialogs.personDialogs.size(), 1u);
    EXPECT_EQ(dialogs.personDialogs[0].prompt, "Select construction director.");
    // Cancelled: no director.
    EXPECT_EQ(seam.AskDirectorChoice(0, kConstructionChoice), -1);
    // A computer company, or another kind of choice, asks nobody.
    EXPECT_EQ(seam.AskDirectorChoice(1, kConstructionChoice), -1);
    EXPECT_EQ(seam.AskDirectorChoice(0, 0), -1);
    EXPECT_EQ(dialogs.personDialogs.size(), 2u);
}

}  // namespace
