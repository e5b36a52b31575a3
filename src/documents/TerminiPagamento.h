#pragma once

#include "documents/TerminePagamento.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The payment terms of TabellaPagamenti, keyed by their description, which the archive compares
// without regard to letter case. Each call opens the archive at PercorsoArchivio; a save or a
// delete is one transaction, and on failure nothing of it stays and the operator is told.
class TerminiPagamento
{
public:
    // A term as the operator typed it in the payment-terms form.
    struct Voci {
        QString DescrizionePagamento;
        QString Nota;
        QString NumeroDiRate;
        QString GiorniTraRate;
        QString MesiTraRate;
        QString GiorniDaPrimaRata;
        QString MesiDaPrimaRata;
        QString DecorrenzaRate;
        QString RipartizioneIva;
        bool SegnaPagato = false;
        bool InStampaRiba = false;
    };

    // AltraPostazione: the term the form loaded was changed by another workstation since; nothing
    // is deleted.
    enum class Cancellazione { Cancellato, NonEsiste, NonEseguita, AltraPostazione };

    // A term as its save writes and compares it, known by its description.
    static const shared::TabellaRecord &dichiarato();

    TerminiPagamento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // Every description, in the order the table gives them; empty when the table cannot be read.
    QStringList Descrizioni() const;
    // The term of that description; nullopt when there is none or it cannot be read. `lettura`,
    // when given, takes the row whole, as read at the same moment, for the save to compare.
    std::optional<TerminePagamento> Leggi(const QString &descrizione, shared::RigheCaricate *lettura = nullptr) const;
    static std::optional<TerminePagamento> leggi(const vm::db::Database &db, const QString &descrizione);

    static constexpr int MassimoRate = 999;

    // "" when the entries may be saved; otherwise the refusal: an empty description, a number of
    // instalments below 1 or above MassimoRate, or a count that is no whole number within a Long.
    static QString ControlloCampi(const Voci &voci);
    // Adds the term, or rewrites every field but the stored description of the term with that
    // description. Counts are stored as the whole part, toward minus infinity, of the number typed
    // (an empty entry is 0). False when nothing was written. When the term saved is the one of
    // `caricata` (the row as the form read it) and it stands changed or deleted by another
    // workstation, nothing is written and the clash comes back in `scontro`.
    bool Registra(const Voci &voci, const shared::RigheCaricate &caricata = {},
                  std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    // Deletes the term of that description. When it is the one of `caricata` (the row as the form
    // read it) and another workstation changed it since, nothing is deleted and the clash comes back
    // in `conflitto`; one deleted since is NonEsiste.
    Cancellazione Cancella(const QString &descrizione, const shared::RigheCaricate &caricata = {},
                           std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr);

    // The whole part of a typed count, toward minus infinity: "2,9" gives 2, "-2,5" gives -3, ""
    // gives 0. A count beyond a long throws ErroreEsecuzione (Overflow).
    static std::int32_t ParteIntera(const QString &testo);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
