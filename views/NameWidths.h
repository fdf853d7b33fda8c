#pragma once
// The widths that the longest names of a game take in a font: the person
// names of the character data, the company names of the map data and of
// the companies, the area names and the directors' task names. Columns and
// panes that show such names are sized from them, so that none is cut.

class CDC;
class CVDoc;

namespace NameWidths {
// Each measured with the font selected on dc; 0 without a document.
int WidestPersonName(CVDoc* doc, CDC& dc);
int WidestCompanyName(CVDoc* doc, CDC& dc);
int WidestAreaName(CVDoc* doc, CDC& dc);
int WidestTaskName(CDC& dc);
}  // namespace NameWidths
