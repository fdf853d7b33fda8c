#pragma once
// "Investment/Governor Donations": the player picks one of four kinds of
// public investment in the area with four picture buttons, reads what the
// kind does and types an amount up to the company's funds. The donation
// view shows the area's governor, the company's donations to the area in
// the last twelve months and how much more may legally be given.

#include <string>

#include "dialogs/BaseDialog.h"
#include "views/DrawFaceWnd.h"
#include "views/DrawTextWnd.h"

class CEnterprise;
class CPersonData;

class CInvestimentDlg : public CBaseDialog {
public:
    static constexpr int kKinds = 4;
    static constexpr int kDonation = 3;
    // Donations above this twelve-month total are illegal.
    static constexpr int kLegalDonations = 50;

    CInvestimentDlg(CVDoc* doc, int area, CWnd* parent);

    // After IDOK: the kind 0..3 and the amount.
    void GetResult(int& kind, int& amount) const {
        kind = m_kind;
        amount = m_amount;
    }
    int GetShownKind() const { return m_kind; }
    // How often a kind was drawn (a test sees that a repeated button
    // redraws nothing).
    int GetShowCount() const { return m_showCount; }
    static const char* KindTitle(int kind);
    const CDrawTextWnd& GetTitleWnd() const { return m_title; }
    const CDrawTextWnd& GetTextWnd() const { return m_text; }
    const CDrawFaceWnd& GetFaceWnd() const { return m_face; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void SetButtonPictures();
    void ShowKind(int kind);
    void LayOutText(bool withFace);
    void AddExplanation(int kind);
    void AddDonationLines();
    CEnterprise* Company() const;
    // The area's governor; nullptr without one.
    CPersonData* Governor() const;

    CVDoc* m_document;
    int m_area;
    int m_kind = -1;
    int m_amount = 0;
    int m_showCount = 0;
    CRect m_textRect;
    CDrawTextWnd m_title;
    CDrawTextWnd m_text;
    CDrawFaceWnd m_face;
};
