/*
 * Turns an SNetAction into a class-400 record and back, following its catalogue layout field by
 * field. Build takes the single numbers from values in order and the lists from cells, companies
 * and raw, and fails if the number of values does not match the layout. Read checks the record's
 * kind, finds the layout, and has ReadFields check every number against the receiving machine's
 * tables. SContext carries the last area and league read, so that later cells and teams are
 * checked against them. The caller's action is replaced only when the whole record reads.
 */
#include "model/NetActionRecord.h"

#include <string_view>

#include "model/NetActionCatalogue.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "platform/core/TextFormat.h"

namespace {

using F = ENetActionField;

// A cell is two numbers of width 4.
constexpr int kCellBytes = 8;

bool IsList(F kind) {
    return kind == F::Cells || kind == F::Companies || kind == F::ExpressRows;
}

// Counts how many entries of values a layout needs. The express rows add 2 because their first and
// end company are kept in values; so 2/63 needs 2, and 2/32 {Area, Cells} needs 1.
size_t ScalarCount(const SNetActionLayout& layout) {
    size_t n = 0;
    for (const SNetActionField& field : layout.fields)
        if (!IsList(field.kind)) ++n;
    // The express rows begin with two numbers of their own.
    for (const SNetActionField& field : layout.fields)
        if (field.kind == F::ExpressRows) n += 2;
    return n;
}

// What the reader knows of the fields read so far: the area and the league
// that later cells and teams belong to.
struct SContext {
    // Both start at -1, so a Team, X or Y read before any League or Area fails.
    const SNetActionLimits& limits;
    int area = -1;
    int league = -1;

    // A half-open range: with low -1 and count 5, the accepted values are -1 to 4.
    bool InRange(int value, int low, int count) const { return value >= low && value < count; }
    // Returns null for any area outside the table, including the -1 that AreaOrAll allows, so
    // cells after it fail.
    const SNetActionLimits::SArea* Area() const {
        return area >= 0 && area < static_cast<int>(limits.areas.size())
                   ? &limits.areas[static_cast<size_t>(area)]
                   : nullptr;
    }
    bool IsCell(int x, int y) const {
        const SNetActionLimits::SArea* a = Area();
        return a && x >= 0 && x < a->width && y >= 0 && y < a->height;
    }
};

// Checks one number against the receiver's tables.
bool Fits(const SNetActionField& field, int value, SContext& context) {
    // Area and League store the value before checking it; a failed check ends the read anyway.
    // RemovedCompany accepts the value equal to the company count: with 5 companies, 5 passes
    // because the company has already left. List kinds fall to the default case and fail here,
    // because they are read elsewhere.
    const SNetActionLimits& limits = context.limits;
    switch (field.kind) {
        case F::Company: return context.InRange(value, 0, limits.companies);
        case F::CompanyOrNone: return context.InRange(value, -1, limits.companies);
        case F::Person: return context.InRange(value, 0, limits.persons);
        case F::PersonOrNone: return context.InRange(value, -1, limits.persons);
        case F::Area:
            context.area = value;
            return context.Area() != nullptr;
        case F::AreaOrAll:
            context.area = value;
            return value == -1 || context.Area() != nullptr;
        case F::X: return context.Area() && value >= 0 && value < context.Area()->width;
        case F::Y: return context.Area() && value >= 0 && value < context.Area()->height;
        case F::League:
            context.league = value;
            return context.InRange(value, 0, static_cast<int>(limits.teams.size()));
        case F::Team:
            // The League check before this one has already kept the league within 0..2, so
            // indexing teams with it stays in bounds.
            return context.league >= 0 &&
                   context.InRange(value, 0, limits.teams[static_cast<size_t>(context.league)]);
        case F::Structure: return context.InRange(value, 0, limits.structureTypes);
        case F::StructureOrNone: return context.InRange(value, -1, limits.structureTypes);
        case F::Flag: return value == 0 || value == 1;
        case F::Value: return value >= field.low && value <= field.high;
        case F::CompanyCount: return value == limits.companies;
        case F::RemovedCompany: return context.InRange(value, 0, limits.companies + 1);
        default: return false;
    }
}

// The label is handed to the reader with each number, so a failure can say which field failed.
const char* FieldName(F kind) {
    switch (kind) {
        case F::Company:
        case F::CompanyOrNone:
        case F::RemovedCompany: return "company";
        case F::Person:
        case F::PersonOrNone: return "person";
        case F::Area:
        case F::AreaOrAll: return "area";
        case F::X: return "x";
        case F::Y: return "y";
        case F::League: return "league";
        case F::Team: return "team";
        case F::Structure:
        case F::StructureOrNone: return "structure type";
        case F::Flag: return "flag";
        case F::CompanyCount: return "company count";
        case F::Cells: return "cells";
        case F::Companies: return "companies";
        case F::ExpressRows: return "express rows";
        default: return "value";
    }
}

// A number that reads but does not fit ends with Refuse(name), whose result the callers pass on as
// their failure.
bool ReadNumber(CNetRecordReader& in, const SNetActionField& field, SContext& context,
                int& value) {
    const char* name = FieldName(field.kind);
    return in.ReadInt(field.width, value, name) && (Fits(field, value, context) || in.Refuse(name));
}

// A count, checked against the most the record may carry and against the
// bytes left before anything is read behind it.
bool ReadCount(CNetRecordReader& in, int width, int most, int entryBytes, const char* name,
               int& count) {
    // The count is refused before anything behind it is read. For example, 3 cells need 24 units
    // of record; with 20 units remaining, 20 / 8 = 2, which is less than 3, so the count is
    // refused. A large count therefore never drives the loop past the record's end.
    if (!in.ReadInt(width, count, name)) return false;
    if (count < 0 || count > most || count > in.Remaining() / entryBytes) return in.Refuse(name);
    return true;
}

// Cells go only into action.cells, never into values, so that ScalarCount stays right.
bool ReadCells(CNetRecordReader& in, int most, SContext& context, SNetAction& action) {
    int n = 0;
    if (!ReadCount(in, 4, most, kCellBytes, "cell count", n)) return false;
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        if (!in.ReadInt(4, x, "cell") || !in.ReadInt(4, y, "cell")) return false;
        if (!context.IsCell(x, y)) return in.Refuse("cell");
        action.cells.emplace_back(x, y);
    }
    return true;
}

// The cap is the receiver's own company count, not MaxListEntries; a repeated company number is
// accepted.
bool ReadCompanies(CNetRecordReader& in, SContext& context, SNetAction& action) {
    int n = 0;
    if (!ReadCount(in, 4, context.limits.companies, 4, "company count", n)) return false;
    for (int i = 0; i < n; ++i) {
        int c = 0;
        if (!ReadNumber(in, {F::Company, 4}, context, c)) return false;
        action.companies.push_back(c);
    }
    return true;
}

// First and end form a half-open range: first 3 and end 7 give 4 rows and 4 × 32 = 128 raw bytes.
// Both numbers go into values, which is why ScalarCount adds 2 for them.
bool ReadExpressRows(CNetRecordReader& in, SContext& context, SNetAction& action) {
    int first = 0, end = 0;
    if (!in.ReadInt(4, first, "first company") || !in.ReadInt(4, end, "end company")) return false;
    const int rows = end - first;
    if (first < 0 || end > context.limits.companies || rows < 1 ||
        rows > CNetActionCatalogue::kMaxExpressRows)
        return in.Refuse("express rows");
    action.values.push_back(first);
    action.values.push_back(end);
    return in.ReadRaw(rows * CNetActionCatalogue::kExpressRowBytes, action.raw, "express rows");
}

// Takes first and end from values at position next and moves next past them. Only the row count
// and the raw size are checked here; the company range is checked by the receiver.
bool WriteExpressRows(CNetRecordBuilder& b, const SNetAction& action, size_t& next) {
    const int first = action.Value(next), end = action.Value(next + 1);
    next += 2;
    const int rows = end - first;
    if (rows < 1 || rows > CNetActionCatalogue::kMaxExpressRows ||
        action.raw.size() != static_cast<size_t>(rows * CNetActionCatalogue::kExpressRowBytes))
        return false;
    b.Int(first, 4).Int(end, 4).Raw(action.raw);
    return true;
}

}  // namespace

// An unknown code gets an error such as "400 02/031: no such game action".
bool CNetActionRecord::Build(const SNetAction& action, std::string& text, std::string& error) {
    const SNetActionLayout* layout = CNetActionCatalogue::Find(action.group, action.code);
    if (!layout) {
        error = FormatText("400 %02d/%03d: no such game action", action.group, action.code);
        return false;
    }
    CNetRecordBuilder b(CNetActionCatalogue::kClass, action.group, action.code);
    // The loop checks Ok before each field, so after a Fail no further field is written and the
    // partial text is never returned.
    if (action.values.size() != ScalarCount(*layout)) b.Fail("field count");
    const int most = CNetActionCatalogue::MaxListEntries(action.group, action.code);
    size_t next = 0;
    for (const SNetActionField& field : layout->fields) {
        if (!b.Ok()) break;
        if (field.kind == F::Cells) {
            // The count is still written after a Fail, but the final Ok check throws the text
            // away.
            if (static_cast<int>(action.cells.size()) > most) b.Fail("too many cells");
            b.Int(static_cast<int>(action.cells.size()), field.width);
            for (const CCellPoint& cell : action.cells) b.Int(cell.x, 4).Int(cell.y, 4);
        } else if (field.kind == F::Companies) {
            if (static_cast<int>(action.companies.size()) > most) b.Fail("too many companies");
            b.Int(static_cast<int>(action.companies.size()), field.width);
            for (int company : action.companies) b.Int(company, 4);
        } else if (field.kind == F::ExpressRows) {
            if (!WriteExpressRows(b, action, next)) b.Fail("express rows");
        } else {
            // Value would give 0 past the end of values, but the field-count check above rules
            // that out whenever Ok still holds.
            b.Int(action.Value(next++), field.width);
        }
    }
    if (!b.Ok()) {
        error = b.Error();
        return false;
    }
    text = b.Text();
    return true;
}

bool CNetActionRecord::Read(const NetRecordBytes& record, const SNetActionLimits& limits,
                            SNetAction& action, std::string& failed) {
    // Only a class-400 record whose group and code are in the catalogue gets a layout; any other
    // is reported as "no game action" without being read further.
    int recordClass = 0, group = 0, code = 0;
    const SNetActionLayout* layout = nullptr;
    if (CNetRecordReader::ReadKind(record, recordClass, group, code) &&
        recordClass == CNetActionCatalogue::kClass)
        layout = CNetActionCatalogue::Find(group, code);
    if (!layout) {
        failed = "no game action";
        return false;
    }
    CNetRecordReader in(record);
    // Fields are read into a local action, so the caller's action keeps its old contents when
    // reading fails.
    SNetAction read;
    read.group = group;
    read.code = code;
    if (!ReadFields(*layout, in, limits, read)) {
        failed = in.FailedField();
        return false;
    }
    action = std::move(read);
    return true;
}

bool CNetActionRecord::ReadFields(const SNetActionLayout& layout, CNetRecordReader& in,
                                  const SNetActionLimits& limits, SNetAction& action) {
    SContext context{limits};
    const int most = CNetActionCatalogue::MaxListEntries(layout.group, layout.code);
    for (const SNetActionField& field : layout.fields) {
        bool ok = false;
        int value = 0;
        switch (field.kind) {
            case F::Cells: ok = ReadCells(in, most, context, action); break;
            case F::Companies: ok = ReadCompanies(in, context, action); break;
            case F::ExpressRows: ok = ReadExpressRows(in, context, action); break;
            default:
                ok = ReadNumber(in, field, context, value);
                if (ok) action.values.push_back(value);
                break;
        }
        if (!ok) return false;
    }
    // The text ends where its fields end: anything else is a record of
    // another layout.
    std::string_view rest = in.Rest();
    // A leftover that is empty or starts with a NUL counts as the end of the text; any other
    // leftover makes the record fail.
    return rest.empty() || rest[0] == '\0' || in.Refuse("bytes after the fields");
}
