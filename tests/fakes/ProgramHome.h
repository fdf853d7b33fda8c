#pragma once
// A program folder of its own for a run of a program of the build: every
// data file of the build's folder (the pictures of res/ included), no
// programs.

#include <filesystem>

// The build's program folder (MERCAVO_HOME of the tests).
std::filesystem::path BuildProgramFolder();
void CopyProgramData(const std::filesystem::path& to);
