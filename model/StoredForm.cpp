/*
 * Reads and checks values of the stored form, noting each refusal with CLoadFailure before
 * throwing. Range and index errors throw an eMERCAVO_ERROR value. A count past the remaining data
 * throws either that value or an end-of-file CArchiveException.
 */
#include "model/StoredForm.h"

#include <algorithm>
#include <climits>
#include <string>

#include "model/DataChecksum.h"
#include "model/LoadFailure.h"
#include "model/services/Services.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"
#include "platform/core/ArchiveStream.h"

int ReadChecked(CArchive& ar, int lo, int hi, eMERCAVO_ERROR error) {
    int value = ar.ReadInt();
    if (value < lo || value > hi) {
        CLoadFailure::Note("value " + std::to_string(value) + " outside " + std::to_string(lo) +
                           ".." + std::to_string(hi));
        throw error;
    }
    return value;
}

int ReadAtLeast(CArchive& ar, int lo) {
    return ReadChecked(ar, lo, INT_MAX);
}

void CheckIndex(int value, int lo, int end) {
    if (value < lo || value >= end) {
        CLoadFailure::Note("index " + std::to_string(value) + " outside " + std::to_string(lo) +
                           ".." + std::to_string(int64_t{end} - 1));
        throw eMERCAVO_ERROR_CONTENTS;
    }
}

bool FitsRemaining(CArchive& ar, int64_t count, uint64_t bytesEach) {
    // The count is compared with remaining / bytesEach instead of being multiplied, so a huge
    // count cannot overflow. With 100 bytes left and 12 per entry, at most 8 entries fit.
    return count >= 0 && static_cast<uint64_t>(count) <= ar.Stream().Remaining() / bytesEach;
}

// Refuses the count as bad contents and marks the file as cut short, unlike CheckRemaining, which
// reports a plain end of data.
void CheckFits(CArchive& ar, int64_t count, uint64_t bytesEach) {
    if (!FitsRemaining(ar, count, bytesEach)) {
        CLoadFailure::Note("count " + std::to_string(count) +
                           " more than the rest of the file holds");
        CLoadFailure::NoteCutShort();
        throw eMERCAVO_ERROR_CONTENTS;
    }
}

void CheckRemaining(CArchive& ar, int64_t count, uint64_t bytesEach) {
    if (!FitsRemaining(ar, count, bytesEach))
        throw CArchiveException(CArchiveException::endOfFile, "unexpected end of data");
}

int ReadCount(CArchive& ar, uint64_t entryBytes) {
    int count = ReadAtLeast(ar, 0);
    CheckRemaining(ar, count, entryBytes);
    return count;
}

int32_t ReadFed(CArchive& ar) {
    int32_t value = ar.ReadInt();
    Services::App().DataChecksum().Add(value);
    return value;
}

int CheckFed(int value, int lo, int hi) {
    Services::App().DataChecksum().Add(value);
    return CheckRange(value, lo, hi);
}

void ReadFileHeader(CArchive& ar, char* header, size_t size, std::string_view text) {
    // A file shorter than the header is compared as far as it goes.
    const size_t held = static_cast<size_t>(std::min<uint64_t>(ar.Stream().Remaining(), size));
    ar.Read(header, held);
    if (held < text.size() || std::string_view(header, text.size()) != text)
        CLoadFailure::NoteNotOurs();
    // The rest of the header is read only after the check, so a short file is noted before this
    // read fails at the end of data.
    ar.Read(header + held, size - held);
}
