#pragma once
// The orders a test script gives for its seat's company as a person gives
// them (test infrastructure): each through its menu command, sent to the
// frame as a click on the entry sends it, only while the entry is enabled;
// the order dialogs that open are answered in their windows (a row picked,
// a number typed, OK pressed), and a construction's site is picked on the
// map with the arrow keys and Return. The script names them in a list,
// "name" or "name=amount", in the order they are given:
//
//   land employees management stock advertising loan construction
//
// Each director order takes the first director the dialog offers; an
// order the menu does not offer (greyed, no free director) or that ends
// without a task for its director is noted, as is a dialog that offers a
// director of another company than the seat's.

#include <functional>
#include <string>

#include "model/CellPoint.h"
#include "platform/ui/WinDefs.h"

class CDialog;
class CDlgConfirmBuyMap;
class CDlgInputStructure;
class CInputPersonDlg;
class CInputPublicityCampaignDlg;
class CMainFrame;
class CVDoc;

class CTestScriptMenuOrders {
public:
    using Note = std::function<void(const std::string&)>;

    // company: the company the seat plays, as the script knows it.
    CTestScriptMenuOrders(CMainFrame& frame, CVDoc& doc, int company, Note note);
    ~CTestScriptMenuOrders();
    CTestScriptMenuOrders(const CTestScriptMenuOrders&) = delete;
    CTestScriptMenuOrders& operator=(const CTestScriptMenuOrders&) = delete;

    // Gives every order of the list ("name" or "name=amount", separated by
    // blanks); names it does not know are noted and skipped.
    void Give(const std::string& list);
    // The menu command a name stands for; 0 for an unknown name.
    static UINT CommandOf(const std::string& name);
    // An order dialog that opened while an order is given: answered as a
    // person would, true. false for any other dialog.
    static bool AnswerDialog(CDialog& dialog);

private:
    static CTestScriptMenuOrders*& Active();

    bool GiveOne(const std::string& name, int amount);
    // The menu entry is enabled and its command ran.
    bool RunCommand(UINT id, const std::string& name);
    // The construction pick: the chosen site under the map's cursor, then
    // Return.
    bool PickSite();
    // The first cell of the shown area where a structure of the type may
    // be built by the company; (-1, -1) none.
    CCellPoint BuildableCell(int structureType);

    void AnswerPerson(CInputPersonDlg& dialog);
    void AnswerBuyMap(CDlgConfirmBuyMap& dialog);
    void AnswerCampaign(CInputPublicityCampaignDlg& dialog);
    void AnswerStructure(CDlgInputStructure& dialog);
    // The person dialog's rows of directors belong to the seat's company.
    void CheckOfferedDirectors(CInputPersonDlg& dialog);

    CMainFrame& m_frame;
    CVDoc& m_doc;
    int m_company;
    Note m_note;
    // The amount the order's dialog takes (-1: the script's default).
    int m_amount = -1;
    // The director the person dialog was answered with; -1 none.
    int m_director = -1;
    // The construction's chosen structure type and site.
    int m_structure = -1;
    CCellPoint m_site{-1, -1};
};
