#pragma once
// Closes a C file with its owner: std::unique_ptr<std::FILE, SFileCloser>.

#include <cstdio>

struct SFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
