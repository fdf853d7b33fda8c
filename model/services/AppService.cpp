/*
 * Gives windowless programs the platform's program folder, the clock in whole seconds, and an
 * error-stream notice when map pictures fail.
 */
#include "model/services/AppService.h"

#include <cstdio>
#include <ctime>

#include "platform/core/ProgramFolder.h"

std::string CDetachedAppService::GetProgramDirectory() {
    return CProgramFolder::Get();
}

int64_t CDetachedAppService::GetUtcTime() {
    return static_cast<int64_t>(std::time(nullptr));
}

void CDetachedAppService::ReportMapPicturesFailed() {
    std::fprintf(stderr, "The map's pictures could not be made: no memory for a picture strip\n");
}
