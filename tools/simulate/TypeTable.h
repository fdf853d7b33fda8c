#pragma once
// What each structure type the companies may build earns on a typical lot
// of the game's map: its price, the year's income and costs (upkeep and the
// staff's pay, as the first company's) and how many months pay the price
// back, alone and with the land. The median over lots of the map where the
// type fits; the data's balance is tuned by it.

#include <string>

class CVDoc;

class CTypeTable {
public:
    explicit CTypeTable(CVDoc& doc) : m_doc(doc) {}
    // One line per type; false when the file cannot be written.
    bool Write(const std::string& path);

private:
    CVDoc& m_doc;
};
