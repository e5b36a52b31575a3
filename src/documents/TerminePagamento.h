#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::documents {

// A payment term, one row of TabellaPagamenti keyed by its description: how many instalments a
// document total is split into, when the first falls due and how far apart the others are,
// whether due dates move to the end of their month, and how the VAT is spread over them.
// A field the row holds as Null is nullopt here.
struct TerminePagamento {
    QString DescrizionePagamento;
    QString Nota;
    std::optional<std::int32_t> NumeroDiRate;
    std::optional<std::int32_t> GiorniTraRate;
    std::optional<std::int32_t> MesiTraRate;
    std::optional<std::int32_t> GiorniDaPrimaRata;
    std::optional<std::int32_t> MesiDaPrimaRata;
    std::optional<QString> DecorrenzaRate;
    std::optional<QString> RipartizioneIva;
    bool SegnaPagato = false;  // picking the term ticks the document's "Pagato" box
    bool InStampaRiba = false; // meant for bank receipts

    // DecorrenzaRate: the due dates as computed, or each moved to the last day of its month. Any
    // other text counts as the first.
    static QString DataFattura() { return QStringLiteral("Data fattura"); }
    static QString FineMeseDataFattura() { return QStringLiteral("Fine mese data fattura"); }
    // RipartizioneIva, with more than one instalment: the whole total in equal parts; the VAT
    // alone first, then the taxable amount in equal parts; the taxable amount in equal parts with
    // the whole VAT on the first.
    static QString IvaSuTutteLeRate() { return QStringLiteral("Iva su tutte le rate"); }
    static QString PrimaRataSoloIva() { return QStringLiteral("1° rata solo Iva"); }
    static QString IvaTuttaSullaPrimaRata() { return QStringLiteral("Iva tutta sulla 1° rata"); }
};

} // namespace vm::documents
