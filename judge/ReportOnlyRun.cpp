/*
 * Runs the judgment without windows in one static call: load, prepare, judge each step in turn,
 * then write the report, answering 0 or 1 and a line on the error stream.
 */
#include "judge/ReportOnlyRun.h"

#include <ostream>

#include "judge/ArboDoc.h"
#include "judge/ArboDocService.h"
#include "judge/JudgeReport.h"
#include "judge/StartupError.h"
#include "model/LoadFailure.h"
#include "model/MercavoError.h"
#include "model/services/Services.h"

namespace judge {

int CReportOnlyRun::Run(const std::string& file, std::ostream& errors) {
    IAppService& app = Services::App();
    const std::string folder = app.GetProgramDirectory();
    const std::string path = file.empty() ? folder + CArboDoc::kFileName : file;
    CArboDoc doc;
    // LoadFile answers -1 on success; any other value is the error code put into the startup error
    // line.
    int error = doc.LoadFile(path);
    if (error != -1) {
        errors << GetStartupErrorLine(error, path) << "\n";
        return 1;
    }
    CArboDocService service(doc);
    auto scoped = ScopedDoc(&service);
    if (!doc.PrepareJudgment()) {
        CLoadFailure::FailAtOnce(kPreparationFailed);
        errors << GetStartupErrorLine(eMERCAVO_ERROR_MEMORY, path) << "\n";
        return 1;
    }
    // The loop ends only when RunNextStep answers false, so every step is judged before the
    // report.
    while (doc.RunNextStep()) {
    }
    const std::string failures = CJudgeReport::Write(doc, folder, app.GetUtcTime());
    if (failures.empty()) return 0;
    CJudgeReport::PrintFailures(errors, failures);
    return 1;
}

}  // namespace judge
