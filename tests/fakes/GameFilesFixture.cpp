/*
 * Builds the person data file and the office-flagged map of a new game and writes both into a
 * folder. Every person is derived from a running seed, so the same options always yield the same
 * file, and the options then overwrite single fields of it.
 */
#include "GameFilesFixture.h"

#include <fstream>

#include "TestPictures.h"
#include "model/BasePerson.h"
#include "model/MapDoc.h"
#include "model/MapFileWriter.h"

namespace {

// Each field is a remainder of the seed: seed 4 gives kind 0, base age 32, grade 4 and sociability
// 4, while a governor's kind is always 2.
CBasePerson MakePerson(int seed, bool governor, bool faces) {
    CBasePerson person;
    person.SetKind(governor ? 2 : seed % 2);
    person.SetBaseAge(28 + seed % 30);
    person.SetGrade(seed % 7);
    person.SetSociability(seed % 6);
    for (int i = 0; i < CBasePerson::kAbilityCount; ++i) {
        person.SetBaseAbility(i, 20 + (seed * 7 + i * 13) % 60);
        person.SetGrowth(i, (seed + i) % 5);
    }
    person.SetTableFlag(governor ? 1 : 0);
    person.SetFigure2(seed % 5 + 1);
    person.SetFigure3(seed % 3 + 2);
    person.SetName((governor ? "Governor " : "Director ") + std::to_string(seed));
    if (faces)
        for (int f = 0; f < 3; ++f)
            person.SetFace(f, CBM(MakeTestImageBlock(4 + f, 5, 8, 0, seed + f)));
    return person;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // False when opening or writing failed.
    return static_cast<bool>(file);
}

}  // namespace

CPersonDataFile MakeFixturePersonFile(const SPersonFixtureOptions& options) {
    CPersonDataFile file;
    // Directors and governors mixed in file order, as a real file may have
    // them.
    int d = 0, g = 0, seed = 1;
    while (d < options.directors || g < options.governors) {
        // Every third seed is a governor while directors remain. With 12 and 6 the governors are
        // seeds 3, 6, 9, 12, 15 and 18, and the loop ends after seed 18.
        bool governor = g < options.governors && (d >= options.directors || seed % 3 == 0);
        const bool faces =
            options.faces && (options.facedPersons < 0 || seed <= options.facedPersons);
        CBasePerson person = MakePerson(seed++, governor, faces);
        if (governor && options.governorAge > 0) person.SetBaseAge(options.governorAge);
        if (governor && g < static_cast<int>(options.governorKinds.size()))
            person.SetKind(options.governorKinds[static_cast<size_t>(g)]);
        if (!governor && d < static_cast<int>(options.directorNames.size()))
            person.SetName(options.directorNames[static_cast<size_t>(d)]);
        file.AddPerson(person);
        // Counts the kind just added, which is what lets the loop end.
        ++(governor ? g : d);
    }
    file.SetFirstYearCandidates(options.firstYearCandidates);
    file.SetAuthorName("Fixture Data Team");
    file.SetAuthorMark({9, 8, 7, 6, 5, 4, 3, 2, 1});
    return file;
}

std::vector<uint8_t> WriteFixturePersonFile(const SPersonFixtureOptions& options) {
    return MakeFixturePersonFile(options).Write();
}

std::unique_ptr<CMapDoc> MakeGameFixtureMap(const SMapFixtureOptions& options) {
    auto map = MakeFixtureMap(options);
    for (int i = 0; i < map->GetStructureTypeCount(); ++i) {
        CBD* type = map->GetStructureType(i);
        // Codes 60 and 61 are the head and branch office types. Only the middle flag is set to 1,
        // and the other two are kept.
        if (type->GetTypeCode() == 60 || type->GetTypeCode() == 61)
            type->SetFlags(type->GetUsableFlag(), 1, type->GetThirdFlag());
    }
    return map;
}

bool WriteGameDataFiles(const std::string& folder, CMapDoc& map,
                        const SPersonFixtureOptions& persons) {
    // The person file is only written when the map file was, and the folder is joined as a plain
    // string, so it must end with a separator.
    return WriteBytes(folder + "ORIGINAL.MQM", CMapFileWriter::Write(map)) &&
           WriteBytes(folder + "ORIGINAL.MQP", WriteFixturePersonFile(persons));
}
