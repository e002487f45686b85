#pragma once

class SalesHandOver;

// The windows of the other subsystems that the sales screen's side menu opens
// (stock, price check, goods receiving, groups, customers, the customer list,
// suppliers, the sold items and sales records, the day's summary), handed to
// the hand-over as its openers. The sales windows themselves know none of them.
void handInBackOffice(SalesHandOver& sales);
