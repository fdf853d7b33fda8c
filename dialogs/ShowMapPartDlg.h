#pragma once
// "Partial Map Display": limits the drawn map to part of its rows along the
// viewing direction and can show the terrain alone ("Topography only."),
// driving the map window while it is open. The caller returns the map to
// its full display afterwards. The dialog opens where the last one was
// closed in this run (a position of its own, not saved).

#include "dialogs/BaseDialog.h"
#include "resources/NoticeIds.h"

class CMapDrawWnd;

class CShowMapPartDlg : public CBaseDialog {
public:
    static constexpr UINT kTemplateId = notice_ids::kMapPartDialog;

    explicit CShowMapPartDlg(CWnd* parent = nullptr);

    // The map window it drives; nullptr: none (the controls change nothing).
    void SetMapWnd(CMapDrawWnd* map) { m_map = map; }
    // The rows along the viewing direction: the grid's height when the map
    // is seen from direction 0 or 2, its width from 1 or 3.
    int GetRowCount() const { return m_rows; }

    // Forgets where the last one was closed (a new run).
    static void ForgetPosition();

    // The row slider for a map of n rows: 1 to n - 1 in steps of 1 and
    // pages of n / 4, at n (its upper end); fewer than 2 rows leave nothing
    // to limit and disable it.
    struct SSlider {
        int min = 1;
        int max = 1;
        int page = 0;
        int pos = 0;
        bool enabled = false;
        bool operator==(const SSlider&) const = default;
    };
    static SSlider SliderFor(int rows);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnDestroy() override;

private:
    int CountRows() const;
    void RepaintMap();

    CMapDrawWnd* m_map = nullptr;
    int m_rows = 0;
};
