#pragma once
// What a person is told when a file cannot be read or written: the reason
// in a few plain words, never the system's error number.

#include <string>

class CFileError {
public:
    enum EAccess { reading, writing };
    // The reason for the system's error value (errno). A missing name is a
    // missing file to a reader and a missing folder to a writer, which
    // creates the file.
    static std::string Words(int error, EAccess access);

    // The reasons the programs find themselves.
    static constexpr const char* kReadOnlyFile = "read-only file";
    static constexpr const char* kIsFolder = "it is a folder";
    static constexpr const char* kNotRegularFile = "it is not a regular file";
};
