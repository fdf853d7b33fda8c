/*
 * Holds a team's name, sale flag, three power values held to 5..30, owner index, season results,
 * home field and season money figures. It moves them to and from two stored forms: the archive
 * through Serialize (Store and Load) and a fixed-width digit text (GetText and ReadText). Both
 * readers fill a scratch CProTeam, check each field, and assign it to *this only at the end, so a
 * refused record leaves the team as it was.
 */
#include "model/ProTeam.h"

#include <algorithm>

#include "model/FixedField.h"
#include "model/FixedFieldFormat.h"
#include "model/MercavoError.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/StoredForm.h"
#include "model/services/Services.h"
#include "platform/core/Archive.h"

namespace {
constexpr int kPowerMin = 5;
constexpr int kPowerMax = 30;

int HeldPower(int value) {
    return std::clamp(value, kPowerMin, kPowerMax);
}
}  // namespace

void CProTeam::SetWinPower(int value) {
    m_winPower = HeldPower(value);
}

void CProTeam::SetPopularity(int value) {
    m_popularity = HeldPower(value);
}

void CProTeam::SetStrength(int value) {
    // -1 draws a fresh strength near the win power: Random(5) gives 0..4, so the offset is -2..+2.
    // With win power 30 and a draw of 4, the 32 is then held to 30.
    if (value == -1) value = m_winPower + Random(5) - 2;
    m_strength = HeldPower(value);
}

void CProTeam::SetHomeField(int area, int x, int y) {
    m_homeArea = area;
    m_homeX = x;
    m_homeY = y;
}

// Draws are left out of the rate: 3 wins, 1 loss and 5 draws give 0.75. With no decided games the
// rate is 0 instead of a division by zero.
double CProTeam::GetWinRate() const {
    if (m_wins + m_losses == 0) return 0.0;
    return static_cast<double>(m_wins) / (m_wins + m_losses);
}

void CProTeam::AddWin(int points) {
    ++m_wins;
    m_points += points;
}

void CProTeam::AddDraw(int points) {
    ++m_draws;
    m_points += points;
}

// Strength is redrawn from the current win power, so a new win power must be set before this call
// to count.
void CProTeam::ResetSeason() {
    m_wins = m_losses = m_draws = m_points = m_rank = 0;
    SetStrength(-1);
}

// Sums are taken in 64 bits and held at the int limits, so a total near INT_MAX stops there
// instead of wrapping.
void CProTeam::AddSeasonFigures(int attendance, int sales, int expenses) {
    m_attendance = ClampToInt(int64_t{m_attendance} + attendance);
    m_sales = ClampToInt(int64_t{m_sales} + sales);
    m_expenses = ClampToInt(int64_t{m_expenses} + expenses);
}

void CProTeam::Serialize(CArchive& ar, const CHomeFieldBounds& bounds) {
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar, bounds);
}

// The field order must match Load's read order: the sale flag as one byte, the name, then fifteen
// ints.
void CProTeam::Store(CArchive& ar) const {
    ar.WriteByte(static_cast<uint8_t>(m_forSale));
    ar.WriteString(m_name);
    for (int v :
         {m_winPower, m_strength, m_popularity, m_owner, m_wins, m_losses, m_draws, m_points,
          m_rank, m_homeArea, m_homeX, m_homeY, m_attendance, m_sales, m_expenses})
        ar.WriteInt(v);
}

// Each check goes through CheckFed, so the checksum sees the values in stored order. Besides
// 0..count-1, -1 is accepted for the owner and for each home-field coordinate.
void CProTeam::Load(CArchive& ar, const CHomeFieldBounds& bounds) {
    CProTeam t;
    t.m_forSale = CheckFed(ar.ReadByte(), 0, 1);
    t.m_name = ar.ReadString();
    Services::App().DataChecksum().AddString(t.m_name);
    t.m_winPower = CheckFed(ar.ReadInt(), kPowerMin, kPowerMax);
    t.m_strength = CheckFed(ar.ReadInt(), kPowerMin, kPowerMax);
    t.m_popularity = CheckFed(ar.ReadInt(), kPowerMin, kPowerMax);
    t.m_owner = CheckFed(ar.ReadInt(), -1, kFedNoLimit);
    for (int* v : {&t.m_wins, &t.m_losses, &t.m_draws, &t.m_points, &t.m_rank})
        *v = CheckFed(ar.ReadInt(), 0, kFedNoLimit);
    t.m_homeArea = CheckFed(ar.ReadInt(), -1, bounds.areaCount - 1);
    t.m_homeX = CheckFed(ar.ReadInt(), -1, bounds.gridWidth - 1);
    t.m_homeY = CheckFed(ar.ReadInt(), -1, bounds.gridHeight - 1);
    for (int* v : {&t.m_attendance, &t.m_sales, &t.m_expenses})
        *v = CheckFed(ar.ReadInt(), 0, kFedNoLimit);
    *this = std::move(t);
}

std::string CProTeam::GetText() const {
    // The name is prefixed by its length in three digits. The fifteen fixed-width fields after it
    // take 79 characters.
    std::string text = FormatFixedInt(m_forSale, 1);
    text += FormatFixedInt(static_cast<int>(m_name.size()), 3);
    text += m_name;
    const int widths[] = {3, 3, 3, 3, 5, 5, 5, 6, 4, 4, 4, 4, 10, 10, 10};
    const int values[] = {m_winPower, m_strength, m_popularity, m_owner, m_wins,
                          m_losses,   m_draws,    m_points,     m_rank,  m_homeArea,
                          m_homeX,    m_homeY,    m_attendance, m_sales, m_expenses};
    for (int i = 0; i < 15; ++i) text += FormatFixedInt(values[i], widths[i]);
    return text;
}

bool CProTeam::ReadText(std::string_view text, int& consumed, const CHomeFieldBounds& bounds) {
    int pos = 0;
    CProTeam t;
    t.m_forSale = ParseFixedInt(text, pos, 1);
    int length = ParseFixedInt(text, pos, 3);
    // The name and the fixed fields after it must lie inside text before substr and the field
    // reads run. A negative length is refused here.
    if (length < 0 || pos + length + kTextFieldLength - 4 > static_cast<int>(text.size()))
        return false;
    t.m_name = std::string(text.substr(static_cast<size_t>(pos), static_cast<size_t>(length)));
    pos += length;
    t.m_winPower = ParseFixedInt(text, pos, 3);
    t.m_strength = ParseFixedInt(text, pos, 3);
    t.m_popularity = ParseFixedInt(text, pos, 3);
    t.m_owner = ParseFixedInt(text, pos, 3);
    t.m_wins = ParseFixedInt(text, pos, 5);
    t.m_losses = ParseFixedInt(text, pos, 5);
    t.m_draws = ParseFixedInt(text, pos, 5);
    t.m_points = ParseFixedInt(text, pos, 6);
    t.m_rank = ParseFixedInt(text, pos, 4);
    t.m_homeArea = ParseFixedInt(text, pos, 4);
    t.m_homeX = ParseFixedInt(text, pos, 4);
    t.m_homeY = ParseFixedInt(text, pos, 4);
    t.m_attendance = ParseFixedInt(text, pos, 10);
    t.m_sales = ParseFixedInt(text, pos, 10);
    t.m_expenses = ParseFixedInt(text, pos, 10);
    // HeldPower(x) == x tests that x already lies in 5..30.
    bool valid = t.m_forSale >= 0 && t.m_forSale <= 1 && t.m_owner >= -1 &&
                 HeldPower(t.m_winPower) == t.m_winPower &&
                 HeldPower(t.m_strength) == t.m_strength &&
                 HeldPower(t.m_popularity) == t.m_popularity && t.m_wins >= 0 && t.m_losses >= 0 &&
                 t.m_draws >= 0 && t.m_points >= 0 && t.m_rank >= 0 && t.m_homeArea >= -1 &&
                 t.m_homeArea < bounds.areaCount && t.m_homeX >= -1 &&
                 t.m_homeX < bounds.gridWidth && t.m_homeY >= -1 && t.m_homeY < bounds.gridHeight &&
                 t.m_attendance >= 0 && t.m_sales >= 0 && t.m_expenses >= 0;
    if (!valid) return false;
    // consumed and *this change only for a valid record.
    consumed = pos;
    *this = std::move(t);
    return true;
}

CEnterprise* CProTeam::GetOwner() const {
    // A negative owner means no owner is looked up.
    return m_owner < 0 ? nullptr : Services::Companies().GetCompany(m_owner);
}
