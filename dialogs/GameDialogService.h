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
    // ---- the personnel selection and the order amounts
    // (GameDialogServiceOrders.cpp)
    SPersonAnswer SelectPerson(const SPersonDialog& dialog) override;
    SDialogAnswer ConfirmBuyMap(const SBuyMapDialog& dialog) override;
    SDialogAnswer InputDebt(int funds, int debt) override;
    SDialogAnswer InputPublicityCampaign(const std::string& areaName, int funds) override;
    SDialogAnswer InputSaleStocks(int company) override;
    SDialogAnswer InputLayoff(int company) override;
};
