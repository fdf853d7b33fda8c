#pragma once
// Dialog 512: the edited founding schedule, one text per week, under the
// company's header, with "Is the above schedule OK?". OK confirms.

#include <array>
#include <string>

#include "platform/ui/Dialog.h"
#include "views/DrawEPWnd.h"

class CConfirmScheduleDlg : public CDialog {
public:
    static constexpr int kWeeks = 7;
    static constexpr const char* kQuestion = "Is the above schedule OK?";
    static constexpr const char* kCaption = "Schedule";

    explicit CConfirmScheduleDlg(CWnd* parent);

    // The text of week 0..6 (others are ignored).
    void SetWeekText(int week, const std::string& text);
    const std::string& GetWeekText(int week) const;
    void SetCompany(int company) { m_company = company; }
    int GetCompany() const { return m_company; }

protected:
    BOOL OnInitDialog() override;

private:
    CDrawEPWnd m_header;
    std::array<std::string, kWeeks> m_texts;
    int m_company = 0;
};
