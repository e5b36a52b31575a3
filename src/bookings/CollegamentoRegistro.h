#pragma once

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

    // CaricaDatiCliente: the record of the key; nothing for 0 or a key without a record.
    std::optional<Dati> carica(std::int32_t indice) const;

    // AggiungiCliente. `dati.maschioFemmina` "" keeps the stored sex (NULL in a new record).
    // Refused, after its message, when the first record holding the company name (in the order of
    // the key) is not the linked one, or when another record holds the code; nothing is then
    // written and the link is left as it was. A linked record is left unchanged when
    // `nonModificare`. A new record's key comes back in `indice`. Checks and write are one
    // operation; a failure is told and nothing of it stays.
    bool AggiungiCliente(const Dati &dati, std::int32_t &indice, bool nonModificare);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
};

} // namespace vm::bookings
