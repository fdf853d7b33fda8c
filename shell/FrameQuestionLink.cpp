/*
 * Answers a peer's questions on this machine by handing them to a question receiver built for the
 * frame's current document. Receiver() replaces the receiver whenever the document changes and
 * drops it when there is none, so each call checks the result first. Calls that open dialogs go
 * through RunHere. It sets the dialogs' self-close time to kReceiverCloseMs and hides the network
 * window, runs the routine, then shows the window again and restores the previous close time.
 */
#include "shell/FrameQuestionLink.h"

#include "dialogs/BaseDialog.h"
#include "game/QuestionReceiver.h"
#include "shell/MainFrame.h"

CFrameQuestionLink::CFrameQuestionLink(CMainFrame& frame) : m_frame(frame) {}

CFrameQuestionLink::~CFrameQuestionLink() = default;

CQuestionReceiver* CFrameQuestionLink::Receiver() {
    CVDoc* doc = m_frame.GetDocument();
    if (!doc) {
        m_receiver.reset();
    } else if (!m_receiver || &m_receiver->GetDocument() != doc) {
        m_receiver = std::make_unique<CQuestionReceiver>(*doc);
    }
    return m_receiver.get();
}

template <typename Routine>
void CFrameQuestionLink::RunHere(Routine routine) {
    const int previous = CBaseDialog::SetReceivedCloseMs(kReceiverCloseMs);
    m_frame.ShowNetworkWindow(0, 0, 0);
    routine();
    m_frame.ShowNetworkWindow(0, 1, 0);
    CBaseDialog::SetReceivedCloseMs(previous);
}

SQuestionTables CFrameQuestionLink::Tables() {
    CQuestionReceiver* receiver = Receiver();
    return receiver ? receiver->Tables() : SQuestionTables{};
}

int CFrameQuestionLink::OwnCompany() {
    return m_frame.GetSeatCompany();
}

bool CFrameQuestionLink::IsAwaitingGameData(int player) {
    return m_frame.IsAwaitingGameData(player) != 0;
}

int CFrameQuestionLink::AnswerQuestion(int code, int company, const std::vector<int>& fields) {
    // Without a receiver the answer is -1 for the director choice and 0 for any other code.
    int answer = code == CNetQuestionRecords::kDirectorChoice ? -1 : 0;
    if (CQuestionReceiver* receiver = Receiver())
        RunHere([&] { answer = receiver->AnswerQuestion(code, company, fields); });
    return answer;
}

void CFrameQuestionLink::ShowWaitingNotice(int code, const std::vector<int>& fields) {
    if (CQuestionReceiver* receiver = Receiver())
        RunHere([&] { receiver->ShowWaitingNotice(code, fields); });
}

void CFrameQuestionLink::BeginHomeFieldSelection(int company, int league) {
    // This runs outside RunHere, so the network window stays and no close time is set.
    if (CQuestionReceiver* receiver = Receiver())
        receiver->BeginHomeFieldSelection(company, league);
}

bool CFrameQuestionLink::StartElection(std::string_view text) {
    CQuestionReceiver* receiver = Receiver();
    // False without a receiver. Unlike FinishElection, this runs outside RunHere.
    return receiver && receiver->StartElection(text);
}

bool CFrameQuestionLink::FinishElection(std::string_view text) {
    bool done = false;
    if (CQuestionReceiver* receiver = Receiver())
        RunHere([&] { done = receiver->FinishElection(text); });
    return done;
}
