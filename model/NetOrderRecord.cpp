#include "model/NetOrderRecord.h"

#include <string_view>

#include "model/MercavoError.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"

bool CNetOrderRecord::Build(const CCmdSet& order, int company, std::string& text,
                            std::string& error) {
    CNetRecordBuilder builder(kClass, kGroup, kCode);
    if (company >= 0) builder.Int(company, kCompanyWidth);
    if (!builder.Ok()) {
        error = builder.Error();
        return false;
    }
    std::string out = builder.Text();
    const size_t room = static_cast<size_t>(kNetRecordTextLimit) - out.size();
    if (!order.AppendText(out, room)) {
        error = "order of type " + std::to_string(order.GetOrderType()) + " does not fit";
        return false;
    }
    text = std::move(out);
    return true;
}

bool CNetOrderRecord::Read(const NetRecordBytes& record, bool withCompany, int& company,
                           CCmdSet& order, std::string& failed) {
    CNetRecordReader reader(record);
    int sender = -1;
    if (withCompany && !reader.ReadInt(kCompanyWidth, sender, "company")) {
        failed = reader.FailedField();
        return false;
    }
    // Digits only: "-000" would read as company 0.
    if (withCompany && (sender < 0 || record[kNetPayloadStart] == '-')) {
        failed = "company";
        return false;
    }
    // The order's text ends at the record's zero byte.
    std::string_view rest = reader.Rest();
    rest = rest.substr(0, rest.find('\0'));
    CCmdSet read;
    try {
        if (read.ReadText(rest) != rest.size()) {
            failed = "bytes after the order";
            return false;
        }
    } catch (eMERCAVO_ERROR) {
        failed = "order";
        return false;
    }
    // The text must be the one the order writes: a field with blanks, a
    // plus sign or letters in it would otherwise read as some number.
    std::string again;
    if (!read.AppendText(again, rest.size()) || again != rest) {
        failed = "order fields";
        return false;
    }
    company = sender;
    order = std::move(read);
    return true;
}
