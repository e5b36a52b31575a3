#pragma once

#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/DateTime.h"

#include <QString>

#include <cstdint>

namespace vm::gara {

// The room booking the race works on, as the seed stores it, and the days of its charges: two
// rooms for the whole of August, two guests. Every workstation runs with the program's state as
// an administrator's, the charges' VAT rates and the deposits of room bookings.
class Scena
{
public:
    static constexpr int Numero = 1;
    static QString camera(int riga) { return riga == 0 ? QStringLiteral("101") : QStringLiteral("102"); }
    static vm::DateTime arrivo() { return vm::DateTime::fromDate(2025, 8, 1); }
    static vm::DateTime partenza() { return vm::DateTime::fromDate(2025, 8, 31); }
    // A day inside the stay, other from round to round.
    static vm::DateTime giorno(int giro) { return vm::DateTime::fromDate(2025, 8, 2).addDays(giro % 28); }

    // The booking's key.
    static std::int32_t prenotazione(const vm::db::Database &db)
    {
        return std::int32_t(db.scalar(QStringLiteral("SELECT Indice FROM TabellaPrenotazioni WHERE NumeroPrenotazione = ?"), {Numero}).toLong());
    }

    static void prepara(shared::StatoGlobale &stato, const QString &archivio)
    {
        auto &p = stato.programma;
        p.PercorsoArchivio = archivio;
        p.UtenteCorrente = QStringLiteral("Amministratore");
        p.UtenteAmministratore = true;
        p.PasswordAmministratoreVerificata = true;
        auto &c = stato.configurazione;
        c.CheckInDalleOre = vm::DateTime::fromTime(12, 0);
        c.CheckIn = vm::DateTime::fromTime(14, 0);
        c.CheckOut = vm::DateTime::fromTime(10, 0);
        c.IvaPrenotazioni = 10;
        c.IvaRistorante = 10;
        c.IvaSky = 22;
        c.IvaSpiaggia = 22;
        c.IvaCentralino = 22;
        stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Camere");
    }
};

} // namespace vm::gara
