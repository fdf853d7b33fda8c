/*
 * Reads simulate's command line into the option fields, turning each recognised option into its
 * field. There are three value-less flags; every other option takes the next argument as its
 * value. Number values are checked against a fixed range, and a bad one stops the parse with a
 * message in error.
 */
#include "SimulateOptions.h"

#include <charconv>
#include <cstring>

namespace {

// Succeeds only when the whole text is one decimal integer within lo..hi. "12x" fails because ptr
// stops short of end, and an empty string gets an error from from_chars. A value outside int's
// range fails, as does leading whitespace or a '+', which from_chars does not accept.
bool ParseInt(const char* text, int lo, int hi, int& value) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && ptr == end && value >= lo && value <= hi;
}

}  // namespace

const char* CSimulateOptions::Usage() {
    return "usage: simulate [--map FILE] [--persons FILE] [--companies N] [--years Y]\n"
           "                [--months M] [--seed S] [--save FILE] [--load FILE]\n"
           "                [--transcript FILE] [--report FILE] [--type-table FILE]\n"
           "                [--check] [--check-reuse] [--keep-backups]\n"
           "       simulate --verify FILE\n"
           "Plays a game of computer companies to its end (or for M months), with\n"
           "BACKUP.MQD saved every month and QORDIN.mqd at the game end in the\n"
           "program folder. --report writes the game's balance figures, --type-table\n"
           "what each structure type earns on a typical lot of the new game's map.\n";
}

bool CSimulateOptions::Parse(int argc, const char* const* argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        // The nested conditional picks which flag to set. These three flags take no value.
        if (option == "--check" || option == "--keep-backups" || option == "--check-reuse") {
            (option == "--check" ? check : option == "--check-reuse" ? checkReuse : keepBackups) =
                true;
            continue;
        }
        // Each other option needs a value after it, so one at the end of the line is an error.
        if (i + 1 >= argc) {
            error = "missing value for " + option;
            return false;
        }
        // Advancing i consumes the value, so it is never read as an option. "--map --check" makes
        // "--check" the map file.
        const char* value = argv[++i];
        int number = 0;
        // The lambda shares number and error with the loop, so a failure leaves its message ready
        // to return.
        auto intValue = [&](int lo, int hi) {
            if (ParseInt(value, lo, hi, number)) return true;
            error = "bad value for " + option + ": " + value;
            return false;
        };
        if (option == "--map") {
            mapFile = value;
        } else if (option == "--persons") {
            personFile = value;
        } else if (option == "--save") {
            saveFile = value;
        } else if (option == "--load") {
            loadFile = value;
        } else if (option == "--verify") {
            verifyFile = value;
        } else if (option == "--transcript") {
            transcriptFile = value;
        } else if (option == "--report") {
            reportFile = value;
        } else if (option == "--type-table") {
            typeTableFile = value;
        } else if (option == "--companies") {
            if (!intValue(1, 64)) return false;
            companies = number;
        } else if (option == "--years") {
            if (!intValue(1, 1000)) return false;
            years = number;
        } else if (option == "--months") {
            // Zero months is accepted.
            if (!intValue(0, 12000)) return false;
            months = number;
        } else if (option == "--seed") {
            // The upper bound still fits in an int.
            if (!intValue(0, 0x7FFFFFFF)) return false;
            seed = number;
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    // A repeated option keeps its last value. No combination of options is checked here.
    return true;
}
