// Dialog 512: the confirmation of a founding schedule. The company across
// the top, the seven weeks below it each with its activity, the question
// and the buttons at the bottom right.

#include "resources/MercavoIds.h"
#include "resources/MercavoResources.h"

namespace mercavo_resources {

namespace {
constexpr const char* kFaceClass = "VELMO_3DFaceWindow";
constexpr DWORD kShown = WS_VISIBLE;
constexpr int kRowTop = 34;
constexpr int kRowStep = 12;

DIALOGITEM WeekLabel(int week, const char* text) {
    return {-1, DialogItemKind::Static,    nullptr, text, kShown,
            10, kRowTop + kRowStep * week, 40,      8};
}

DIALOGITEM WeekText(int week) {
    return {mercavo_ids::kScheduleFirstWeek + week,
            DialogItemKind::Static,
            nullptr,
            "",
            kShown,
            54,
            kRowTop + kRowStep * week,
            150,
            8};
}
}  // namespace

const DIALOGTEMPLATE& ConfirmScheduleDialog() {
    using namespace mercavo_ids;
    // The labels are the game's own, "4st week:" included.
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kConfirmScheduleDialog),
        "Confirmation of the schedule",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
        0,
        0,
        212,
        160,
        {{kScheduleHeader, DialogItemKind::Custom, kFaceClass, "", kShown, 4, 4, 204, 24,
          WS_EX_CLIENTEDGE},
         WeekLabel(0, "1st week:"),
         WeekLabel(1, "2nd week:"),
         WeekLabel(2, "3rd week:"),
         WeekLabel(3, "4st week:"),
         WeekLabel(4, "5th week:"),
         WeekLabel(5, "6th week:"),
         WeekLabel(6, "7th week:"),
         WeekText(0),
         WeekText(1),
         WeekText(2),
         WeekText(3),
         WeekText(4),
         WeekText(5),
         WeekText(6),
         {kScheduleQuestion, DialogItemKind::Static, nullptr, "", kShown, 10, 124, 194, 8},
         {IDOK, DialogItemKind::Button, nullptr, "OK", kShown | WS_TABSTOP | BS_DEFPUSHBUTTON, 104,
          140, 50, 14},
         {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", kShown | WS_TABSTOP | BS_PUSHBUTTON,
          158, 140, 50, 14}}};
    return dialog;
}

}  // namespace mercavo_resources
