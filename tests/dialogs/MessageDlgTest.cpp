// The report box (template 360): its layout in pixels for each kind of
// picture, its answers to buttons, keys and the close box, and its advice
// lines that show their place on the map.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogBench.h"
#include "model/MapData.h"
#include "model/MapDoc.h"

namespace {

// Layout tests open the real box once through `Open` and compare the measured rectangles with the
// template's, while the other tests script its buttons and keys.
class MessageDlgTest : public DialogBench {
protected:
    // What the box looked like once it had opened, in its client
    // coordinates, next to the template's rectangles laid out in pixels.
    struct SLayout {
        // Control rectangles in the opened box's client coordinates.
        CRect text, panel, face, picture, ok, cancel;
        // The template's text and OK rectangles mapped into pixels with the box's own dialog
        // units.
        CRect templateText, templateOk;
        CSize client, templateClient;
        // Compared with `neededHeight` to show that the text window was cut to exactly what its
        // text needs.
        int textClientHeight = 0;
        int neededHeight = 0;
        // True when the text window's frame is wider than its client area by at least a vertical
        // scrollbar's width.
        bool verticalBar = false;
        int textClientWidth = 0;
        // The rightmost edge of any placed run; the text client width must reach it so that no run
        // is cut off.
        int contentWidth = 0;
        bool panelShown = false, faceShown = false, pictureShown = false;
    };
    // Screen coordinates are converted to the dialog's client area, so that all rectangles share
    // one origin.
    static CRect ItemRect(CDialog& d, int id) {
        CRect r;
        d.GetDlgItem(id)->GetWindowRect(&r);
        d.ScreenToClient(&r);
        return r;
    }
    // Reads the control's own `WS_VISIBLE` bit. `IsWindowVisible` would also depend on the
    // parent's visibility.
    static bool Shown(CDialog& d, int id) {
        return (d.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0;
    }
    // Everything is measured inside `OnOpen`, after the box has laid itself out. OK is then
    // posted, so each layout check also expects `IDOK`.
    SLayout Open(CMyMessageDlg& box) {
        SLayout l;
        OnOpen([&](CDialog& d) {
            const CDialogUnits& units = d.GetDialogUnits();
            l.text = ItemRect(d, CMyMessageDlg::kTextId);
            l.panel = ItemRect(d, CMyMessageDlg::kPanelId);
            l.face = ItemRect(d, CMyMessageDlg::kFaceId);
            l.picture = ItemRect(d, CMyMessageDlg::kPictureId);
            l.ok = ItemRect(d, IDOK);
            l.cancel = ItemRect(d, IDCANCEL);
            // Template rectangles in dialog units: text at (3, 3), 313 by 136; OK at (317, 3), 40
            // by 14; the whole client area 360 by 142.
            l.templateText = units.Map(3, 3, 313, 136);
            l.templateOk = units.Map(317, 3, 40, 14);
            l.templateClient = units.Map(0, 0, 360, 142).Size();
            CRect client;
            d.GetClientRect(&client);
            l.client = client.Size();
            box.GetTextWnd().GetClientRect(&client);
            l.textClientHeight = client.Height();
            l.textClientWidth = client.Width();
            for (const CDrawTextWnd::SPlacedRun& run : box.GetTextWnd().PlaceRuns())
                l.contentWidth = std::max(l.contentWidth, run.right);
            l.neededHeight = box.GetTextWnd().GetTextHeight(1);
            // The bar takes its width off the client area.
            l.verticalBar = l.text.Width() - client.Width() >= GetSystemMetrics(SM_CXVSCROLL);
            l.panelShown = Shown(d, CMyMessageDlg::kPanelId);
            l.faceShown = Shown(d, CMyMessageDlg::kFaceId);
            l.pictureShown = Shown(d, CMyMessageDlg::kPictureId);
            d.PostMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(box.DoModal(), IDOK);
        return l;
    }
    void TwoLines(CMyMessageDlg& box) {
        AddLine(box, 1, "The construction has been completed.");
        AddLine(box, 2, "It opens next month.");
    }
    // A structure type with a picture.
    int AnyStructure() {
        for (int t = 0; t < doc.GetMap().GetStructureTypeCount(); ++t)
            if (doc.GetMap().GetStructureType(t)) return t;
        return -1;
    }
    int Director(int company) {
        // Employer numbers are compared as `company + 1`. When no director works for the company,
        // a new one is hired.
        for (int p = 0; p < doc.GetDirectorTableSize(); ++p)
            if (doc.GetDirector(p)->GetEmployerNo() == company + 1) return p;
        return HireDirector(company);
    }
};

// Each case fills a fresh box, opens it and checks where the text, panel, face, picture and
// buttons ended up.
TEST_F(MessageDlgTest, TheBoxIsLaidOutAroundItsPictures) {
    SmallGame(1);
    constexpr int kGap = CMyMessageDlg::kGap;
    struct SCase {
        const char* name;
        std::function<void(CMyMessageDlg&)> fill;
        std::function<void(const SLayout&)> check;
    };
    const SCase cases[] = {
        {"two short lines without pictures", [&](CMyMessageDlg& b) { TwoLines(b); },
         [](const SLayout& l) {
             // A quarter of the template text's width is taken off. For example, 400 template
             // pixels give `q` = 100, so the text is 300 wide, the client area is 100 narrower,
             // and both buttons move 100 to the left.
             const int q = l.templateText.Width() / 4;
             EXPECT_EQ(l.text.left, l.templateText.left);
             EXPECT_EQ(l.text.top, l.templateText.top);
             EXPECT_EQ(l.text.Width(), l.templateText.Width() - q);
             EXPECT_EQ(l.textClientHeight, l.neededHeight);
             EXPECT_EQ(l.client.cx, l.templateClient.cx - q);
             // The height saved is what the short text does not need, and the client area shrinks
             // by that same amount.
             const int d = l.templateText.Height() - l.text.Height();
             EXPECT_GT(d, 0);
             EXPECT_EQ(l.client.cy, l.templateClient.cy - d);
             EXPECT_EQ(l.ok.left, l.templateOk.left - q);
             EXPECT_EQ(l.cancel.left, l.templateOk.left - q);
             EXPECT_FALSE(l.verticalBar);
         }},
        {"a long text",
         [&](CMyMessageDlg& b) {
             // Forty lines overflow the template's height, so the box keeps its full height and
             // the text scrolls.
             for (int line = 1; line <= 40; ++line)
                 AddLine(b, line, "Line " + std::to_string(line) + " of a long report.");
         },
         [](const SLayout& l) {
             // A quarter narrower, but the whole height, and it scrolls.
             EXPECT_EQ(l.text.Height(), l.templateText.Height());
             EXPECT_EQ(l.client.cy, l.templateClient.cy);
             EXPECT_TRUE(l.verticalBar);
         }},
        {"company and person",
         [&](CMyMessageDlg& b) {
             TwoLines(b);
             b.SetEnterprise(0);
             b.SetPerson(Director(0));
         },
         [](const SLayout& l) {
             EXPECT_TRUE(l.panelShown && l.faceShown);
             EXPECT_FALSE(l.pictureShown);
             // The face sits at the left, with the panel and the text to its right, one `kGap`
             // past the face. The text starts one gap below the panel.
             EXPECT_EQ(l.panel.left, l.face.right + kGap);
             EXPECT_EQ(l.text.left, l.face.right + kGap);
             EXPECT_EQ(l.text.top, l.panel.bottom + kGap);
             EXPECT_EQ(l.text.bottom, l.templateText.bottom);
             EXPECT_EQ(l.client, l.templateClient);
         }},
        {"a line with long names beside a face",
         [&](CMyMessageDlg& b) {
             AddLine(b, 1, "I will headhunt ");
             AddBold(b, 1, "Rosalind Quarrfield");
             AddLine(b, 1, " from ");
             AddBold(b, 1, "Fenwright Development", 0);
             AddLine(b, 1, " and ");
             AddBold(b, 1, "Larchmont Partners", 1);
             AddLine(b, 1, ".");
             b.SetEnterprise(0);
             b.SetPerson(Director(0));
         },
         [](const SLayout& l) {
             // Wider by what the line needs, the buttons still at the right.
             EXPECT_GE(l.textClientWidth, l.contentWidth);
             // Bold names widen the single line past the template, so the box grows wider but not
             // taller.
             EXPECT_GT(l.client.cx, l.templateClient.cx);
             // The OK button keeps the template's distance from the client's right edge.
             EXPECT_EQ(l.client.cx - l.ok.left, l.templateClient.cx - l.templateOk.left);
             EXPECT_EQ(l.cancel.left, l.ok.left);
             EXPECT_EQ(l.client.cy, l.templateClient.cy);
         }},
        {"a structure alone",
         [&](CMyMessageDlg& b) {
             TwoLines(b);
             b.SetStructure(AnyStructure());
         },
         [](const SLayout& l) {
             EXPECT_TRUE(l.pictureShown);
             EXPECT_FALSE(l.panelShown || l.faceShown);
             // Without panel or face, the text starts one gap right of the picture at the
             // template's top.
             EXPECT_EQ(l.text.left, l.picture.right + kGap);
             EXPECT_EQ(l.text.top, l.templateText.top);
             EXPECT_EQ(l.client, l.templateClient);
         }},
        {"the fixed picture without a structure",
         [&](CMyMessageDlg& b) {
             TwoLines(b);
             b.SetBitmap(1);
         },
         [](const SLayout& l) {
             EXPECT_TRUE(l.pictureShown);
             EXPECT_EQ(l.text.left, l.picture.right + kGap);
             EXPECT_EQ(l.text.top, l.templateText.top);
         }},
    };
    // A fresh box per case keeps one case's pictures and lines out of the next.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMyMessageDlg box;
        c.fill(box);
        c.check(Open(box));
    }
}

TEST_F(MessageDlgTest, AnswersToButtonsKeysAndTheCloseBox) {
    SmallGame(1);
    struct SCase {
        const char* name;
        bool question;
        int commandInput;
        std::function<void(CDialog&)> script;
        int result;
    };
    using dialog_script::PressKey;
    // Builds a script that clicks the control with the given id.
    auto click = [](int id) {
        return [id](CDialog& d) { dialog_script::Click(*d.GetDlgItem(id)); };
    };
    // `question` turns on Yes/No labels and shows Cancel. `commandInput` is copied to the host
    // before the box opens.
    const SCase cases[] = {
        {"Yes", true, 1, click(IDOK), IDOK},
        {"No", true, 1, click(IDCANCEL), IDCANCEL},
        {"Escape on a question", true, 1, [](CDialog& d) { PressKey(d, VK_ESCAPE); }, IDCANCEL},
        {"the close box on a question", true, 1,
         [](CDialog& d) { d.PostMessage(WM_SYSCOMMAND, SC_CLOSE); }, IDCANCEL},
        {"Enter", false, 0, [](CDialog& d) { PressKey(d, VK_RETURN); }, IDOK},
        {"Tab to No, then Enter", true, 0,
         [](CDialog& d) {
             // Tab moves the focus from Yes to No, so Enter presses No and the box returns
             // `IDCANCEL`.
             PressKey(d, VK_TAB);
             PressKey(d, VK_RETURN);
         },
         IDCANCEL},
        // A report during the orders stays until OK.
        {"Escape and the close box during the orders", false, 1,
         [&](CDialog& d) {
             PressKey(d, VK_ESCAPE);
             d.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
             d.PostMessage(WM_CLOSE);
             click(IDOK)(d);
         },
         IDOK},
        {"Escape outside the orders", false, 0, [](CDialog& d) { PressKey(d, VK_ESCAPE); },
         IDCANCEL},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        host.commandInput = c.commandInput;
        CMyMessageDlg box;
        AddLine(box, 1, "Will you sell?");
        box.SetYesNoMode(c.question ? 1 : 0);
        box.SetCancelShown(c.question ? 1 : 0);
        std::string labels;
        OnOpen([&](CDialog& d) {
            labels = d.GetDlgItemText(IDOK) + "/" + d.GetDlgItemText(IDCANCEL);
            c.script(d);
        });
        EXPECT_EQ(box.DoModal(), c.result);
        // The labels are read as the box opens, so they show the mode's button texts before any
        // script runs.
        EXPECT_EQ(labels, c.question ? "Yes/No" : "OK/Cancel");
    }
}

TEST_F(MessageDlgTest, AReportThatClosesItselfEndsDuringTheOrdersToo) {
    SmallGame(1);
    host.commandInput = 1;
    host.networkGame = 1;
    CMyMessageDlg box;
    AddLine(box, 1, "Strike Occurring.");
    // The close box is refused while `commandInput` is set. The box still ends with `IDOK`, and
    // its armed time-out afterwards is still 3000.
    box.SetAutoClose(3000);
    // The close box cannot end it, and must leave its time-out running.
    OnOpen([](CDialog& d) { d.PostMessage(WM_SYSCOMMAND, SC_CLOSE); });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(box.GetArmedTimeout(), 3000);
}

TEST_F(MessageDlgTest, AdviceLinesShowTheirPlaceOnTheMap) {
    GameInProgress();
    // When `GameInProgress` skipped the test, nothing below may run.
    if (IsSkipped()) return;
    // A building of 2 x 2 cells somewhere on the map.
    CMapDoc& map = doc.GetMap();
    int area = -1;
    CCellPoint cell(-1, -1), anchor, first;
    // The `area < 0` conditions stop all three loops at the first cell whose structure's anchor
    // lies one cell right of and one below its first cell, which makes it a 2 by 2 building.
    for (int a = 0; a < map.GetAreaCount() && area < 0; ++a) {
        int width = 0, height = 0;
        doc.GetAreaSize(a, width, height);
        for (int y = 0; y < height && area < 0; ++y)
            for (int x = 0; x < width && area < 0; ++x)
                if (map.GetStructureExtent(a, x, y, anchor, first) && anchor.x - first.x == 1 &&
                    anchor.y - first.y == 1) {
                    area = a;
                    cell = CCellPoint(x, y);
                }
    }
    ASSERT_GE(area, 0) << "the game has no building of 2 x 2 cells";
    // Wraps to area 0 after the last area. With three areas and `area` 2 it gives 0; with a single
    // area it equals `area`.
    const int otherArea = (area + 1) % map.GetAreaCount();

    CMyMessageDlg box;
    box.SetCaption("Advice");
    box.EnableAdviceList(1);
    AddLine(box, 0, "We should recruit new employees.");
    // The first line is tagged with no place at all.
    box.AddAdviceItem(-1, -1, -1);
    AddLine(box, 1, "I endorse advertising in the other area.");
    box.AddAdviceItem(otherArea, -1, -1);
    AddLine(box, 2, "I encourage reinforcing the building.");
    box.AddAdviceItem(area, cell.x, cell.y);
    // Tags come from stored or received advice: a place off the map
    // points nowhere.
    int areaWidth = 0, areaHeight = 0;
    doc.GetAreaSize(area, areaWidth, areaHeight);
    AddLine(box, 3, "Advice on an area the map does not have.");
    // `GetAreaCount()` is one past the last valid area index, and `areaWidth` is one past the last
    // column.
    box.AddAdviceItem(map.GetAreaCount(), 0, 0);
    AddLine(box, 4, "Advice on a cell outside its area.");
    box.AddAdviceItem(area, areaWidth, 0);
    AddLine(box, 5, "An untagged line.");

    std::vector<std::vector<std::string>> perClick;
    OnOpen([&](CDialog&) {
        CDrawTextWnd& text = box.GetTextWnd();
        int top = 0;
        // Each click lands 10 pixels in, at the middle of its line. For heights of 20 and 24, the
        // clicks fall at y = 10 and y = 32.
        for (int height : text.GetLineHeights()) {
            dialog_script::ClickAt(text, 10, top + height / 2);
            top += height;
        }
    });
    // The clicks come first: the box closes once nothing else is queued.
    box.SetAutoClose(1);
    // Each click's calls, cut at the flush that starts a handled click.
    frame.calls.clear();
    EXPECT_EQ(box.DoModal(), IDOK);
    const std::string flush = "FlushChangedCells(1)";
    const std::string mark = "MarkCellRect(" + std::to_string(anchor.x) + "," +
                             std::to_string(anchor.y) + "," + std::to_string(first.x) + "," +
                             std::to_string(first.y) + ",180)";
    // Each tagged click flushes first. A valid area also selects its area button, and the
    // building's cell also marks the rectangle between its anchor and first cell. The final flush
    // comes from closing.
    EXPECT_EQ(frame.calls,
              (std::vector<std::string>{
                  flush,                                                          // no area
                  flush, "SelectAreaButton(" + std::to_string(otherArea) + ")",   // area only
                  flush, "SelectAreaButton(" + std::to_string(area) + ")", mark,  // building
                  flush,                                                          // no such area
                  flush, "SelectAreaButton(" + std::to_string(area) + ")",        // no such cell
                  // the untagged line does nothing; closing ends the highlight
                  flush}));
}

TEST_F(MessageDlgTest, UnattendedTheBoxLogsAndTakesOk) {
    SmallGame(1);
    // With auto-answer on, `DoModal` returns at once with OK and writes its answer to stderr.
    CAutoAnswer::Set(true);
    host.networkGame = 1;
    CMyMessageDlg box;
    box.SetReshowNetworkWindow();
    AddLine(box, 1, "Administer company.operations.");
    testing::internal::CaptureStderr();
    EXPECT_EQ(box.DoModal(), IDOK);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[auto-answer] Report: Administer company.operations. -> OK"),
              std::string::npos)
        << log;
    // `SetReshowNetworkWindow` must lead to exactly one network-window call, with the values
    // shown.
    EXPECT_EQ(host.networkWindow, (std::vector<std::array<int, 3>>{{0, 1, 0}}));
}

}  // namespace
