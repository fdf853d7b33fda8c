/*
 * Reads, writes and derives the tables of a map document: its head, company names, leagues, land
 * and structure type tables, texts, raw blocks and areas. Load resets a shared checksum service,
 * reads everything in one fixed order while the reads feed it, and compares the trailing stored
 * value only in map file mode. It then builds the extent tables and crossing pair lists, and
 * FinishLoad derives the type lists by code, the view angles and each area's stadium lists. Type
 * pictures are grouped into strips while the tables load, and each strip's bitmap is only filled
 * when it is first asked for.
 */
#include "model/MapDoc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "model/AreaLimits.h"
#include "model/BaseMapData.h"
#include "model/DataChecksum.h"
#include "model/MapFileWriter.h"
#include "model/MercavoError.h"
#include "model/PictureStripBitmap.h"
#include "model/Saturate.h"
#include "model/StoredForm.h"
#include "model/StructureCodes.h"
#include "model/services/Services.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"
#include "platform/gfx/DC.h"

namespace {
// The picture slot that each view direction draws.
constexpr int kDirectionSlot[CMapDoc::kDirections] = {1, 3, 2, 0};
// A company name takes at least its one-byte length and its user.
constexpr uint64_t kMinNameBytes = 5;

// The checksum belongs to the application and is shared by every load; Load resets it before any
// read feeds it.
CDataChecksum& Checksum() {
    return Services::App().DataChecksum();
}

// Keeps the largest value seen for the entry, with the 64-bit value saturated to the int range
// first.
void Raise(int32_t& entry, int64_t value) {
    entry = std::max(entry, ClampToInt(value));
}

// The size is written even for an empty block, so LoadRawBlock reads back a size of 0 and an empty
// block.
void StoreBlock(CArchive& ar, const CMemBlock& block) {
    ar.WriteInt(static_cast<int32_t>(block.Size()));
    if (!block.IsEmpty()) ar.Write(block.Lock(), block.Size());
}

// Indexes of the types of a code, in ascending order of value (ties in
// table order).
std::vector<int> TypesByValue(const std::vector<CClonePtr<CBD>>& table, int code) {
    std::vector<int> list;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i]->GetTypeCode() == code) list.push_back(static_cast<int>(i));
    // A stable sort keeps equal values in table order: types 2 and 5 both worth 40 stay as 2, 5.
    std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
        return table[static_cast<size_t>(a)]->GetLandValue() <
               table[static_cast<size_t>(b)]->GetLandValue();
    });
    return list;
}

// Table order, unsorted; FinishLoad takes back() as the last type of a code.
std::vector<int> TypesOfCode(const std::vector<CClonePtr<CBD>>& table, int code) {
    std::vector<int> list;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i]->GetTypeCode() == code) list.push_back(static_cast<int>(i));
    return list;
}

void ValueRange(const std::vector<CClonePtr<CBD>>& table, const std::vector<int>& list,
                int32_t& min, int32_t& max) {
    // Relies on a list sorted by TypesByValue, so front is the lowest value and back the highest;
    // an empty list gives -1 for both.
    min = list.empty() ? -1 : table[static_cast<size_t>(list.front())]->GetLandValue();
    max = list.empty() ? -1 : table[static_cast<size_t>(list.back())]->GetLandValue();
}
}  // namespace

CMapDoc::CMapDoc() = default;
CMapDoc::~CMapDoc() = default;

CMapDoc::CMapDoc(const CMapDoc& other) : CMapDoc() {
    *this = other;
}

// Copies nothing from the other link: it points every area its owner holds at the owner, so copied
// areas refer to this document rather than the source.
CMapDoc::CAreaLink& CMapDoc::CAreaLink::operator=(const CAreaLink&) {
    for (auto& area : m_owner.m_areas) area->SetMap(&m_owner);
    return *this;
}

// ---- Stored form ----

void CMapDoc::Serialize(CArchive& ar) {
    // Stores the area's saved form, then the checksum kept from the last load rather than a
    // freshly computed one.
    if (ar.IsStoring()) {
        StoreContents(ar, false);
        ar.WriteInt(m_storedChecksum);
        return;
    }
    Load(ar);
}

void CMapDoc::StoreContents(CArchive& ar, bool rawAreas) {
    // The order of writes is the order LoadContents reads back: magic, head values, area count,
    // grid, metrics, map values, names with users, leagues, the two type tables, texts, blocks 1
    // and 2, the two values, areas, area text, block 3.
    ar.Write(kMagic, kMagicSize);
    for (int32_t v : m_header) ar.WriteInt(v);
    ar.WriteInt(GetAreaCount());
    ar.WriteInt(m_gridWidth);
    ar.WriteInt(m_gridHeight);
    for (int32_t v : m_cellMetrics) ar.WriteInt(v);
    for (int32_t v : m_mapValues) ar.WriteInt(v);
    ar.WriteInt(GetCompanyNameCount());
    for (size_t i = 0; i < m_companyNames.size(); ++i) {
        ar.WriteString(m_companyNames[i]);
        ar.WriteInt(m_companyNameUsers[i]);
    }
    for (CLeague& league : m_leagues) league.Serialize(ar);
    for (auto* table : {&m_landTypes, &m_structureTypes}) {
        ar.WriteInt(static_cast<int32_t>(table->size()));
        for (auto& type : *table) type->Serialize(ar);
    }
    ar.Write(m_mapTitle.data(), m_mapTitle.size());
    ar.Write(m_mapText.data(), m_mapText.size());
    StoreBlock(ar, m_rawBlock1);
    StoreBlock(ar, m_rawBlock2);
    ar.WriteInt(m_mapValue1);
    ar.WriteInt(m_mapValue2);
    for (auto& area : m_areas) {
        // rawAreas writes each area as a map data file record, the form LoadAreas reads in map
        // file mode.
        if (rawAreas)
            CMapFileWriter::WriteRawArea(ar, *area);
        else
            area->Serialize(ar);
    }
    ar.Write(m_areaText.data(), m_areaText.size());
    StoreBlock(ar, m_rawBlock3);
}

void CMapDoc::Load(CArchive& ar) {
    // Reset first: the reads in LoadContents feed the checksum, so a value left from an earlier
    // load would spoil the comparison.
    Checksum().Reset();
    LoadContents(ar);
    // The stored value is the checksum of everything before it: it is
    // compared, not fed.
    int32_t stored = ar.ReadInt();
    // Only a map data file is checked; a saved game's stored value is kept as it is and written
    // back by Serialize.
    if (m_mapFileMode && stored != Checksum().Get()) throw eMERCAVO_ERROR_CONTENTS;
    m_storedChecksum = stored;
    // The extent tables need both type tables complete; a bad footprint throws here, and
    // FinishLoad's false becomes the same contents error.
    BuildExtentTables();
    BuildPairLists();
    if (!FinishLoad()) throw eMERCAVO_ERROR_CONTENTS;
}

void CMapDoc::LoadContents(CArchive& ar) {
    // The old areas and derived tables go before anything is read, so a load that throws partway
    // keeps none of them.
    m_areas.clear();
    ClearDerived();
    // One extra zero byte makes the magic a terminated string for AddText.
    char magic[kMagicSize + 1] = {};
    ar.Read(magic, kMagicSize);
    Checksum().AddText(magic);
    LoadHead(ar);
    LoadCompanyNames(ar);
    LoadLeagues(ar);
    m_landTypes.clear();
    m_structureTypes.clear();
    // group runs across both tables, so the structure table's strips are numbered after the land
    // table's.
    int group = 0;
    LoadTypeTable(ar, m_landTypes, true, group);
    LoadTypeTable(ar, m_structureTypes, false, group);
    LoadText(ar, m_mapTitle);
    LoadText(ar, m_mapText);
    LoadRawBlock(ar, m_rawBlock1, false);
    LoadRawBlock(ar, m_rawBlock2, false);
    m_mapValue1 = ReadFed(ar);
    m_mapValue2 = ReadFed(ar);
    LoadAreas(ar);
    LoadText(ar, m_areaText);
    LoadRawBlock(ar, m_rawBlock3, true);
}

void CMapDoc::LoadHead(CArchive& ar) {
    for (int32_t& v : m_header) v = ReadFed(ar);
    m_headAreaCount = ReadFed(ar);
    m_gridWidth = ReadFed(ar);
    m_gridHeight = ReadFed(ar);
    for (int32_t& v : m_cellMetrics) v = ReadFed(ar);
    // Checked as soon as the counts, grid and metrics are in, before the leagues and areas that
    // are sized by them.
    CheckHead();
    for (int32_t& v : m_mapValues) v = ReadFed(ar);
}

void CMapDoc::CheckHead() const {
    // A new game needs an area; a saved map may have none.
    CheckRange(m_headAreaCount, m_mapFileMode ? 1 : 0, kMaxAreas);
    CheckRange(m_gridWidth, 0, CMapData::kMaxSide);
    CheckRange(m_gridHeight, 0, CMapData::kMaxSide);
    // An area needs cells: with one area and width 0 the load throws.
    if (m_headAreaCount > 0 && (m_gridWidth == 0 || m_gridHeight == 0))
        throw eMERCAVO_ERROR_CONTENTS;
    // The view's hit test divides by these steps and by the two slopes
    // built from them (and the view angles are taken from them).
    if (!IsProjectionUsable()) throw eMERCAVO_ERROR_CONTENTS;
    // No step, rise or offset reaches beyond a picture's side, and the view
    // draws and hit-tests every level up to the highest.
    for (int m = metricColumnStepX; m <= metricFaceOffset; ++m)
        CheckRange(m_cellMetrics[static_cast<size_t>(m)], -CBM::kMaxSide, CBM::kMaxSide);
    // Levels run from 0 to kMaxHeightLevel.
    CheckRange(m_cellMetrics[metricMaxLevel], 0, kMaxHeightLevel);
    CheckRange(GetMaxCompanyCount(), 1, kMaxCompanyLimit);
    // The initial company count must lie between 1 and the maximum checked just above.
    CheckRange(GetInitialCompanyCount(), 1, GetMaxCompanyCount());
    CheckRange(GetDirectorsNeeded(), 0, std::numeric_limits<int>::max());
    CheckRange(GetGovernorsNeeded(), 0, std::numeric_limits<int>::max());
}

void CMapDoc::LoadCompanyNames(CArchive& ar) {
    // The count is checked against the archive's remaining bytes at kMinNameBytes each before any
    // name is read, so a huge count fails at once.
    int32_t count = CheckRange(ReadFed(ar), 0, std::numeric_limits<int32_t>::max());
    CheckRemaining(ar, count, kMinNameBytes);
    m_companyNames.clear();
    m_companyNameUsers.clear();
    for (int i = 0; i < count; ++i) {
        std::string name = ar.ReadString(kMaxCompanyNameLength);
        Checksum().AddString(name);
        // A user of 0 means no company; GetCompanyNameUser answers stored minus one, so 3 is
        // company 2 and 0 is -1.
        int32_t user = CheckRange(ReadFed(ar), 0, GetMaxCompanyCount());
        m_companyNames.push_back(std::move(name));
        m_companyNameUsers.push_back(user);
    }
}

void CMapDoc::LoadLeagues(CArchive& ar) {
    // Home fields are bounded by the head's area count and grid, which LoadHead has already read
    // and checked.
    CHomeFieldBounds bounds{m_headAreaCount, m_gridWidth, m_gridHeight};
    for (CLeague& league : m_leagues) {
        league.SetHomeFieldBounds(bounds);
        league.Serialize(ar);
    }
}

void CMapDoc::LoadTypeTable(CArchive& ar, CTypeTable& table, bool land, int& group) {
    int32_t count = CheckRange(ReadFed(ar), 0, kMaxTypes);
    for (int i = 0; i < count; ++i) {
        auto type = std::make_unique<CBD>();
        type->Serialize(ar);
        // The tag is the type's index in its own table.
        type->SetTag(i);
        table.push_back(std::move(type));
        // A strip closes every kTypesPerStrip types and at the last type: with K per strip and
        // 2K+3 types, strips cover 0..K-1, K..2K-1 and 2K..2K+2, first being i - i % K.
        if ((i + 1) % kTypesPerStrip == 0 || i == count - 1) {
            LayOutImageStrip(group++, table, land, i - i % kTypesPerStrip, i);
        }
    }
}

void CMapDoc::LoadText(CArchive& ar, CText& text) {
    // The whole fixed-size array is read; only the checksum stops at a terminator.
    ar.Read(text.data(), text.size());
    // A text that fills its 64 bytes has no terminator: it ends there.
    Checksum().AddString(TextOf(text));
}

void CMapDoc::LoadRawBlock(CArchive& ar, CMemBlock& block, bool dropAreas) {
    // The size only frames the block: the checksum takes a sample of its
    // bytes, not its size.
    int32_t size = ar.ReadInt();
    CMemBlock fresh;
    if (size > 0) {
        // A size of 0 or below leaves an empty block; the remaining bytes are checked before
        // anything is allocated.
        CheckRemaining(ar, size, 1);
        if (!fresh.Alloc(static_cast<size_t>(size))) {
            // On a failed allocation the partly loaded type tables, the areas when the block comes
            // after them, and the derived tables are emptied before bad_alloc leaves.
            m_landTypes.clear();
            m_structureTypes.clear();
            if (dropAreas) m_areas.clear();
            ClearDerived();
            throw std::bad_alloc();
        }
        ar.Read(fresh.Lock(), fresh.Size());
        Checksum().AddBlock(fresh.Lock(), size);
    }
    // The old block is only replaced once the new one has been read whole.
    block = std::move(fresh);
}

void CMapDoc::LoadAreas(CArchive& ar) {
    // Taken once: both type tables are read before the areas, so the type counts in the limits are
    // final.
    const CAreaLimits limits = GetAreaLimits();
    for (int i = 0; i < m_headAreaCount; ++i) {
        auto area = std::make_unique<CMapData>();
        // Set before reading so the area's type lookups use this map's tables.
        area->SetMap(this);
        if (m_mapFileMode) {
            CBaseMapData record;
            // The record is given the head's grid so its layers are read at that size.
            record.SetExpectedGrid(m_gridWidth, m_gridHeight);
            record.Serialize(ar);
            area->AssignFromBaseRecord(record);
        } else {
            area->Serialize(ar);
        }
        // Every later cell operation trusts the layers: check them now.
        area->Validate(limits);
        m_areas.push_back(std::move(area));
    }
}

int CMapDoc::SetMapFileMode(int flag) {
    // Any nonzero flag counts as 1; the answer is 1 only when the mode changed.
    int value = flag ? 1 : 0;
    if (value == m_mapFileMode) return 0;
    m_mapFileMode = value;
    return 1;
}

// ---- Derived tables ----

void CMapDoc::ClearDerived() {
    m_pictureStrips.clear();
    m_plainLandTypes.clear();
    m_code55Types.clear();
    m_code30Types.clear();
    m_code35Types.clear();
    m_code40Types.clear();
    m_code70Types.clear();
    m_pairTypes26.clear();
    m_pairTypes25.clear();
    m_code45Type = -1;
    m_code17LandType = -1;
    m_code55ValueMin = m_code55ValueMax = -1;
    m_code30ValueMin = m_code30ValueMax = -1;
    m_directionComplete.fill(0);
    m_extentTables = {};
}

void CMapDoc::LayOutImageStrip(int group, CTypeTable& table, bool land, int first, int last) {
    // Two passes: the first measures the strip, counting twice each direction's extent width so
    // both picture sets have room, and the second hands out offsets.
    int64_t width = 0;
    int height = 0;
    for (int t = first; t <= last; ++t) {
        CBD& type = *table[static_cast<size_t>(t)];
        // The strip number and offsets are reset first, so a type without pictures keeps -1 and
        // FillImageStrip skips it.
        type.SetStripNumber(-1);
        for (int d = 0; d < kDirections; ++d) {
            for (int set = 0; set < 2; ++set) type.SetPictureOffset(set, d, -1);
            if (!type.GetFirstPicture(d).HasImage() && !type.GetSecondPicture(d).HasImage())
                continue;
            const CBD::SViewPoint& extent = type.GetViewExtent(d);
            // No bitmap can be made for a picture of a size beyond any
            // picture's.
            if (extent.x < 0 || extent.y < 0 || extent.x > CBM::kMaxSide ||
                extent.y > CBM::kMaxSide)
                throw eMERCAVO_ERROR_FAILED;
            // A type with pictures in two directions 30 and 20 wide adds 100 to the width.
            width += 2 * extent.x;
            height = std::max(height, extent.y);
        }
    }
    // A group without any picture gets no strip, and its types keep strip number -1.
    if (width == 0) return;
    // A strip of a size no bitmap can have ends the load, as it would when
    // it is drawn.
    if (!CBitmap::IsPossibleSize(width, height)) throw eMERCAVO_ERROR_FAILED;
    int x = 0;
    for (int t = first; t <= last; ++t) {
        CBD& type = *table[static_cast<size_t>(t)];
        type.SetStripNumber(group);
        for (int d = 0; d < kDirections; ++d) {
            CBM* pictures[2] = {&type.GetFirstPicture(d), &type.GetSecondPicture(d)};
            for (int set = 0; set < 2; ++set) {
                if (!pictures[set]->HasImage()) continue;
                type.SetPictureOffset(set, d, x);
                // x advances only for pictures that exist, so the offsets always stay within the
                // width measured above.
                x += type.GetViewExtent(d).x;
                // The image stays for sending, storing and filling the
                // strip; the view draws from the strip, never from the
                // picture's own palette and bitmap.
                pictures[set]->ReleaseGdiObjects();
            }
        }
    }
    // Only the strip's size is recorded here; its bitmap is created and filled on the first
    // GetPictureStrip.
    m_pictureStrips.push_back(std::make_shared<CPictureStripBitmap>(
        group, land, first, last, static_cast<int>(width), height));
}

void CMapDoc::FillImageStrip(CPictureStripBitmap& strip) const {
    // Marked filled first, so a failed fill is not tried again: GetPictureStrip then answers null
    // because the bitmap was never created.
    strip.SetFilled();
    const CTypeTable& table = strip.IsLandTable() ? m_landTypes : m_structureTypes;
    // Types are only added after a load; a table that lost the strip's
    // types has no pictures to give it.
    if (strip.GetLastType() >= static_cast<int>(table.size())) return;
    CDC memory;
    if (!strip.Create() || !memory.CreateCompatibleDC(nullptr)) {
        // The map cannot be shown without its pictures: the program says
        // so, as the load said so when it built every strip at once.
        Services::App().ReportMapPicturesFailed();
        return;
    }
    CBitmap* previous = memory.SelectObject(&strip.GetBitmap());
    for (int t = strip.GetFirstType(); t <= strip.GetLastType(); ++t) {
        CBD& type = *table[static_cast<size_t>(t)];
        // Skips types whose pictures were laid out into another strip.
        if (type.GetStripNumber() != strip.GetNumber()) continue;
        for (int d = 0; d < kDirections; ++d) {
            const CBM* pictures[2] = {&type.GetFirstPicture(d), &type.GetSecondPicture(d)};
            const CBD::SViewPoint& extent = type.GetViewExtent(d);
            for (int set = 0; set < 2; ++set) {
                const int x = type.GetPictureOffset(set, d);
                if (x < 0 || !pictures[set]->HasImage()) continue;
                // The memory DC clips what lies beyond the strip.
                pictures[set]->Draw(memory, x, 0, extent.x, extent.y);
            }
        }
    }
    // The previous bitmap is selected back before the memory DC goes.
    memory.SelectObject(previous);
}

bool CMapDoc::IsProjectionUsable() const {
    const double dxCol = m_cellMetrics[metricColumnStepX];
    const double dyCol = m_cellMetrics[metricColumnStepY];
    const double dxRow = m_cellMetrics[metricRowStepX];
    const double dyRow = m_cellMetrics[metricRowStepY];
    // With column step (32, 16) and row step (32, 16), a = 16 + 32 × 16 / 32 = 32 and b = 32,
    // which is usable; a row step of (32, -16) gives a = 0, which is not.
    if (dxCol <= 0 || dxRow <= 0 || dyRow == 0) return false;
    // The slopes of the column and row lines, as the hit test forms them.
    const double a = dyCol + dxCol * dyRow / dxRow;
    const double b = dyRow + dxRow * dyCol / dxCol;
    return a != 0.0 && b != 0.0;
}

void CMapDoc::BuildExtentTables() {
    // Zeroed and then raised, so each entry ends as the largest value over every type whose turned
    // footprint matches.
    m_extentTables = {};
    for (auto* table : {&m_landTypes, &m_structureTypes}) {
        for (const auto& type : *table) {
            int w = 0, h = 0;
            type->GetSize(w, h);
            // The tables hold footprints of 1 to 3 cells each way.
            if (w < 1 || w > CBD::kMaxSize || h < 1 || h > CBD::kMaxSize)
                throw eMERCAVO_ERROR_CONTENTS;
            for (int d = 0; d < kDirections; ++d) {
                // Table [slot] holds what the view draws for the direction
                // of that slot: the picture the slot's number names, with
                // the footprint turned as that direction turns it.
                const int slot = kDirectionSlot[d];
                const int number = type->GetViewValueA(slot);
                // Only picture numbers 1 to kDirections name a picture; any other number leaves
                // the direction out.
                if (number < 1 || number > kDirections) continue;
                const CBD::SViewPoint& offset = type->GetViewOffset(number - 1);
                const CBD::SViewPoint& extent = type->GetViewExtent(number - 1);
                // Odd directions swap the sides, so a 3×1 type counts as 1×3 for directions 1 and
                // 3.
                const int tw = (d & 1) ? h : w, th = (d & 1) ? w : h;
                auto entry = [&](eExtent kind) -> int32_t& {
                    return m_extentTables[kind][slot][th - 1][tw - 1];
                };
                Raise(entry(extentLeft), offset.x);
                Raise(entry(extentAbove), offset.y);
                // Worked in 64 bits so extent minus offset cannot overflow before Raise clamps it.
                Raise(entry(extentRight), int64_t{extent.x} - offset.x);
                Raise(entry(extentBelow), int64_t{extent.y} - offset.y);
            }
        }
    }
}

void CMapDoc::BuildPairLists() {
    m_pairTypes26.clear();
    m_pairTypes25.clear();
    // A type counts only when the next type is a crossing partner: road crossing 10 followed by
    // partner 11 puts 10 in m_pairTypes26. The last type cannot start a pair.
    for (size_t i = 0; i + 1 < m_structureTypes.size(); ++i) {
        int code = m_structureTypes[i]->GetTypeCode();
        if (m_structureTypes[i + 1]->GetTypeCode() != StructureCode::kCrossingPartner) continue;
        if (code == StructureCode::kCrossingRoad) m_pairTypes26.push_back(static_cast<int>(i));
        if (code == StructureCode::kCrossingRail) m_pairTypes25.push_back(static_cast<int>(i));
    }
}

bool CMapDoc::FinishLoad() {
    try {
        m_plainLandTypes = TypesByValue(m_landTypes, 0);
        // A map without any land type of code 0 cannot be loaded.
        if (m_plainLandTypes.empty()) return false;
        int64_t sum = 0;
        for (int i : m_plainLandTypes) sum += m_landTypes[static_cast<size_t>(i)]->GetLandValue();
        // An integer average: values 10, 20 and 35 give 65 / 3 = 21.
        m_averagePlainLandValue =
            static_cast<int32_t>(sum / static_cast<int64_t>(m_plainLandTypes.size()));
        m_code55Types = TypesByValue(m_structureTypes, StructureCode::kHouse);
        m_code30Types = TypesByValue(m_structureTypes, StructureCode::kKiosk);
        ValueRange(m_structureTypes, m_code55Types, m_code55ValueMin, m_code55ValueMax);
        ValueRange(m_structureTypes, m_code30Types, m_code30ValueMin, m_code30ValueMax);
        m_monthFigures.fill(0);
        std::vector<int> foundations = TypesOfCode(m_landTypes, StructureCode::kFoundation);
        m_code17LandType = foundations.empty() ? -1 : foundations.back();
        m_code35Types = TypesOfCode(m_structureTypes, StructureCode::kRubble);
        m_code40Types = TypesOfCode(m_structureTypes, StructureCode::kFire);
        m_code70Types = TypesOfCode(m_structureTypes, StructureCode::kProject);
        std::vector<int> code45 = TypesOfCode(m_structureTypes, StructureCode::kMast);
        m_code45Type = code45.empty() ? -1 : code45.back();
        // Rubble, fire and project types and a mast type must all exist, or the load fails.
        if (m_code35Types.empty() || m_code40Types.empty() || m_code70Types.empty() ||
            m_code45Type == -1)
            return false;
        // IsProjectionUsable has already ensured both divisors are nonzero.
        m_viewAngle1 = std::atan(static_cast<double>(m_cellMetrics[metricRowStepX]) /
                                 m_cellMetrics[metricRowStepY]);
        m_viewAngle2 = std::atan(static_cast<double>(m_cellMetrics[metricColumnStepY]) /
                                 m_cellMetrics[metricColumnStepX]);
        m_maxFigure20 = 0;
        for (const auto& area : m_areas)
            m_maxFigure20 = std::max(m_maxFigure20, area->GetFigure20());
        const CAreaLimits limits = GetAreaLimits();
        // Rebuilt from the cells, with type codes looked up through this document's table.
        for (auto& area : m_areas) area->RebuildStadiumLists(limits.structureTypeCode);
        for (int d = 0; d < kDirections; ++d) {
            int slot = kDirectionSlot[d];
            // A direction is complete only when every land and structure type has a first-set
            // picture offset at that direction's slot.
            m_directionComplete[d] = 1;
            for (auto* table : {&m_landTypes, &m_structureTypes})
                for (const auto& type : *table)
                    if (type->GetPictureOffset(0, slot) == -1) m_directionComplete[d] = 0;
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// ---- Queries and setters ----

void CMapDoc::SetMapValues12(int value1, int value2) {
    m_mapValue1 = value1;
    m_mapValue2 = value2;
}

void CMapDoc::SetGridSize(int width, int height) {
    // The grid changes, so every area is dropped.
    m_areas.clear();
    m_gridWidth = width;
    m_gridHeight = height;
}

bool CMapDoc::AddArea(const CMapData& area) {
    // Capped at kMaxAreas; the stored copy is pointed at this map.
    if (GetAreaCount() >= kMaxAreas) return false;
    m_areas.push_back(std::make_unique<CMapData>(area));
    m_areas.back()->SetMap(this);
    return true;
}

CAreaLimits CMapDoc::GetAreaLimits() const {
    CAreaLimits limits;
    limits.gridWidth = m_gridWidth;
    limits.gridHeight = m_gridHeight;
    limits.landTypeCount = GetLandTypeCount();
    limits.structureTypeCount = GetStructureTypeCount();
    limits.maxCompanies = GetMaxCompanyCount();
    limits.maxLevel = m_cellMetrics[metricMaxLevel];
    // The function captures this document, so it only holds while the document lives; a type
    // without an entry gives code 0.
    limits.structureTypeCode = [this](int type) {
        const CBD* entry = GetStructureType(type);
        return entry ? entry->GetTypeCode() : 0;
    };
    return limits;
}

CBD* CMapDoc::GetLandTypeEntry(int i) {
    return const_cast<CBD*>(static_cast<const CMapDoc*>(this)->GetLandTypeEntry(i));
}

CBD* CMapDoc::GetStructureType(int i) {
    return const_cast<CBD*>(static_cast<const CMapDoc*>(this)->GetStructureType(i));
}

bool CMapDoc::AddLandType(const CBD& type) {
    if (GetLandTypeCount() >= kMaxTypes) return false;
    // Assignment, not copy construction: a copy-constructed type drops its
    // effects and its name.
    auto entry = std::make_unique<CBD>();
    *entry = type;
    // The tag is the new index, as the loader gives it.
    entry->SetTag(GetLandTypeCount());
    m_landTypes.push_back(std::move(entry));
    return true;
}

bool CMapDoc::AddStructureType(const CBD& type) {
    if (GetStructureTypeCount() >= kMaxTypes) return false;
    auto entry = std::make_unique<CBD>();
    *entry = type;
    entry->SetTag(GetStructureTypeCount());
    m_structureTypes.push_back(std::move(entry));
    return true;
}

const std::string& CMapDoc::GetCompanyNameEntry(int i) const {
    return m_companyNames.at(static_cast<size_t>(i));
}

int CMapDoc::GetCompanyNameUser(int i) const {
    // Stored users are company plus one, so 0 (no user) comes back as -1.
    return m_companyNameUsers.at(static_cast<size_t>(i)) - 1;
}

void CMapDoc::SetCompanyNameUser(int i, int company) {
    m_companyNameUsers.at(static_cast<size_t>(i)) = company + 1;
}

void CMapDoc::AddCompanyName(const std::string& name) {
    // Cut to the length the loader reads, and the new name has no user.
    m_companyNames.push_back(name.substr(0, kMaxCompanyNameLength));
    m_companyNameUsers.push_back(0);
}

int CMapDoc::GetSeasonStartMonth(int league, int i) const {
    return GetLeague(league).GetSeasonStartMonth(i);
}

const CProTeam& CMapDoc::GetProTeam(int league, int team) const {
    return GetLeague(league).GetTeam(team);
}

int CMapDoc::GetLeagueFigure(int league, int team) const {
    // A team price of 25 gives 2; any price under 20 gives the least figure, 1.
    return std::max(1, GetLeague(league).GetTeamPrice(team) / 10);
}

void CMapDoc::GetCode55ValueRange(int& min, int& max) const {
    min = m_code55ValueMin;
    max = m_code55ValueMax;
}

void CMapDoc::GetCode30ValueRange(int& min, int& max) const {
    min = m_code30ValueMin;
    max = m_code30ValueMax;
}

int CMapDoc::IsDirectionComplete(int direction) const {
    return m_directionComplete.at(static_cast<size_t>(direction));
}

int CMapDoc::GetExtent(eExtent kind, int direction, int h, int w) const {
    // h and w are footprint sides counted from 1; any index out of range throws.
    return m_extentTables.at(kind)
        .at(static_cast<size_t>(direction))
        .at(static_cast<size_t>(h - 1))
        .at(static_cast<size_t>(w - 1));
}

const CPictureStripBitmap* CMapDoc::GetPictureStrip(int number) const {
    for (const auto& strip : m_pictureStrips) {
        if (strip->GetNumber() != number) continue;
        // The strip is filled on its first request only.
        if (!strip->IsFilled()) FillImageStrip(*strip);
        return strip->GetBitmap().IsCreated() ? strip.get() : nullptr;
    }
    return nullptr;
}

const CMemBlock& CMapDoc::GetRawBlock(int i) const {
    switch (i) {
        case 1:
            return m_rawBlock1;
        case 2:
            return m_rawBlock2;
        case 3:
            return m_rawBlock3;
        default:
            throw std::out_of_range("raw block");
    }
}

bool CMapDoc::SetRawBlock(int i, const uint8_t* bytes, size_t size) {
    // The new copy is made first: on a failed allocation the old block stays and the answer is
    // false.
    CMemBlock& block = const_cast<CMemBlock&>(GetRawBlock(i));
    CMemBlock fresh;
    if (size > 0) {
        if (!fresh.Alloc(size)) return false;
        std::memcpy(fresh.Lock(), bytes, size);
    }
    block = std::move(fresh);
    return true;
}

std::string CMapDoc::TextOf(const CText& text) {
    // strnlen stops at the array's end, so a full 64-byte text without terminator is read whole.
    return std::string(text.data(), strnlen(text.data(), text.size()));
}

void CMapDoc::SetText(CText& field, const std::string& text) {
    // Zeroed first so a shorter text is terminated; a text of the array's size or longer fills it
    // without a terminator, which TextOf allows.
    field.fill(0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), field.size()));
}
