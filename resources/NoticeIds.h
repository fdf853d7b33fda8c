#pragma once
// The templates and control ids of the election, the year-end interest and
// tax table, the data authors, the options with the file name lists, and
// the two map dialogs (the partial map and the area's explanation).

#include "platform/ui/WinDefs.h"

namespace notice_ids {

constexpr UINT kElectionDialog = 345;
constexpr UINT kInterestDialog = 347;
constexpr UINT kOptionDialog = 348;
constexpr UINT kMapPartDialog = 353;
constexpr UINT kCreatorDialog = 363;
constexpr UINT kFileNameDialog = 366;
constexpr UINT kMapExplanationDialog = 368;

// Shared: the scrolling text window of the election and the interest table.
constexpr int kText = 721;

// The election: slot i's controls are these + i (i = 0..3).
constexpr int kCandidateSlots = 4;
constexpr int kFace = 1500;
constexpr int kName = 1510;
constexpr int kAge = 1520;
constexpr int kBar = 1530;
constexpr int kSlotFrame = 1540;
constexpr int kVotesLabel = 1142;

// The interest and tax table.
constexpr int kInterestText = 722;
constexpr int kInterestHeader = 723;
constexpr int kInterestRows = 721;

// The data authors: slot i's group label, mark and name.
constexpr int kAuthorSlots = 4;
constexpr int kAuthorLabels[kAuthorSlots] = {1129, 1130, 1128, 1131};
constexpr int kAuthorMarks[kAuthorSlots] = {1132, 1133, 1134, 1135};
constexpr int kAuthorNames[kAuthorSlots] = {1136, 1137, 1138, 1139};

// The options.
constexpr int kMapColour = 1166;
constexpr int kMapColour2 = 1167;
constexpr int kMapColourLabel = 1168;
constexpr int kWaitLabel = 1092;
constexpr int kWaitEdit = 1141;
constexpr int kWaitSlider = 1093;
constexpr int kConfirm = 1010;
constexpr int kGameMusic = 1106;
constexpr int kJudgeMusic = 1120;
constexpr int kMusicFileButton = 1148;
constexpr int kSceneCombo = 1200;
constexpr int kSceneLabel = 1300;
constexpr int kEffects = 1151;
constexpr int kSoundFileButton = 1152;
constexpr int kEventCombo = 1500;
constexpr int kEventLabel = 1400;
constexpr int kReset = 1155;
constexpr int kSceneCount = 22;
constexpr int kEventCount = 5;

// The file name list.
constexpr int kFileList = 1146;
constexpr int kFileNumber = 1144;
constexpr int kFileEdit = 1145;
constexpr int kFileEditLabel = 1147;

// The partial map.
constexpr int kTopographyOnly = 1009;
constexpr int kRowSlider = 1115;

// The map explanation.
constexpr int kExplanationText = 1165;

}  // namespace notice_ids
