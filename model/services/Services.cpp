/*
 * Holds one pointer per neighbour service and hands out the registered object or a fallback. App,
 * Frame, Report, Dialogs and Questions fall back to a function-local static detached object; Doc
 * and Net throw std::logic_error when nothing is registered. Each role accessor returns the same
 * document, converted to that role's interface. The Set functions only store the pointer, so the
 * object must outlive its registration.
 */
#include "model/services/Services.h"

#include <stdexcept>

namespace {
IAppService* g_app = nullptr;
IFrameService* g_frame = nullptr;
IDocService* g_doc = nullptr;
INetService* g_net = nullptr;
IReportService* g_report = nullptr;
IDialogService* g_dialogs = nullptr;
IQuestionService* g_questions = nullptr;
}  // namespace

namespace Services {

IAppService& App() {
    // Built on the first call and kept until program end, so the returned reference stays valid.
    static CDetachedAppService detached;
    return g_app ? *g_app : detached;
}

IFrameService& Frame() {
    static CDetachedFrameService detached;
    return g_frame ? *g_frame : detached;
}

IDocService& Doc() {
    if (!g_doc) throw std::logic_error("no game document is registered");
    return *g_doc;
}

bool HasDoc() {
    return g_doc != nullptr;
}

// Throws through Doc() when no document is registered, as do the role accessors below.
IGameStateService& Game() {
    return Doc();
}
IMapService& Map() {
    return Doc();
}
ICompanyService& Companies() {
    return Doc();
}
IComputerPlayerService& ComputerPlayer() {
    return Doc();
}
IPlayerReportService& PlayerReports() {
    return Doc();
}
INetPlayService& NetPlay() {
    return Doc();
}
IOrderService& Orders() {
    return Doc();
}

INetService& Net() {
    if (!g_net) throw std::logic_error("no network layer is registered");
    return *g_net;
}

bool HasNet() {
    return g_net != nullptr;
}

IReportService& Report() {
    static CDetachedReportService detached;
    return g_report ? *g_report : detached;
}

IDialogService& Dialogs() {
    static CDetachedDialogService detached;
    return g_dialogs ? *g_dialogs : detached;
}

IQuestionService& Questions() {
    static CDetachedQuestionService detached;
    return g_questions ? *g_questions : detached;
}

void SetApp(IAppService* app) {
    g_app = app;
}
void SetFrame(IFrameService* frame) {
    g_frame = frame;
}
void SetDoc(IDocService* doc) {
    g_doc = doc;
}
void SetNet(INetService* net) {
    g_net = net;
}
void SetReport(IReportService* report) {
    g_report = report;
}
void SetDialogs(IDialogService* dialogs) {
    g_dialogs = dialogs;
}

void SetQuestions(IQuestionService* questions) {
    g_questions = questions;
}

// Return null rather than the detached default, so CScopedService can restore the unregistered
// state exactly.
IAppService* RegisteredApp() {
    return g_app;
}
IFrameService* RegisteredFrame() {
    return g_frame;
}
IDocService* RegisteredDoc() {
    return g_doc;
}
INetService* RegisteredNet() {
    return g_net;
}
IReportService* RegisteredReport() {
    return g_report;
}
IDialogService* RegisteredDialogs() {
    return g_dialogs;
}
IQuestionService* RegisteredQuestions() {
    return g_questions;
}

}  // namespace Services
