#pragma once
// What the sales ranking reads of the proceeds dialog that owns it: its
// records in ranking order, each a company with its year's figures.

#include "model/services/DialogService.h"

class ISalesListOwner {
public:
    // A company's line with its shared rank; 0: the record's position + 1.
    struct SRecord : SSalesLine {
        int rank = 0;
    };

    virtual ~ISalesListOwner() = default;
    virtual int GetSalesRecordCount() const = 0;
    // False outside the records.
    virtual bool GetSalesRecord(int record, SRecord& out) const = 0;
};
