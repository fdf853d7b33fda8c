#pragma once
// One card of the founding schedule's entry panel: raising funds (entry 0),
// company advertisement (entry 1) or director candidate j (entry j + 2) with
// the person's face, age and abilities. While schedules are edited a card
// can be dragged onto a week row of the editor; while the weeks run it
// shows the colour marks of the companies working on its entry this week
// (blinking with the founding window's ticks) and, once hired, the
// employer's colour.

#include <vector>

#include "platform/ui/Wnd.h"

class CDC;
class IScheduleOwner;

class CScheduleItem : public CWnd {
public:
    // Cards are 30 layout widths wide.
    static constexpr int kCardColumns = 30;

    // owner: the founding window the panel belongs to (may be nullptr:
    // the card then never runs and drops nowhere).
    CScheduleItem(IScheduleOwner* owner, int entry);
    ~CScheduleItem() override;

    int GetEntry() const { return m_entry; }
    // The companies whose activity this week is this entry.
    void AddCompany(int company);
    void ClearCompanies();
    int HasCompanies() const { return m_count > 0 ? 1 : 0; }
    int GetCompanyCount() const { return m_count; }
    int GetCompany(int i) const;
    // The candidate of this entry has been hired (by the employer shown
    // through the person's record).
    void SetHired(int flag) { m_hired = flag; }
    int IsHired() const { return m_hired; }
    int IsPressed() const { return m_pressed; }
    // Repaints the band of company marks at once.
    void Redraw();

    // Everything the card shows, drawn at (0, 0) in a window of the size.
    void DrawCard(CDC& dc, int width, int height) const;

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* newCapture) override;

private:
    // The card comes up and the pointer is an arrow again.
    void EndPress();
    void DrawActivity(CDC& dc, int offset) const;
    void DrawCandidate(CDC& dc, int offset) const;
    void DrawNumber(CDC& dc, int offset) const;
    void DrawCompanyMarks(CDC& dc, int offset) const;
    void DrawFrame(CDC& dc, int width, int height) const;

    IScheduleOwner* m_owner = nullptr;
    // Sized to the company count at creation; the first m_count are valid.
    std::vector<int> m_companies;
    int m_hired = 0;
    int m_entry = 0;
    int m_pressed = 0;
    int m_count = 0;
};
