#pragma once
// What the records need of the application object: the running data
// checksum and the program folder. Implemented by the shell's application;
// programs without one (the data tool, the headless harness) and tests use
// CDetachedAppService.

#include <cstdint>
#include <string>

#include "model/DataChecksum.h"

class CFont;
class CPalette;

class IAppService {
public:
    virtual ~IAppService() = default;
    virtual CDataChecksum& DataChecksum() = 0;
    // The program folder with a trailing separator.
    virtual std::string GetProgramDirectory() = 0;
    // The game palette that pictures are drawn with; nullptr when there is
    // none (pictures then draw in their own colours).
    virtual CPalette* GetPalette() = 0;
    // The system clock: seconds since 1970-01-01 00:00 UTC.
    virtual int64_t GetUtcTime() = 0;
    // What the drawing helpers draw text with: the standard font (the
    // message font; nullptr when there is none, and the context's own font
    // is used) and the standard character width (the layout width).
    virtual CFont* GetStandardFont() = 0;
    virtual int GetStandardCharWidth() = 0;
    // The speed class of the system: 300 for a current one. The drawing of
    // button faces follows it.
    virtual int GetSpeedClass() = 0;
    // A game file was opened, or saved under the name the game now goes
    // by: it goes first in the recent-file list. Programs without such a
    // list keep nothing.
    virtual void AddToRecentFileList(const std::string& /*path*/) {}
    // A picture strip of the map could not be made when a view first drew
    // from it (no memory for its bitmap): the map shows nothing of its
    // types. The program says so as a load that could not make it did, and
    // does not go on without its pictures.
    virtual void ReportMapPicturesFailed() = 0;
};

// An application service of its own: a checksum and the platform's program
// folder.
class CDetachedAppService : public IAppService {
public:
    CDataChecksum& DataChecksum() override { return m_checksum; }
    std::string GetProgramDirectory() override;
    CPalette* GetPalette() override { return nullptr; }
    int64_t GetUtcTime() override;
    CFont* GetStandardFont() override { return nullptr; }
    int GetStandardCharWidth() override { return 0; }
    int GetSpeedClass() override { return kSpeedClassCurrent; }
    // Says so on the error stream: such a program has no window to close.
    void ReportMapPicturesFailed() override;

    static constexpr int kSpeedClassCurrent = 300;

private:
    CDataChecksum m_checksum;
};
