#pragma once
// The drop-down list of one founding week: the schedule entries in entry
// order, the selection being the week's activity code.

#include <string>
#include <vector>

#include "platform/ui/ComboBox.h"

class CVDoc;
class IScheduleOwner;

class CScheduleData : public CComboBox {
public:
    // " 1.Raising Funds", " 2.Company Advertisement", then "%2d:Employ %s"
    // with entry + 1 and the candidate's name.
    static std::string EntryText(int entry, const std::string& candidateName);
    // Every entry's text for the owner's candidates.
    static std::vector<std::string> EntryTexts(IScheduleOwner* owner);
    // The week's default activity: advertisement from the sixth week on,
    // raising funds before.
    static int DefaultEntry(int week) { return week >= 5 ? 1 : 0; }
};
