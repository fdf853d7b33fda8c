/*
 * Builds and applies the per-person records of the state class. Each code selects a fixed set of
 * fields: relations, status, salary, task, experience, amounts, a task-plus-experience record, or
 * the whole state. These fields follow a head made of the table flag and the person number. Build
 * and Apply must agree field for field, and AppendState shares one order with the eSTATE branch of
 * Apply: status, salary, amounts, task, experience, relations. Apply reads all fields of a code
 * into locals and checks them against the receiving document's context. It writes the person only
 * after the whole read passed, so a refused record changes nothing.
 */
#include "model/NetPersonRecords.h"

#include <array>
#include <algorithm>
#include <cstdint>

#include "model/NetRecordReader.h"
#include "model/NetStateOut.h"
#include "model/PersonData.h"

namespace {

// A value outside lo..hi is handed to Refuse with the field's name, and the result is Refuse's;
// callers learn of the failure through in.Ok().
bool ReadIn(CNetRecordReader& in, int width, int& value, int lo, int hi, const char* field) {
    if (!in.ReadInt(width, value, field)) return false;
    return (value >= lo && value <= hi) || in.Refuse(field);
}

}  // namespace

// Holds a received task until the whole record has been read and checked; area and target default
// to -1.
struct CNetPersonRecords::STask {
    int progress = 0, kind = 0, area = -1, x = -1, y = -1, work = 0, workLeft = 0;
    std::array<int, CPersonData::kTaskParamCount> params{};
    std::array<int, CPersonData::kAbilityCount> experience{};
};

CNetRecordBuilder CNetPersonRecords::Head(int code, int table, int person) {
    CNetRecordBuilder b(CNetStateOut::kStateClass, kGroup, code);
    // Any table other than 1 is written as 0, so the head's flag digit is only ever 0 or 1.
    b.Int(table == 1 ? 1 : 0, 1).Int(person, 4);
    return b;
}

void CNetPersonRecords::AppendRelations(CNetRecordBuilder& b, const CPersonData& p) {
    b.Int(p.GetRelationCount(), 4);
    for (int v : p.m_relations) b.Int(v, 4);
}

// The split from AppendTaskAfterProgress lets AppendState write its own, possibly zeroed, progress
// before the rest of the task.
void CNetPersonRecords::AppendTask(CNetRecordBuilder& b, const CPersonData& p, bool whole) {
    b.Int(p.m_taskProgress, 5);
    AppendTaskAfterProgress(b, p, whole);
}

void CNetPersonRecords::AppendTaskAfterProgress(CNetRecordBuilder& b, const CPersonData& p,
                                                bool whole) {
    b.Int(p.m_taskKind, 3).Int(p.m_taskArea, 3);
    b.Int(p.m_targetX, 4).Int(p.m_targetY, 4);
    // The short form stops after kind, area and target; only the whole form adds the two work
    // counts and every task parameter.
    if (!whole) return;
    b.Int(p.m_taskWork, 8).Int(p.m_taskWorkLeft, 8);
    for (int v : p.m_taskParams) b.Int(v, 8);
}

void CNetPersonRecords::AppendExperience(CNetRecordBuilder& b, const CPersonData& p) {
    for (int v : p.m_experience) b.Int(v, 8);
}

CNetRecordBuilder CNetPersonRecords::Build(const CPersonData& p, int code) {
    CNetRecordBuilder b = Head(code, p.m_tableFlag, p.m_index);
    switch (code) {
    case eRELATIONS: AppendRelations(b, p); break;
    case eSTATUS: b.Int(p.m_employerNo, 3).Int(p.m_hireMonth, 5).Int(p.m_presidentFlag, 1); break;
    case eSALARY: b.Int(p.m_salary, 6); break;
    case eTASK: AppendTask(b, p, false); break;
    case eEXPERIENCE: AppendExperience(b, p); break;
    case eAMOUNTS:
        b.Int(p.m_amount, 10).Int(p.m_extra1, 10).Int(p.m_extra2, 10).Int(p.m_electionMonth, 5);
        break;
    case eRECORD:
        AppendTask(b, p, true);
        AppendExperience(b, p);
        break;
    case eSTATE: AppendState(b, p, -1); break;
    // An unknown code marks the builder failed, so the caller sees an error rather than a record
    // with an empty body.
    default: b.Fail("unknown person code");
    }
    return b;
}

CNetRecordBuilder CNetPersonRecords::BuildStateApartFromBlocks(const CPersonData& p,
                                                              int companies) {
    CNetRecordBuilder b = Head(eSTATE, p.m_tableFlag, p.m_index);
    // Negative counts are clamped to 0, so this never produces the whole form. With 0 companies,
    // the employer, hiring month and progress are zeroed, but every relation is kept.
    AppendState(b, p, std::max(companies, 0));
    return b;
}

void CNetPersonRecords::AppendState(CNetRecordBuilder& b, const CPersonData& p, int companies) {
    const bool whole = companies < 0;
    b.Int(whole ? p.m_employerNo : 0, 3).Int(whole ? p.m_hireMonth : 0, 5);
    b.Int(p.m_presidentFlag, 1).Int(p.m_salary, 6);
    b.Int(p.m_amount, 10).Int(p.m_extra1, 10).Int(p.m_extra2, 10).Int(p.m_electionMonth, 5);
    b.Int(whole ? p.m_taskProgress : 0, 5);
    AppendTaskAfterProgress(b, p, true);
    AppendExperience(b, p);
    b.Int(p.GetRelationCount(), 4);
    // Relations toward the first companies entries are written as 0. For example, with companies 2
    // and relations [5,7,9], the record carries 0,0,9.
    for (size_t c = 0; c < p.m_relations.size(); ++c)
        b.Int(whole || static_cast<int>(c) >= companies ? p.m_relations[c] : 0, 4);
}

// ---------------------------------------------------------------- receiving

bool CNetPersonRecords::ReadRelations(CNetRecordReader& in, const SContext& context,
                                      std::vector<int>& relations) {
    int n = 0;
    if (!ReadIn(in, 4, n, 0, context.maxRelations, "relation count")) return false;
    // Each relation takes four characters, so a count above Remaining()/4 cannot be present (10
    // characters left allow at most 2). Refusing before assign keeps a large count from
    // allocating.
    if (n > in.Remaining() / 4) return in.Refuse("relation count");
    relations.assign(static_cast<size_t>(n), 0);
    for (int& v : relations) {
        if (!in.ReadInt(4, v, "relation")) return false;
        // Out-of-range relations are clamped to 0..kMaxRelation rather than refused.
        v = std::clamp(v, 0, CPersonData::kMaxRelation);
    }
    return true;
}

bool CNetPersonRecords::ReadTask(CNetRecordReader& in, const SContext& context, bool whole,
                                 STask& task) {
    // The single reads' results are ignored, and reading goes on after a failure; the reader's Ok
    // state at the end decides the result.
    ReadIn(in, 5, task.progress, 0, INT32_MAX, "task progress");
    ReadIn(in, 3, task.kind, 0, CPersonData::kMaxStoredTaskKind, "task kind");
    // The area runs from kNoTaskArea to the last area index of the receiving map.
    ReadIn(in, 3, task.area, CPersonData::kNoTaskArea, context.areaCount - 1, "task area");
    ReadIn(in, 4, task.x, -1, INT32_MAX, "target x");
    ReadIn(in, 4, task.y, -1, INT32_MAX, "target y");
    if (whole) {
        in.ReadInt(8, task.work, "total work");
        in.ReadInt(8, task.workLeft, "remaining work");
        for (int& v : task.params) in.ReadInt(8, v, "task parameter");
    }
    return in.Ok();
}

void CNetPersonRecords::StoreTask(CPersonData& p, const STask& task, bool whole) {
    p.m_taskProgress = task.progress;
    p.m_taskKind = task.kind;
    p.m_taskArea = task.area;
    p.m_targetX = task.x;
    p.m_targetY = task.y;
    // The short task leaves the work counts and parameters as they were, because eTASK does not
    // carry them.
    if (!whole) return;
    p.m_taskWork = task.work;
    p.m_taskWorkLeft = task.workLeft;
    p.m_taskParams = task.params;
}

bool CNetPersonRecords::Apply(CPersonData& p, int code, CNetRecordReader& in,
                              const SContext& context) {
    // Directors' employer numbers name companies (negative: the former
    // employer), governors' the areas.
    const CPersonData::SEmployerRange employers =
        CPersonData::EmployerRange(context.governor, context.companyCount, context.areaCount);
    // Every field is read into these locals first, so a failure halfway leaves the person
    // untouched.
    int employer = 0, hire = 0, president = 0, salary = 0, election = 0;
    std::array<int, 3> amounts{};
    std::array<int, CPersonData::kAbilityCount> experience{};
    std::vector<int> relations;
    STask task;
    auto status = [&] {
        ReadIn(in, 3, employer, employers.low, employers.high, "employer");
        in.ReadInt(5, hire, "hiring month");
        ReadIn(in, 1, president, 0, 1, "president flag");
    };
    auto amountFields = [&] {
        for (int& v : amounts) in.ReadInt(10, v, "amount");
        in.ReadInt(5, election, "election month");
    };
    auto experienceFields = [&] {
        for (int& v : experience) ReadIn(in, 8, v, 0, INT32_MAX, "experience");
    };
    switch (code) {
    case eRELATIONS: ReadRelations(in, context, relations); break;
    case eSTATUS: status(); break;
    case eSALARY: ReadIn(in, 6, salary, 0, INT32_MAX, "salary"); break;
    case eTASK: ReadTask(in, context, false, task); break;
    case eEXPERIENCE: experienceFields(); break;
    case eAMOUNTS: amountFields(); break;
    case eRECORD:
        ReadTask(in, context, true, task);
        experienceFields();
        break;
    case eSTATE:
        status();
        ReadIn(in, 6, salary, 0, INT32_MAX, "salary");
        amountFields();
        ReadTask(in, context, true, task);
        experienceFields();
        // Relations are read only when all earlier fields read cleanly.
        if (in.Ok()) ReadRelations(in, context, relations);
        break;
    // An unknown code is refused before anything is read or stored.
    default: return in.Refuse("code");
    }
    if (!in.Ok()) return false;
    const bool withStatus = code == eSTATUS || code == eSTATE;
    const bool withAmounts = code == eAMOUNTS || code == eSTATE;
    const bool withTask = code == eTASK || code == eRECORD || code == eSTATE;
    const bool withExperience = code == eEXPERIENCE || code == eRECORD || code == eSTATE;
    if (withStatus) {
        p.m_employerNo = employer;
        p.m_hireMonth = hire;
        p.m_presidentFlag = president;
    }
    if (code == eSALARY || code == eSTATE) p.m_salary = salary;
    if (withAmounts) {
        // Stored as received: the host's value, whatever its sign.
        p.m_amount = amounts[0];
        p.m_extra1 = amounts[1];
        p.m_extra2 = amounts[2];
        p.m_electionMonth = election;
    }
    // eRECORD and eSTATE carry the whole task; eTASK stores only progress, kind, area and target.
    if (withTask) StoreTask(p, task, code != eTASK);
    if (withExperience) p.m_experience = experience;
    // The received array replaces the old one, taking its length from the record.
    if (code == eRELATIONS || code == eSTATE) p.m_relations = std::move(relations);
    return true;
}
