#pragma once
// "Acquire Land" (template 330): the director who will buy, with the order's
// text, and the purchase limit: entrusted to the director (-1) or an amount
// typed in. The typed amount is read as a number at the start of the text
// ("12x" is 12) and is not range-tested: the land search takes a limit of 0
// or below as no purchase.

#include <string>

#include "dialogs/BaseDialog.h"
#include "views/DrawFaceWnd.h"
#include "views/DrawPDWnd.h"
#include "views/DrawTextWnd.h"

class CDlgConfirmBuyMap : public CBaseDialog {
public:
    explicit CDlgConfirmBuyMap(CWnd* parent = nullptr);

    // The director's person index; -1 none.
    void SetDirector(int person) { m_director = person; }
    void SetMessage(const std::string& text) { m_message = text; }
    int GetDirector() const { return m_director; }
    const std::string& GetMessage() const { return m_message; }
    // After IDOK: -1 when entrusted, else the typed amount.
    int GetLimit() const { return m_limit; }
    void SetLimit(int limit) { m_limit = limit; }

    int DoModal() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void ShowLimitEdit();

    int m_director = -1;
    std::string m_message;
    int m_limit = -1;
    CDrawTextWnd m_text;
    CDrawFaceWnd m_face;
    CDrawPDWnd m_person;
};
