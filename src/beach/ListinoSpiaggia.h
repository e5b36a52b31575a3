#pragma once

#include "rooms/Rifiuto.h"

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
class TabellaRecord;
} // namespace vm::shared

namespace vm::beach {

// A beach price row as the price list window holds it: the texts as typed ("GG/MM" dates, comma
// decimals) and the type of the row.
struct RigaListinoSpiaggia {
    std::int32_t indice = 0; // 0: a new row
    QString listino, codice, descrizione, dal, al, settore, prezzo, iva, giorni;
    QString tipo; // "Articolo", "Attrezzatura" or "Pacchetto"
    // The row as the list read it when the operator picked it; nothing read for a new row.
    shared::RigheCaricate caricata{};
};

// The rows of TabellaListinoSpiaggia: a price of a list, code, sector, period of the reference year
// and length of stay ("01".."31") or season ("Stag."). For one list, code, description, days,
// sector and type no two periods meet, both end days included; the test runs again inside the save.
class ListinoSpiaggia
{
public:
    static constexpr const char *MessaggioDate = "Attenzione, inserire correttamente le date : formato GG/MM ";
    static constexpr const char *MessaggioPeriodoInUso = "Attenzione, periodo già in uso per questo articolo";
    static constexpr const char *Stagionale = "Stag.";
    static constexpr int LunghezzaNome = 50;

    enum class Esito { Eseguito, PeriodoInUso, Negato, NonEseguito };

    ListinoSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // A row of the list as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata();
    // A row as the messages name it: by its list and period as the list read it.
    static shared::AltraPostazione::Record nominata(const shared::RigheCaricate &caricata, std::int32_t indice);

    // Four typed characters as "GG/MM" (0106 gives 01/06); any other text as it is.
    static QString DataCorta(const QString &testo);
    // "GG/MM" with the year as a date; none when it forms none.
    static std::optional<vm::DateTime> data(const QString &giornoMese, int anno);

    // The checks of a save in order; on success the row's dates are completed: empty ones become
    // 01/01 and 31/12, a seasonal row takes the season's. The season must form dates of the year.
    static std::optional<rooms::Rifiuto> controlla(RigaListinoSpiaggia &riga, int anno, const QString &descrizioneImposta,
                                                   const QString &stagioneDal, const QString &stagioneAl);
    bool esiste(std::int32_t indice) const;
    // ControllaIntersezionePeriodoStessoArticolo: another row of the same list, code, description,
    // days, sector and type whose period meets the row's.
    bool periodoInUso(const RigaListinoSpiaggia &riga, int anno) const;
    // Adds or rewrites a row that passed controlla; `indice` takes the new row's number. A row
    // changed or deleted at another workstation since the list read it is not written
    // (NonEseguito): the clash comes back in `scontro`, for the operator to be asked.
    Esito salva(RigaListinoSpiaggia &riga, int anno, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);

private:
    bool consentito() const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::beach
