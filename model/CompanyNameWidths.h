#pragma once
// The widths that a game's company names and its presidents' names take in
// a font: the company names of the map data, which new companies are
// offered, and the names the companies carry. Both programs size whatever
// shows a company's name from them, so that the longest name of the game
// is never cut.

#include <string>
#include <vector>

class CDC;
class CEnterprise;
class CMapDoc;

namespace CompanyNameWidths {
// The larger of widest and the text's width in dc's font (an empty text
// adds nothing).
int Wider(CDC& dc, int widest, const std::string& text);
// Each measured with the font selected on dc; 0 with nothing to measure.
int WidestName(const CMapDoc& map, const std::vector<const CEnterprise*>& companies, CDC& dc);
int WidestPresident(const std::vector<const CEnterprise*>& companies, CDC& dc);
}  // namespace CompanyNameWidths
