#pragma once
// "Map explanation": the explanation text of the area the map shows, in a
// read-only field; OK ends it.

#include <string>

#include "dialogs/BaseDialog.h"
#include "resources/NoticeIds.h"

class CShowMapExplanationDlg : public CBaseDialog {
public:
    static constexpr UINT kTemplateId = notice_ids::kMapExplanationDialog;

    explicit CShowMapExplanationDlg(CWnd* parent = nullptr);

    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }

protected:
    BOOL OnInitDialog() override;

private:
    std::string m_text;
};
