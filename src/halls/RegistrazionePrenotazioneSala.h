#pragma once

#include "halls/FatturatoPrenotazioneSala.h"
#include "halls/PrenotazioneSala.h"

#include "rooms/Rifiuto.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"

#include <optional>

namespace vm::db {
class Database;
class Recordset;
} // namespace vm::db

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::halls {

// The save of a hall booking. The window runs the checks first (number, date, every grid row, the
// customer), asks its question about an existing booking, and only then calls registra(): the
// customer's registry row, the header, the extras, the contacts and the hall rows are one
// operation that repeats the number, customer and hall availability checks inside it, so that two
// workstations cannot book the same hall slot. A new customer's code is drawn there too, so that a
// code taken meanwhile at another workstation is never offered. The deposits are left as they are.
//
// Several workstations work on one archive: the booking is a declared record
// (RecordPrenotazioneSala) saved through the shared piece against what the window loaded. A
// booking deleted elsewhere is never stored again, and one whose header was changed elsewhere is
// refused; the rows are written by their keys, so that what another workstation added or changed
// stays. The deposits' total and the booking's total are worked out from the stored rows, never
// taken from the window. The customer's registry card gets only the fields changed in the window
// since the customer was loaded into it; one of them changed on the card elsewhere meanwhile, or a
// card deleted elsewhere, is asked about first, and nothing is written before the answer. The
// values the save writes are read once from what the window holds.
class RegistrazionePrenotazioneSala
{
public:
    static constexpr const char *MessaggioPeriodoImpegnato = "Attenzione il periodo è già impegnato da una prenotazione";
    static constexpr const char *MessaggioClienteMancante = "Attenzione inserire il cliente!";
    static constexpr const char *MessaggioGiaInArchivio = "Il cliente è già in archivio, selezionarlo dall'elenco";
    static constexpr const char *MessaggioData = "Attenzione valorizzare correttamente la data di prenotazione";
    static constexpr const char *MessaggioNonSalvata = "Attenzione, la prenotazione non è stata salvata.";

    // The numbers the operator typed in the header, as their fields take them.
    struct NumeriTestata {
        std::int32_t numero = 0;
        double abbuono = 0;
        double totale = 0;
    };
    // The booking number (a whole number from 1), the discount and the total (amounts), read with
    // the shared reader; the refusal names the box and nothing is read.
    static std::optional<rooms::Rifiuto> leggiNumeri(const TestataSala &t, NumeriTestata &numeri);

    enum class Esito {
        Registrata,
        Rifiutata,
        AltraPostazione, // changed or deleted at another workstation since the window loaded it
        NonEseguita,
    };
    struct Risultato {
        Esito esito = Esito::NonEseguita;
        rooms::Rifiuto rifiuto = {};                 // Rifiutata: what the operator is told
        shared::AltraPostazione::Conflitto conflitto = {}; // AltraPostazione: the booking and what happened to it
        // AltraPostazione over the customer's card, which the operator is asked about: the card as
        // stored now, the base of the save made after Yes.
        std::optional<shared::AltraPostazione::Scontro> scheda = {};
        // Rifiutata because the save changes what a document made from the booking billed: that
        // document (the last one), which the question in `rifiuto` names; the operator is asked.
        std::optional<FatturatoPrenotazioneSala::Documento> fatturato = {};
    };

    RegistrazionePrenotazioneSala(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi);

    // The checks of the save before its question, in order: the header's numbers, the number free
    // in the year of the date, the date, every row of the three grids, the customer. The
    // customer's company name is composed here, and the booking read into p.valori; nothing is
    // written.
    std::optional<rooms::Rifiuto> controlla(PrenotazioneSala &p) const;
    // Every row of the grids: dates, and hall times, as the save stores them.
    static std::optional<rooms::Rifiuto> controllaRighe(const PrenotazioneSala &p);

    // Writes the booking. On Registrata the header's new key is in p.testata.indice, a new
    // customer's key and code in p.testata.cliente, its state in p.testata.stato, and the grids'
    // rows, p.caricata and p.letto are the booking as now stored (the rows with their keys); on any
    // other answer nothing was written and `p` is as it was. `schedaDopoDomanda`: after the
    // operator's Yes to the question about the customer's card, the card as it stood then.
    // A save that changes what a document made from the booking billed writes nothing and is
    // refused with that document and the question to ask, unless it is `fatturatoAccettato`, the
    // one the operator agreed to leave as it is: the booking is then saved, and left not settled.
    Risultato registra(PrenotazioneSala &p, bool multiAzienda, const shared::RigheCaricate *schedaDopoDomanda = nullptr,
                       const FatturatoPrenotazioneSala::Documento *fatturatoAccettato = nullptr);
    // How the question about the customer's card names it.
    static shared::AltraPostazione::Record recordScheda(const PrenotazioneSala &p);

private:
    // The booking as typed values, from the window's texts.
    static shared::RecordDelForm valori(const PrenotazioneSala &p, const NumeriTestata &numeri, const vm::DateTime &data);
    static std::optional<rooms::Rifiuto> controllaClienteIn(const vm::db::Database &db, const ClienteSala &c);
    // How the save's refusals and questions name the booking: its number as the window loaded it.
    static shared::AltraPostazione::Record record(const PrenotazioneSala &p);
    // TotaleAcconto and Totale of the stored rows.
    static void scriviTotali(const vm::db::Database &db, std::int64_t indice, double abbuono);
    // The first hall row that a row of another booking takes meanwhile.
    std::optional<rooms::Rifiuto> salaImpegnata(std::int32_t indice, const QList<shared::RigaRecord> &sale) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
};

} // namespace vm::halls
