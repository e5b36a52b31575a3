#pragma once

#include "db/Database.h"
#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
}

namespace vm::authorities {

// The counts of one entry of the C/59 G: present the night before the day, arrived on it,
// departed on it; present the night of the day follows from them.
struct ConteggiC59G {
    std::int32_t precedenti = 0;
    std::int32_t arrivati = 0;
    std::int32_t partiti = 0;

    std::int32_t presenti() const { return precedenti + arrivati - partiti; }
    ConteggiC59G &operator+=(const ConteggiC59G &altri)
    {
        precedenti += altri.precedenti;
        arrivati += altri.arrivati;
        partiti += altri.partiti;
        return *this;
    }
};

// One row of StampaIstatC59G: its Indice (1, 2, ...) and R1 to R80, NULL where not written.
struct RigaC59G {
    static constexpr int Campi = 80;
    std::int32_t indice = 0;
    std::array<std::optional<QString>, Campi> r; // r[0] is R1

    const std::optional<QString> &campo(int n) const { return r[size_t(n - 1)]; }
};

// The ISTAT C/59 G sheet of a day: the guests by ISTAT residence (the 57 entries of the list
// "PAESE" for foreigners, one entry per residence for Italians), with the rooms occupied. Guests
// take part when arrived, of the company when one is chosen (OspitiIstat); a guest is Italian when
// Nazione is "Italia" in any case, foreign otherwise (a missing nation reads as the empty text, as
// a missing residence does). Every guest counts once: a foreign guest whose residence is no entry
// of "PAESE" is asked about as a missing residence is, and an Italian who arrives and leaves on the
// day has an entry of his residence.
class FoglioC59G
{
public:
    static constexpr int VociEstere = 57;
    static constexpr int VociItalianePerRiga = 20;
    static constexpr int Larghezza = 51;
    static constexpr const char *DatiMancanti = "STAMPA  CON  DATI  MANCANTI";

    // A guest of the day's windows.
    struct Ospite {
        QString nazione;
        QString residenza;
        std::optional<std::int64_t> arrivo;   // day numbers
        std::optional<std::int64_t> partenza;
    };

    explicit FoglioC59G(shared::GestoreErrori &errori) : m_errori(errori) {}

    // The 51 characters of an entry: the name (blanks for foreign entries and totals) in 14
    // columns, then the four counts right-aligned in 10, 7, 7 and 9 columns, each after a blank; a
    // count of 0 is blanks, one too wide for its column is "#".
    static QString voce(const QString &nome, const ConteggiC59G &conteggi);
    // The rows of the sheet of `giorno` for these guests.
    static QList<RigaC59G> righe(const QList<Ospite> &ospiti, const vm::DateTime &giorno);
    // The question on the guests present the night of `notte` without ISTAT data; `vigilia` for
    // the night before the day printed (one blank before "ci" instead of two).
    static QString domanda(const vm::DateTime &notte, bool vigilia);

    // Whether a guest present the night of `notte` lacks ISTAT data: an empty residence, or a
    // foreign residence that no entry of "PAESE" names. A failed read counts as none.
    bool datiMancanti(const vm::db::Database &archivio, const vm::DateTime &notte, const std::optional<QString> &azienda) const;

    // The guests of the day's windows, in the order they were stored. Throws the archive's failure.
    static QList<Ospite> ospiti(const vm::db::Database &archivio, const vm::DateTime &giorno, const std::optional<QString> &azienda);
    // The room lines current the night of the day whose room has an arrived guest of their booking
    // (of the company when one is chosen). Throws the archive's failure.
    static std::int32_t NumeroCamereOccupate(const vm::db::Database &archivio, const vm::DateTime &giorno,
                                             const std::optional<QString> &azienda);

    // Prepara_C_59_G after its questions: the sheet into StampaIstatC59G and the rooms occupied
    // into `camere`, as one operation. False when nothing was written (the operator has been told).
    bool prepara(const vm::db::Database &archivio, const vm::DateTime &giorno, const std::optional<QString> &azienda,
                 std::int32_t &camere) const;

private:
    shared::GestoreErrori &m_errori;
};

} // namespace vm::authorities
