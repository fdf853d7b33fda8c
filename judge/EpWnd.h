#pragma once
// One company row of the company pane: the name plate on the left, 26
// characters wide or as wide as the game's longest company and president
// names need, and the data with its bar in the rest of the width; in a row
// too narrow for the data beside the plate, the data below the plate.

#include "judge/EpDataWnd.h"
#include "judge/EpNameWnd.h"
#include "platform/ui/Wnd.h"

namespace judge {

class CArboDoc;

class CEpWnd : public CWnd {
public:
    static constexpr int kNameWidthChars = 26;

    // Where the data goes: beside the plate with its texts on one line or
    // on two, or below the plate when the room beside it is too narrow.
    enum class EDataPlace { kBeside, kBesideTwoLines, kBelow };
    // The place for a row `rowWidth` wide whose texts need these widths.
    EDataPlace DataPlaceFor(int rowWidth, const CEpDataWnd::STextWidths& needs) const;
    void SetDataPlace(EDataPlace place);
    EDataPlace GetDataPlace() const { return m_place; }

    explicit CEpWnd(CArboDoc* doc) : m_name(doc, &m_company), m_data(doc) {}

    // The row and its two children; false when a window cannot be made.
    bool CreateRow(CWnd* parent);
    void SetCompany(int company);
    // The name plate's width: 26 characters, more when the names need it.
    int GetPlateWidth() const;
    int GetCompany() const { return m_company; }
    CEpDataWnd& GetData() { return m_data; }
    CEpNameWnd& GetName() { return m_name; }

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    void PlaceChildren(int cx, int cy);

    EDataPlace m_place = EDataPlace::kBeside;
    int m_company = 0;
    CEpNameWnd m_name;
    CEpDataWnd m_data;
};

}  // namespace judge
