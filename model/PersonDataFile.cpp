/*
 * Reads and writes the person data file: a fixed header text, the head integers, a set of doubles,
 * the person records, an author name and an optional author mark, then a four-byte checksum.
 * Loading adds each value to the application's data checksum as it reads and then compares the
 * trailing stored value with that sum. Writing gets the same sum by loading its own bytes again
 * under a detached app service, so reading and writing share one summing path. Load builds into a
 * fresh object and moves it over this one only when every check has passed.
 */
#include "model/PersonDataFile.h"

#include "model/DataChecksum.h"
#include "model/MercavoError.h"
#include "model/StoredForm.h"
#include "model/services/Services.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"
#include "platform/core/ArchiveStream.h"

// ---- Loading ----

void CPersonDataFile::Load(CArchive& ar) {
    // Everything goes into a fresh object first, so that a file that fails
    // leaves this one as it was.
    CPersonDataFile loaded;
    // The checksum is a shared application service, so it is cleared before any content is summed;
    // otherwise an earlier load's sum would carry into this one.
    Services::App().DataChecksum().Reset();
    loaded.LoadContents(ar);
    // The stored value is the checksum of everything before it: compared,
    // not fed.
    int32_t stored = ar.ReadInt();
    // A mismatch throws before the move below, so this object keeps its previous contents.
    if (stored != Services::App().DataChecksum().Get()) throw eMERCAVO_ERROR_CONTENTS;
    loaded.m_storedChecksum = stored;
    *this = std::move(loaded);
}

// Returns false only when the file cannot be opened; bad contents throw from Load instead.
bool CPersonDataFile::LoadFile(const std::string& path) {
    CFileStream file;
    if (!file.Open(path, CFileStream::modeRead)) return false;
    CArchive ar(file, CArchive::load);
    Load(ar);
    return true;
}

// The order must match StoreContents, because ComputeChecksum replays written bytes through this
// same method.
void CPersonDataFile::LoadContents(CArchive& ar) {
    LoadHead(ar);
    LoadPersons(ar);
    LoadAuthor(ar);
}

void CPersonDataFile::LoadHead(CArchive& ar) {
    // The header text is summed up to its first zero byte and not compared.
    char header[kHeaderSize + 1] = {};
    // The buffer is one byte longer than the header and zeroed, so AddText finds a terminator even
    // when all kHeaderSize bytes are nonzero.
    ar.Read(header, kHeaderSize);
    Services::App().DataChecksum().AddText(header);
    for (int32_t& value : m_head) value = ReadFed(ar);
    for (double& value : m_doubles) {
        value = ar.ReadDouble();
        Services::App().DataChecksum().AddDouble(value);
    }
    int32_t persons = m_head[headPersonCount];
    int32_t governors = m_head[headGovernorCount];
    // The counts are checked here, before LoadPersons sizes its loop and its table limits by them.
    if (persons < 0 || governors < 0 || governors > persons) throw eMERCAVO_ERROR_CONTENTS;
}

void CPersonDataFile::LoadPersons(CArchive& ar) {
    // Each record fills the next place of its table; the tables are sized
    // by the head, so the records must fill them exactly.
    const int32_t governors = GetGovernorCount();
    const int32_t directors = GetDirectorCount();
    int32_t governorsRead = 0;
    int32_t directorsRead = 0;
    m_persons.clear();
    for (int32_t i = 0; i < GetPersonCount(); ++i) {
        CBasePerson person;
        person.Serialize(ar);
        person.CheckConvertible();
        // A nonzero table flag counts as a governor, as in AddPerson. Example: with 2 governors in
        // the head, a third flagged record makes governorsRead 3, which is above 2, so it throws.
        if (person.GetTableFlag() != 0 ? ++governorsRead > governors : ++directorsRead > directors)
            throw eMERCAVO_ERROR_CONTENTS;
        m_persons.push_back(std::move(person));
    }
}

void CPersonDataFile::LoadAuthor(CArchive& ar) {
    m_authorName = ar.ReadString();
    Services::App().DataChecksum().AddText(m_authorName.c_str());
    int32_t size = ReadFed(ar);
    m_authorMark.clear();
    // A size of zero or below leaves the mark empty and reads no bytes.
    if (size <= 0) return;
    CheckRemaining(ar, size, 1);
    m_authorMark.resize(static_cast<size_t>(size));
    ar.Read(m_authorMark.data(), m_authorMark.size());
    Services::App().DataChecksum().AddBlock(m_authorMark.data(), size);
}

// ---- Writing ----

std::vector<uint8_t> CPersonDataFile::Write() const {
    // The contents are stored to memory first, because the checksum is computed from the finished
    // bytes.
    CMemoryStream contents;
    CArchive ar(contents, CArchive::store);
    StoreContents(ar);
    std::vector<uint8_t> bytes = contents.Bytes();
    int32_t checksum = ComputeChecksum(bytes);
    // The checksum is appended low byte first: 0x01020304 becomes the bytes 04 03 02 01.
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(checksum) >> (8 * k)));
    return bytes;
}

bool CPersonDataFile::WriteFile(const std::string& path) const {
    std::vector<uint8_t> bytes = Write();
    return CFileStream::WriteWholeFile(path, bytes);
}

void CPersonDataFile::StoreContents(CArchive& ar) const {
    ar.Write(kHeader, kHeaderSize);
    for (int32_t value : m_head) ar.WriteInt(value);
    for (double value : m_doubles) ar.WriteDouble(value);
    for (const CBasePerson& person : m_persons) person.StoreRaw(ar);
    ar.WriteString(m_authorName);
    ar.WriteInt(static_cast<int32_t>(m_authorMark.size()));
    if (!m_authorMark.empty()) ar.Write(m_authorMark.data(), m_authorMark.size());
}

// Sums by loading the bytes back with LoadContents under a detached app service set through
// ScopedApp, so the running application's checksum is left as it was and the sum follows exactly
// the rules Load applies.
int CPersonDataFile::ComputeChecksum(const std::vector<uint8_t>& contents) {
    CDetachedAppService app;
    auto scoped = ScopedApp(&app);
    CPersonDataFile scratch;
    CMemoryStream stream(contents);
    CArchive ar(stream, CArchive::load);
    scratch.LoadContents(ar);
    return app.DataChecksum().Get();
}

// ---- Content ----

void CPersonDataFile::AddPerson(const CBasePerson& person) {
    m_persons.push_back(person);
    // The head counts rise with each record, so a written file's head matches its records when
    // LoadPersons checks them.
    ++m_head[headPersonCount];
    if (person.GetTableFlag() != 0) ++m_head[headGovernorCount];
}

// Returns the quoted name of the first table that is too short, checking directors, then
// first-year candidates (also against directorsNeeded), then governors; nullptr when all three
// suffice.
const char* CPersonDataFile::FindShortage(int directorsNeeded, int governorsNeeded) const {
    if (GetDirectorCount() < directorsNeeded) return "\"Directors\"";
    if (GetFirstYearCandidates() < directorsNeeded)
        return "\"Directors Candidates\" from first year data";
    if (GetGovernorCount() < governorsNeeded) return "\"Governors\"";
    return nullptr;
}
