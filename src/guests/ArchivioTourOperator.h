#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

// One row of TabellaTourOperator: a tour operator that bookings can name (they copy its name and
// code; nothing links to the row).
struct TourOperator {
    std::int32_t indice = 0;
    QString Codice;
    QString RagSociale;
    QString Indirizzo;
    QString Cap;
    QString Citta;
    QString Provincia;
    QString Piva;
    QString CodiceFiscale;
    QString Telefono;
    QString Fax;
    QString Web;
    QString Email;
    QString Note;
};

// The tour operators of the archive at PercorsoArchivio: the list and its writes. Each write is
// one transaction; the code no other row holds is checked again inside it.
class ArchivioTourOperator
{
public:
    enum class Esito {
        Eseguito,
        CodiceMancante,
        RagioneSocialeMancante,
        CodiceInUso,
        Annullato,
        NonEseguito,
        NessunoSelezionato,
        AltraPostazione, // changed or deleted elsewhere since the list read it: nothing written
    };

    static constexpr const char *MessaggioCodice = "Attenzione, inserire un codice!";
    static constexpr const char *MessaggioRagioneSociale = "Attenzione, inserire una ragione sociale!";
    static constexpr const char *MessaggioCodiceInUso = "Attenzione, il codice è già in uso!";
    static constexpr const char *DomandaAggiornamento =
        "Attenzione si stà aggiornando un tour operator già esistente. Continuare?";
    static constexpr const char *MessaggioNessuno = "Attenzione, selezionare il tour operator da cancellare";
    static constexpr const char *DomandaCancellazione = "Attenzione, cancellare il tour operator selezionato?";

    // A tour operator as its save writes and compares it.
    static const vm::shared::TabellaRecord &dichiarato();

    ArchivioTourOperator(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori, vm::shared::Avvisi &avvisi);

    // Every tour operator, in order of business name; `lettura`, when given, takes the rows
    // whole, as read at the same moment, for the save to compare.
    QList<TourOperator> Elenco(vm::shared::RigheCaricate *lettura = nullptr) const;

    // Saves the boxes: a new row when `t.indice` names none, else that row after `conferma`.
    // Code and business name are required; a code another row holds is refused. Each refusal is
    // told. Texts are stored as typed. A row of `lettura` (the row as the list read it) that
    // another workstation changed or deleted since is not written: AltraPostazione, the clash in
    // `scontro`.
    Esito Registra(const TourOperator &t, const std::function<bool()> &conferma, const vm::shared::RigheCaricate &lettura = {},
                   std::optional<vm::shared::AltraPostazione::Scontro> *scontro = nullptr);
    // Deletes the row after `conferma`; a row another workstation deleted already deletes nothing.
    // A row of `lettura` that another workstation changed since is not deleted: AltraPostazione,
    // the clash in `conflitto`.
    Esito Elimina(std::int32_t indice, const std::function<bool()> &conferma, const vm::shared::RigheCaricate &lettura = {},
                  std::optional<vm::shared::AltraPostazione::Conflitto> *conflitto = nullptr);

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
    vm::shared::Avvisi &m_avvisi;
};

} // namespace vm::guests
