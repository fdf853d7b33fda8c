/*
 * Keeps the registered host in one function-local static, nullptr until Set is called; Get and Set
 * share it, and the font helpers return nullptr when host or fonts are missing.
 */
#include "views/BlockHost.h"

#include "model/AppFonts.h"

namespace {
IBlockHost*& HostSlot() {
    static IBlockHost* host = nullptr;
    return host;
}
}  // namespace

IBlockHost* IBlockHost::Get() {
    return HostSlot();
}

void IBlockHost::Set(IBlockHost* host) {
    HostSlot() = host;
}

CAppFonts* IBlockHost::Fonts() {
    IBlockHost* host = Get();
    return host ? host->GetAppFonts() : nullptr;
}

CFont* IBlockHost::MessageFont() {
    CAppFonts* fonts = Fonts();
    return fonts ? fonts->GetMessageFont() : nullptr;
}

CFont* IBlockHost::UIFont() {
    CAppFonts* fonts = Fonts();
    return fonts ? fonts->GetUIFont() : nullptr;
}
