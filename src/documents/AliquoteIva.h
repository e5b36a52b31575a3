#pragma once

#include <QString>

#include <array>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The nine VAT slots of the documents. A document line's rate finds its slot, and the slot ties
// the line to the per-slot totals of Testate (Imp0..Imp8, iva0..iva8): slot 0 is the rate 0,
// slots 1 to 8 hold the rates configured in the settings row (ValIva1..ValIva8). The program's
// table is StatoGlobale::fattura.AliquoteIva; each workstation loads it when the main window loads
// and again when it saves the configuration.
class AliquoteIva
{
public:
    static constexpr int NumeroSlot = 9;
    using Tabella = std::array<double, NumeroSlot>;

    // The rate of each slot while its configured value is missing or 0: a stored 0 never reaches
    // the table, so slots 1 to 5 never hold 0.
    static constexpr Tabella Predefinite{0, 20, 10, 4, 21, 23, 0, 0, 0};

    // A copy of the table: the checks see it as it stood when they were made.
    explicit AliquoteIva(const Tabella &tabella) : m_tabella(tabella) {}

    // The first slot, 0 to 8, that holds exactly this rate; 0 when none does (slot 0 collects the
    // lines whose rate is in no slot).
    int IndiceAliquotaIva(double aliquota) const;
    // Whether a typed rate is one of the table's: "0" is (slot 0); otherwise the text must read as
    // a number ("22", "5,5") that is the rate of one of slots 1 to 8. The empty text is not, nor is
    // a text that is no number ("ab"), whatever the slots hold.
    bool IsAliquotaIvaValida(const QString &testo) const;

    // Fills the table from the first row of Configurazioni: slot 0 is 0, each other slot its
    // ValIva field unless that is Null or 0, else its default. Without a row the table keeps what
    // it held. A failure to read is thrown to the caller (DbError) and leaves the table as it was.
    static void CaricaAliquoteIva(Tabella &tabella, const vm::db::Database &archivio);
    // The same on the archive at PercorsoArchivio, opened for the call.
    static void CaricaAliquoteIva(shared::StatoGlobale &stato);
    // The main window's load: a lock is waited out through the error routine, any other failure
    // leaves the table as it was and the load goes on.
    static void CaricaAliquoteIva(shared::StatoGlobale &stato, shared::GestoreErrori &errori);

private:
    Tabella m_tabella;
};

} // namespace vm::documents
