#include "switchboard/AddebitoChiamate.h"

#include "switchboard/ScritturaCentralino.h"

#include "bookings/AddebitoCamera.h"

#include "shared/Conversioni.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QList>

#include <exception>

namespace vm::switchboard {

namespace {

struct ChiamataDaAddebitare {
    std::int32_t indice = 0;
    vm::DateTime data, ora, durata;
    QString camera;
    double importo = 0;
    QString stato, addebitatoA;
    std::int64_t prenotazione = 0;
};

// The claim: the call takes its new state only while no charge has marked it, here or elsewhere.
const QString kSegnaChiamata = QStringLiteral(
    "UPDATE TabellaMovimentiCentralino SET Stato = ?, AddebitatoA = ?, IndicePrenotazioneAssociata = ?"
    " WHERE Indice = ? AND (Stato IS NULL OR Stato <> ?)");

const QString kChiamateDaAddebitare = QStringLiteral(
    "SELECT Indice, Data, Ora, Durata, NroCamera, Importo, Stato, AddebitatoA, IndicePrenotazioneAssociata"
    " FROM TabellaMovimentiCentralino WHERE Indice > 0 AND (Stato IS NULL OR Stato <> ?)");

QList<ChiamataDaAddebitare> chiamateLette(const vm::db::Database &db, const QString &condizione, const vm::db::Params &parametri)
{
    QList<ChiamataDaAddebitare> chiamate;
    vm::db::Recordset rs = db.openRecordset(kChiamateDaAddebitare + condizione, parametri);
    for (; !rs.eof(); rs.moveNext())
        chiamate << ChiamataDaAddebitare{std::int32_t(rs.value(0).toLong()), rs.value(1).toDate(), rs.value(2).toDate(),
                                         rs.value(3).toDate(), rs.value(4).toString(), shared::ConvertiInNumero(rs.value(5)),
                                         rs.value(6).toString(), rs.value(7).toString(), rs.value(8).toLong()};
    return chiamate;
}

QList<ChiamataDaAddebitare> chiamateDaAddebitare(const vm::db::Database &db)
{
    return chiamateLette(db, QStringLiteral(" ORDER BY Indice"), {QString::fromLatin1(AddebitoChiamate::Addebitato)});
}

// The call `indice` as stored now, while it is still to charge.
std::optional<ChiamataDaAddebitare> chiamataDaAddebitare(const vm::db::Database &db, std::int32_t indice)
{
    const QList<ChiamataDaAddebitare> c =
        chiamateLette(db, QStringLiteral(" AND Indice = ?"), {QString::fromLatin1(AddebitoChiamate::Addebitato), indice});
    return c.isEmpty() ? std::nullopt : std::optional(c.constFirst());
}

// The call charged as an extra "Telefono"; the booking invoiced in full is charged all the same,
// since no operator is there to ask, and left not settled.
bookings::AddebitoCamera::Esito aggiungiAddebito(const vm::db::Database &db, const ChiamataDaAddebitare &c, std::int32_t prenotazione,
                                                double iva)
{
    return bookings::AddebitoCamera::aggiungi(db,
                                              {prenotazione, c.data, QStringLiteral("Telefono"), AddebitoChiamate::descrizione(c.ora, c.durata),
                                               c.importo, iva, c.camera},
                                              bookings::AddebitoCamera::SeFatturata::Addebita);
}

} // namespace

AddebitoChiamate::AddebitoChiamate(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori,
                                   vm::shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

vm::DateTime AddebitoChiamate::giornoDiRicerca(const vm::DateTime &data, const vm::DateTime &ora, const vm::DateTime &checkIn)
{
    const vm::DateTime giorno = data.dateOnly();
    return ora.secondsOfDay() >= checkIn.secondsOfDay() ? giorno : giorno.addDays(-1);
}

QString AddebitoChiamate::descrizione(const vm::DateTime &ora, const vm::DateTime &durata)
{
    return QStringLiteral("Ora ") + ora.toTimeText() + QStringLiteral(" - Durata: ") + durata.toTimeText();
}

std::optional<std::int32_t> AddebitoChiamate::prenotazioneDellaNotte(const vm::db::Database &db, const QString &nroCamera,
                                                                      const vm::DateTime &giorno)
{
    // A call whose extension has no room (missing from the pairing table) goes to nobody.
    if (nroCamera.trimmed().isEmpty())
        return std::nullopt;
    const vm::db::Value prenotazione = db.scalar(
        QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimenti WHERE Tipo = 'PrenotazioneCamera'"
                       " AND NroCamera = ? AND Dal <= ? AND Al > ? AND PrenotazioneChiusa = 0 ORDER BY Indice")
            + vm::db::firstRowsClause(1),
        {nroCamera, giorno, giorno});
    if (prenotazione.isNull())
        return std::nullopt;
    return std::int32_t(prenotazione.toLong());
}

AddebitoChiamate::Esito AddebitoChiamate::AddebitaMovimenti()
{
    Esito esito;
    vm::db::Database db;
    QList<ChiamataDaAddebitare> chiamate;
    try {
        db = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
        chiamate = chiamateDaAddebitare(db);
    } catch (const std::exception &) {
        esito.completo = false;
        return esito;
    }
    const auto &configurazione = m_stato.configurazione;
    const QString addebitato = QString::fromLatin1(Addebitato);
    for (const ChiamataDaAddebitare &c : chiamate) {
        const vm::DateTime giorno = giornoDiRicerca(c.data, c.ora, configurazione.CheckInDalleOre);
        std::optional<std::int32_t> trovata;
        try {
            trovata = prenotazioneDellaNotte(db, c.camera, giorno);
        } catch (const std::exception &) {
            esito.completo = false;
            break;
        }
        bool scritta = true;
        if (trovata) {
            const QString descrizione = shared::Lookups(m_stato, m_errori, m_avvisi).DescrizionePrenotazione(*trovata);
            bool addebitata = false;
            scritta = ScritturaCentralino::esegui(db, [&] {
                addebitata = false;
                // What was found is found again inside the write, and the call charged as stored
                // then, so that a booking closed or a call charged or deleted meanwhile by another
                // workstation is never charged.
                const std::optional<ChiamataDaAddebitare> ora = chiamataDaAddebitare(db, c.indice);
                if (!ora || prenotazioneDellaNotte(db, ora->camera, giornoDiRicerca(ora->data, ora->ora, configurazione.CheckInDalleOre))
                                != trovata)
                    return;
                if (db.execute(kSegnaChiamata, {addebitato, descrizione, *trovata, c.indice, addebitato}) == 0)
                    return;
                // A booking billed in full before the call: the list says so, for the call to be billed.
                if (aggiungiAddebito(db, *ora, *trovata, configurazione.IvaCentralino).fatturata)
                    db.execute(QStringLiteral("UPDATE TabellaMovimentiCentralino SET AddebitatoA = ? WHERE Indice = ?"),
                               {descrizione + QString::fromUtf8(DopoLaFattura), c.indice});
                addebitata = true;
            });
            esito.addebitate += addebitata ? 1 : 0;
        } else {
            ++esito.nonAddebitate;
            // A call already marked so is left as it is: nothing of it changes.
            if (c.stato == QLatin1String(NonAddebitato) && c.addebitatoA == QLatin1String(NessunaPrenotazione)
                && c.prenotazione == 0)
                continue;
            scritta = ScritturaCentralino::esegui(db, [&] {
                db.execute(kSegnaChiamata, {QString::fromLatin1(NonAddebitato), QString::fromLatin1(NessunaPrenotazione), 0,
                                            c.indice, addebitato});
            });
        }
        if (!scritta) {
            esito.completo = false;
            break;
        }
    }
    return esito;
}

} // namespace vm::switchboard
