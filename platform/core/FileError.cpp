/*
 * Turns a system error value into a few lowercase words that read well after a colon. The common
 * file errors get fixed wording, and any other error falls back to the system's own text.
 */
#include "platform/core/FileError.h"

#include <cctype>
#include <cerrno>
#include <cstring>

std::string CFileError::Words(int error, EAccess access) {
    switch (error) {
        case ENOENT:
            return access == reading ? "no such file" : "no such folder";
        case ENOTDIR:
            return "no such folder";
        case EACCES:
        // Both refusals read the same to the person.
        case EPERM:
            return "permission denied";
        case ENOSPC:
        case EDQUOT:
            return "disk full";
        case EROFS:
            return "read-only disk";
        case EISDIR:
            return kIsFolder;
        case ENAMETOOLONG:
            return "name too long";
        case EFBIG:
            return "file too large";
        case EIO:
            return "disk error";
        case EMFILE:
        case ENFILE:
            return "too many open files";
        case ELOOP:
            return "too many links in the name";
        case EBUSY:
        case ETXTBSY:
            return "file in use";
        default: {
            // The system's own words, as the line goes on after a colon.
            std::string text = std::strerror(error);
            // Only the first letter is lowered, so a text such as "Something failed" reads
            // "something failed"; an empty text is returned unchanged.
            if (!text.empty())
                text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
            return text;
        }
    }
}
