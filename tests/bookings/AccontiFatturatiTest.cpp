// The mark a deposit document writes on the deposits it billed, inside its own write.
#include "bookings/BookingsTestArchive.h"

#include "bookings/AccontiPrenotazione.h"

#include "db/Database.h"

namespace vm::bookings::test {

namespace {

class AccontiFatturati : public BookingsRulesTest
{
protected:
    std::int32_t acconto(std::int32_t prenotazione, double dare, bool fatturato = false) const
    {
        return archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                  {"Tipo", QStringLiteral("Acconto")},
                                                                  {"Data", giorno(1, 7, 2025)},
                                                                  {"Dare", dare},
                                                                  {"EffettuataFatturaRicevuta", fatturato}});
    }
};

// Only the deposits billed are marked: one taken since the document's lines were made is not, and
// one billed that is gone meanwhile is named; other bookings' deposits are left alone.
TEST_F(AccontiFatturati, OnlyTheDepositsBilledAreMarked)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    const std::int32_t altra = archivio.prenotazione(2, giorno(1, 7, 2025));
    const std::int32_t a = acconto(p, 100);
    const std::int32_t b = acconto(p, 50);
    acconto(p, 30, true);
    acconto(altra, 70);
    const db::Database db = archivio.db();
    const shared::RigheCaricate letti = shared::RigheCaricate::leggi(
        db, {QStringLiteral("TabellaMovimenti"), QStringLiteral("Tipo = 'Acconto' AND IndicePrenotazioneAssociata = ?"), {p}});
    acconto(p, 200); // taken at another workstation
    db.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE Indice = ?"), {b});

    db::Transaction scrittura(db);
    const shared::RegistrazioneRecord::Insieme insieme = AccontiPrenotazione::segnaFatturati(db, letti, {a, b});
    scrittura.commit();
    EXPECT_EQ(insieme.scritte, (QList<std::int64_t>{a}));
    EXPECT_EQ(insieme.sparite, (QList<std::int64_t>{b}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata = %1, Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti"
                                            " ORDER BY Indice")
                                 .arg(p)),
              (QStringList{QStringLiteral("1|100|Vero"), QStringLiteral("1|30|Vero"), QStringLiteral("0|70|Falso"),
                           QStringLiteral("1|200|Falso")}));
}

} // namespace

} // namespace vm::bookings::test
