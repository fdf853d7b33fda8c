/*
 * Chooses the service that answers the player's order confirmations and refusals.
 */
#include "model/services/OrderReportService.h"

#include "model/services/Services.h"

IOrderReportService& Services::OrderReport() {
    static CDetachedOrderReportService detached;
    // nullptr when the registered report service does not also implement the order interface.
    auto* orders = dynamic_cast<IOrderReportService*>(&Report());
    return orders ? *orders : detached;
}
