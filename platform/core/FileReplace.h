#pragma once
// Writes a whole file as a desktop program saves one, for every file the
// programs write: the bytes go to a temporary file of this save's own
// beside it, which is flushed to the disk and takes the file's place only
// once it is complete, and the folder is flushed after it. A save that fails
// on the way (a full disk, a folder that went) leaves the file that was
// there as it was and no temporary file behind; a save removes no file but
// the one it made, so that two programs saving one name at once each write
// a whole file. The temporary file of a file replaced is made with no more
// rights than its owner's reading and writing (fewer where the file gives
// its owner fewer), and takes the file's owner and group before its bytes
// and its mode after them: no copy is ever more open than the file.
//
// The name is followed through symbolic links: the link stays, and the file
// it names is written. Only a regular file is written: a folder, a pipe, a
// device or a socket under the name is refused and stays what it is. A file
// known by other names too (hard links), or one that the folder does not
// let us replace (or whose owner and group we could not give the new file)
// but that we may write, is written where it is, so that its names, its
// owner and its group stay: its old bytes are copied aside first and flushed
// (beside it, or where its folder takes no new file, into the programs'
// settings folder), the room for its new bytes is taken, and a write that
// fails on the way puts the old bytes back; the copy goes once the file is
// written. A file the saver may not write is refused: for root, a file whose
// owner may not write it (the read-only mark); for anyone else, exactly what
// the system does not let him write. A file that is replaced keeps its
// mode, owner and group.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CFileReplace {
public:
    // "" when the file was written; else the reason in words.
    static std::string Write(const std::string& path, const void* data, size_t size);
    static std::string Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        return Write(path, bytes.data(), bytes.size());
    }
    static std::string Write(const std::string& path, const std::string& text) {
        return Write(path, text.data(), text.size());
    }
    // What the person is told of a file not written: "Could not save PATH:
    // REASON."; of a file replaced whose folder did not reach the disk after
    // it: "PATH was replaced, but its flush to the disk failed: REASON."
    static std::string FailureText(const std::string& path, const std::string& reason);
    // Writes the file: "" when it was written, else what the person is told.
    static std::string WriteOrExplain(const std::string& path, const std::string& text);
    // The temporary files begin with this; the rest of the name is unique to
    // one save. It is short, so that any name the system takes can be saved.
    static constexpr const char* kTemporaryPrefix = ".saving-";
    // A copy of the old bytes of a file written where it is begins with
    // this, six letters and "-", and ends with the file's name.
    static constexpr const char* kKeptPrefix = ".old-";
    // The folder that keeps those copies where the file's own folder takes
    // no new file: each program gives the folder of its settings file. By
    // default the user's configuration folder.
    static void SetSpareFolder(const std::string& folder);

    // For tests: the disk takes this many more bytes of the programs' files
    // and is then full; a negative count gives it back its own size.
    static void SetSpaceLeftForTests(int64_t bytes);
    // For tests: the renaming of a temporary file over its target fails with
    // this error value (errno); 0 lets the system rename again.
    static void SetRenameErrorForTests(int error);
};
