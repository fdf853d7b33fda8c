#pragma once
// The game program's dialogs that the rules open themselves, registered by
// the application for its run. Until a dialog has its window, its call
// answers as a game without windows does: the announcements show nothing, a
// bid is not made and every order dialog is cancelled, so that a command
// that reaches one changes nothing. Each dialog's window replaces its call
// here.

#include "model/services/DialogService.h"

class CGameDialogService : public CDetachedDialogService {
public:
    // ---- the market and the leagues (GameDialogServiceMarket.cpp)
    SDialogAnswer InputBidPrice(const SBidPriceDialog& dialog) override;
    SSaleMethodAnswer InputSaleMethod(const SSaleMethodDialog& dialog) override;
    SDialogAnswer InputInvestment(int area) override;
    SDialogAnswer ShowLeagues(const SLeagueDialog& dialog) override;
    SDialogAnswer SelectProTeam(const SProTeamDialog& dialog) override;
    SPropertyAnswer ShowProperties(const SPropertyDialog& dialog) override;
    // ---- the announcements (GameDialogServiceNotices.cpp)
    void ShowInterest(int rate, const std::vector<int>& debts, int autoCloseMs) override;
    void ShowElection(const SVoteRecord& vote) override;
};
