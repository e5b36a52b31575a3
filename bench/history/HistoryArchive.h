#pragma once

// The archive of a large hotel's history, for the benchmarks that compare a long history with a
// short one: 500 rooms on 5 floors booked back to back (a booking a room, two guests a booking on
// average, extras on a third of them), a registry of guests and the documents of the front desk
// (invoices, receipts, day takings and delivery notes with their lines and instalments), all in
// proportion to the days of history. Ten years hold 421 000 bookings, 842 000 booking guests,
// 200 000 registry guests and 200 000 documents with 600 000 lines; one month a 120th of them.
//
// Both histories end on the same day and hold the same pieces the benchmarks work on: two group
// bookings of 10 rooms and 30 guests each (the second right after the first in key order) in the
// month after the history, and an invoice of 50 lines with three instalments the day before today.
//
// Generating ten years takes a minute or two, so the archive is kept in a folder of cached files
// and reused; each run works on a copy. A cached archive is brought to this version's layout
// by the archive upgrade run, as an installed program brings an old archive.

#include "db/DateTime.h"

#include <QString>

#include <cstdint>

namespace bench {

struct HistoryArchive {
    static constexpr int kRooms = 500;
    static constexpr int kGroupRooms = 10;
    static constexpr int kGroupGuests = 30;
    static constexpr int kGroupExtras = 4;
    static constexpr int kInvoiceLines = 50;

    // The last day of the history's arrivals; the benchmarks' today.
    static vm::DateTime today() { return vm::DateTime::fromDate(2026, 5, 10); }

    QString path; // a copy of the cached archive, for one run
    int days = 0; // of history
    std::int32_t group = 0;     // the first group booking's key
    std::int32_t nextGroup = 0; // the second, the next key after the first
    // The invoice: type, date and number.
    QString invoiceType;
    vm::DateTime invoiceDate;
    std::int32_t invoiceNumber = 0;

    // The archive of `days` days of history, generated into `cacheFolder` when it is not there,
    // upgraded, and copied as `copyName` into `workFolder`.
    static HistoryArchive prepare(const QString &cacheFolder, int days, const QString &workFolder, const QString &copyName);
};

} // namespace bench
