#pragma once
// "Debt Interest/Tax": the year-end debt interest and profit tax of every
// company, under a line that says whether the interest rate changed. The
// rows window takes the height of its rows (at most its designed height)
// and the dialog shrinks with it. The caller stores the figures, sets the
// new rate (the document still holds the old one) and arms the time-out
// in network play.

#include <vector>

#include "dialogs/BaseDialog.h"
#include "resources/NoticeIds.h"
#include "views/DrawTextWnd.h"

class CShowInterestDlg : public CBaseDialog {
public:
    static constexpr UINT kTemplateId = notice_ids::kInterestDialog;
    // The columns' right ends, in characters: 30 of name, 5 of interest,
    // 6 of tax.
    static constexpr int kInterestColumn = 35;
    static constexpr int kTaxColumn = 41;

    explicit CShowInterestDlg(CWnd* parent = nullptr);

    // Stores company's figures: 1, or 0 for an index outside the
    // document's companies (nothing stored then).
    int SetCompanyFigures(int company, int interest, int tax);
    void SetNewRate(int rate) { m_newRate = rate; }
    int GetNewRate() const { return m_newRate; }
    int GetInterest(int company) const;
    int GetTax(int company) const;

    CDrawTextWnd& GetExplanationWnd() { return m_explanation; }
    CDrawTextWnd& GetHeaderWnd() { return m_header; }
    CDrawTextWnd& GetRowsWnd() { return m_rows; }
    // The rows window's designed client height.
    int GetMaxTableHeight() const { return m_maxTableHeight; }

protected:
    BOOL OnInitDialog() override;

private:
    void FillExplanation();
    void FillTable();
    // Adds text whose right end lies at column x (pixels).
    void AddRightAligned(CDrawTextWnd& wnd, int line, int right, const std::string& text,
                         COLORREF colour);
    void FitTable();
    int CharWidth() const;

    int m_newRate = 0;
    std::vector<int> m_interest;
    std::vector<int> m_tax;
    int m_maxTableHeight = 0;
    CDrawTextWnd m_explanation;
    CDrawTextWnd m_header;
    CDrawTextWnd m_rows;
};
