#pragma once
// The founding schedule editor: the editing player's company, the seven
// week rows and the buttons "Schedule Completion" and "Help", scrolled by
// weeks when the window is shorter than its content. The keyboard goes
// round the weeks' lists and the two buttons with Tab, as in a dialog.

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Wnd.h"

class CScheduleDataFrm;
class IScheduleOwner;

class CScheduleWnd : public CWnd {
public:
    static constexpr int kWeeks = 7;
    static constexpr UINT kCompleteId = 36000;
    static constexpr UINT kHelpId = 1000;
    static constexpr const char* kHelpPage = "hlp/about_mercavo.html";

    explicit CScheduleWnd(IScheduleOwner* owner);
    ~CScheduleWnd() override;

    // The client width the company's title needs for the widest names a
    // person can enter: CDlgInputEnterprise::kNameLimit of the widest
    // letter; 0 without the application's fonts and pictures.
    static int WidestTitleWidth();

    // The selection of each week's list (-1 where none).
    void ReadSchedule(std::array<int, kWeeks>& schedule) const;
    // For the next player: every week back to its default, the first week
    // shown, repainted, and the main window flashed.
    void ResetForNextPlayer();
    // Sets the week whose row holds the screen point to the entry; nothing
    // when no row does.
    void DropEntry(int entry, CPoint screenPoint);
    // Gives the keyboard to the first week's list, where a player begins.
    void FocusFirstWeek();

    CScheduleDataFrm* GetWeekRow(int week);
    CButton& GetCompleteButton() { return m_complete; }
    CButton& GetHelpButton() { return m_help; }
    int GetFirstWeek() const { return m_firstWeek; }
    int GetWeeksPerPage() const { return m_weeksPerPage; }
    int IsScrollBarShown() const { return m_scrollShown; }
    // Places the week rows for the first visible week f: rows before it
    // are hidden.
    void ScrollToWeek(int first);

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnPaint() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Tab and Shift+Tab from a week's list or a button go to the next or
    // the previous of them, round from "Help" to the first week.
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    // Where Tab stops, in order: the weeks' lists, then the two buttons.
    std::vector<CWnd*> TabStops();
    // Gives the keyboard to stop i, scrolling its week into view.
    void FocusStop(int i);

    IScheduleOwner* m_owner = nullptr;
    int m_firstWeek = 0;
    int m_weeksPerPage = 1;
    int m_scrollShown = 0;
    std::array<std::unique_ptr<CScheduleDataFrm>, kWeeks> m_rows;
    CButton m_complete;
    CButton m_help;
};
