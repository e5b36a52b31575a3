#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RiscritturaRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

// The link between a guest of the booking and the guests' registry TabellaAnagrafiche: a person's
// registry data read into the guest panel, and the panel's personal data written back at once
// when the guest is entered into the booking (a new record for a person not yet there, the linked
// record updated otherwise). The stay (room, dates, board, role) is no registry data.
//
// Several workstations work on one archive: the write-back goes through the shared piece
// (RiscritturaRecord) against the card as the panel's fields were filled from it. Only the fields
// changed in the panel since are written; one of them changed on the card elsewhere meanwhile, or
// a card deleted elsewhere, is asked about before anything is written.
class CollegamentoRegistro
{
public:
    static constexpr const char *MessaggioGiaInArchivio = "Il cliente è già in archivio, selezionarlo dall'elenco";
    static constexpr const char *MessaggioCodiceUsato = "Attenzione, l'anagrafica non è stata salvata: codice già utilizzato";
    static constexpr const char *MessaggioNonSalvata = "Attenzione, l'anagrafica non è stata salvata.";
    static constexpr const char *DomandaEsistente = "Attenzione la scheda cliente già esiste, caricarla?";

    // The registry fields as the panel's boxes hold them, in the order of loading.
    enum Testo {
        CodiceAnagrafica, RagSociale, Nome, Cognome, Indirizzo, Cap, Comune, Provincia, Piva, CodiceFiscale, Cellulare,
        Telefono, Fax, Email, Web, Note, NroDocumento, TipoDocumento, DataDocumento, LuogoDocumento, DataNascita,
        LuogoNascita, ProvinciaDiNascita, StatoDiNascita, Cittadinanza, Nazione, ResidenzaIstat, Testi
    };
    enum Scambio { ResidenzaItaliana, ResidenzaEstera, NascitaItalia, NascitaEstero, DocumentoItalia, DocumentoEstero, Scambi };
    struct Dati {
        std::array<QString, Testi> testi;         // dates as dd/mm/yyyy, NULL as ""
        QString maschioFemmina;                   // as stored: "Maschio", "Femmina" or anything else
        std::array<std::optional<bool>, Scambi> scambi; // NULL: none stored
    };
    static const char *campo(Testo t);
    static const char *campo(Scambio s);

    CollegamentoRegistro(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi);

    // The registry card as the guest panel fills it and writes it back.
    static const shared::TabellaRecord &scheda();
    // The panel's data as the card's typed fields: a date that does not read is NULL, no sex NULL
    // (the stored one stays).
    static shared::RigaRecord valori(const Dati &dati, std::int32_t indice);

    // CaricaDatiCliente: the record of the key; nothing for 0 or a key without a record.
    std::optional<Dati> carica(std::int32_t indice) const;
    // The card of the key as stored now, as the write-back compares it; nothing read for 0 or a
    // key without a record.
    shared::RigheCaricate letta(std::int32_t indice) const;

    // What a write-back of a card did: `fatto` when the caller may go on; `domanda` when nothing
    // was written because the card changed (or went) elsewhere in a field changed here: the
    // operator is asked, and Yes writes back again against `domanda->ora`.
    struct Scritta {
        bool fatto = false;
        std::optional<shared::AltraPostazione::Scontro> domanda;
        shared::RigheCaricate letta; // the card as stored once written
    };

    // AggiungiCliente. `dati.maschioFemmina` "" keeps the stored sex (NULL in a new record).
    // Refused, after its message, when the first record holding the company name (in the order of
    // the key) is not the linked one, or when another record holds the code; nothing is then
    // written and the link is left as it was. A linked record is left unchanged when
    // `nonModificare`. A new record's key comes back in `indice`. Checks and write are one
    // operation; a failure is told and nothing of it stays.
    // `caricata`: the card as the panel's fields were filled from it; `base`: what the write-back
    // compares with (`caricata.letta`, or the card as asked about).
    Scritta AggiungiCliente(const Dati &dati, std::int32_t &indice, bool nonModificare, const shared::RecordRiscritto &caricata,
                            const shared::RigheCaricate &base);
    // The same with no reading of the card kept: every field written, a card gone asked about.
    bool AggiungiCliente(const Dati &dati, std::int32_t &indice, bool nonModificare);

    // The write-back of the fields of `tabella` (the card as one form fills it): the checks of the
    // company name and of the code, then the shared piece. `nuova`: all that a new card gets.
    Scritta scriviScheda(const shared::TabellaRecord &tabella, const shared::RigaRecord &adesso, const shared::RigaRecord &nuova,
                         std::int32_t &indice, bool nonModificare, const shared::RecordRiscritto &caricata,
                         const shared::RigheCaricate &base);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
};

} // namespace vm::bookings
