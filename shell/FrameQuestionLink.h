#pragma once
// The main frame's side of the questions to a remote player: on the
// player's machine a received question runs the document's own local
// dialog for the company of this machine's peer record, with the network
// window hidden and the dialogs closing by themselves; the election is
// kept between its two records.

#include <memory>

#include "network/QuestionFrame.h"

class CMainFrame;
class CQuestionReceiver;

class CFrameQuestionLink : public IQuestionFrame {
public:
    // Receivers' dialogs close by themselves after this long.
    static constexpr int kReceiverCloseMs = 3000;

    explicit CFrameQuestionLink(CMainFrame& frame);
    ~CFrameQuestionLink() override;

    SQuestionTables Tables() override;
    int OwnCompany() override;
    bool IsAwaitingGameData(int player) override;
    int AnswerQuestion(int code, int company, const std::vector<int>& fields) override;
    void ShowWaitingNotice(int code, const std::vector<int>& fields) override;
    void BeginHomeFieldSelection(int company, int league) override;
    bool StartElection(std::string_view text) override;
    bool FinishElection(std::string_view text) override;

private:
    // The receiver of the frame's present document; nullptr without one.
    CQuestionReceiver* Receiver();
    // Runs a receiver's local routine: the network window hidden meanwhile,
    // its dialogs closing by themselves.
    template <typename Routine>
    void RunHere(Routine routine);

    CMainFrame& m_frame;
    std::unique_ptr<CQuestionReceiver> m_receiver;
};
