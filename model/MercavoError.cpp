/*
 * Passes the path and, for error values 1 to 3, their text to CLoadFailure::BoxText.
 */
#include "model/MercavoError.h"

#include "model/LoadFailure.h"

std::string GetLoadErrorText(int error, const std::string& path) {
    return CLoadFailure::BoxText(path, HasOwnErrorText(error) ? GetMercavoErrorText(error) : "");
}
