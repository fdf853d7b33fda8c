/*
 * Turns a refused file's error value into the texts shown for it: the plain reason, the box that
 * CLoadFailure builds around the path, and the error-stream line that adds the load's own
 * explanation of that box.
 */
#include "judge/StartupError.h"

#include "model/LoadFailure.h"
#include "model/MercavoError.h"

namespace judge {

std::string GetStartupErrorText(int error) {
    switch (error) {
        case eMERCAVO_ERROR_MEMORY:
            return "Insufficient memory.";
        case eMERCAVO_ERROR_VERSION:
            return "The file (QORDIN.MQD) is not available.";
        case eMERCAVO_ERROR_CONTENTS:
            return "The file(QORDIN.MQD) contents are incorrect.";
        default:
            return "Error";
    }
}

std::string GetStartupBoxText(int error, const std::string& path) {
    // Values for which HasOwnErrorText is false pass an empty text instead of the generic "Error".
    return CLoadFailure::BoxText(path, HasOwnErrorText(error) ? GetStartupErrorText(error) : "");
}

std::string GetStartupErrorLine(int error, const std::string& path) {
    return "qordin: the judgment data file " + path + " cannot be judged " +
           CLoadFailure::Explain(GetStartupBoxText(error, path));
}

}  // namespace judge
