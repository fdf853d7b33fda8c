#pragma once
// One week row of the founding schedule editor: "1st week:" and the week's
// list. The row itself can be dragged onto another row, which then takes
// this week's activity.

#include "dialogs/ScheduleData.h"
#include "platform/ui/Wnd.h"

class IScheduleOwner;

class CScheduleDataFrm : public CWnd {
public:
    static constexpr UINT kFirstListId = 1101;

    CScheduleDataFrm(IScheduleOwner* owner, int week) : m_owner(owner), m_week(week) {}

    int GetWeek() const { return m_week; }
    CScheduleData& GetList() { return m_list; }
    // The week's activity (the list's selection; -1 none).
    int GetSelection() const;
    void SetSelection(int entry);
    // Back to the week's default activity.
    void ResetSelection();

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnPaint() override;
    // The list ends at 40 layout widths, or at the client's edge in a
    // narrower row.
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* newCapture) override;

private:
    IScheduleOwner* m_owner = nullptr;
    int m_week = 0;
    CScheduleData m_list;
};
