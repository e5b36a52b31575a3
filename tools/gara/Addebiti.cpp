/*
 * Charges one extra per round to the race's booking, taking restaurant, telephone, Sky event and
 * beach in turn. giro pauses, picks the area from the round number and times it; the area's method
 * stores the source row where it needs one, charges it through that area's own class, and reports
 * the outcome, the charge's key and the amount in cents. A method that stops early reports the
 * outcome alone, without key or amount. The restaurant also keeps state between rounds: a charged
 * meal may be remembered and its charge cancelled in a later round.
 */
#include "tools/gara/Addebiti.h"

#include "tools/gara/Pausa.h"
#include "tools/gara/Scena.h"

#include "beach/AddebitoPrenotazioneSpiaggia.h"
#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "paytv/ImportazioneEventiSky.h"
#include "restaurant/AddebitoRistorante.h"
#include "restaurant/RegistrazionePrenotazione.h"
#include "switchboard/AddebitoChiamate.h"

#include <cmath>

namespace vm::gara {

namespace {

// Rounds to the nearest cent instead of truncating, since a sum such as 31.45 has no exact double
// and its product with 100 may fall just under 3145.
qint64 inCentesimi(double importo)
{
    return std::llround(importo * 100);
}

// A new row of another area's table, as that area's window stores it; its Indice.
std::int32_t nuovaRiga(const vm::db::Database &db, const QString &tabella, std::initializer_list<std::pair<const char *, vm::db::Value>> valori)
{
    // The condition is there to match no row: the recordset supplies the table's columns for
    // addNew without loading its contents.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Indice = -1").arg(tabella));
    rs.addNew();
    for (const auto &[campo, valore] : valori)
        rs.setValue(QString::fromLatin1(campo), valore);
    // The key is read between addNew and update, while the new row is still the current one.
    const auto indice = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
    rs.update();
    return indice;
}

} // namespace

// Reads the restaurant booking as a window would hold it, for the charge or cancellation that
// follows to be given. If the archive does not open or the reading fails, the result is an empty
// RecordLetto.
shared::RecordLetto Addebiti::pastoLetto(std::int32_t pasto) const
{
    shared::RecordLetto letta;
    if (const auto db = m_gara.errori.open(m_gara.stato.programma.PercorsoArchivio))
        m_gara.errori.step([&] { letta = shared::RecordLetto::leggi(*db, restaurant::RegistrazionePrenotazione::dichiarato(), pasto); });
    return letta;
}

QString Addebiti::area(int giro)
{
    // These cases must stay in step with the switch in giro, or a round would be reported under
    // the wrong area. Round 7 gives 7 % 4 = 3, the Sky event, in both.
    switch (giro % 4) {
    case 1: return QStringLiteral("Ristorante");
    case 2: return QStringLiteral("Telefono");
    case 3: return QString::fromLatin1(paytv::ImportazioneEventiSky::TipoAccessorio);
    default: return QStringLiteral("Spiaggia");
    }
}

Resoconto Addebiti::giro(int giro)
{
    pausa(m_gara.io, giro, 0, 6000);
    Resoconto r;
    r.metti(QStringLiteral("area"), area(giro));
    r.metti(QStringLiteral("inizio"), istante());
    switch (giro % 4) {
    case 1: ristorante(giro, r); break;
    case 2: telefono(giro, r); break;
    case 3: eventoSky(giro, r); break;
    default: spiaggia(giro, r); break;
    }
    r.metti(QStringLiteral("fine"), istante());
    return r;
}

void Addebiti::ristorante(int giro, Resoconto &r)
{
    using restaurant::AddebitoRistorante;
    const QString &archivio = m_gara.stato.programma.PercorsoArchivio;
    if (m_pastoDaRiprendere != 0) {
        // "Cancella Addebito" of the restaurant booking charged two restaurant rounds ago, as the
        // list shows it.
        const shared::RecordLetto letta = pastoLetto(m_pastoDaRiprendere);
        std::optional<shared::AltraPostazione::Stato> altrove;
        // Two things must hold for the cancellation to count: the write succeeded, and altrove
        // stayed empty, meaning that no state from another workstation was handed back.
        const bool ripreso =
            m_gara.errori.write(archivio, QStringLiteral("Attenzione, l'addebito non è stato cancellato."), [&](const vm::db::Database &db) {
                altrove = AddebitoRistorante::cancellaAddebitoLetta(db, m_pastoDaRiprendere, letta);
            });
        r.metti(ripreso && !altrove ? QStringLiteral("ripresa") : QStringLiteral("ripresaNonEseguita"), m_lineaDaRiprendere);
        // Cleared whatever the outcome, so a cancellation that failed is reported once and not
        // tried again.
        m_pastoDaRiprendere = 0;
    }
    const vm::DateTime giorno = Scena::giorno(giro);
    const double importo = 30 + giro % 9 + 0.45;
    std::int32_t pasto = 0;
    // The booking is stored in a write of its own, before the charge, so it stays in the archive
    // even if the charge below is not made.
    if (!m_gara.errori.write(archivio, QStringLiteral("Attenzione, la prenotazione non è stata salvata."), [&](const vm::db::Database &db) {
            pasto = nuovaRiga(db, QStringLiteral("TabellaPrenotazioniRistorante"),
                              {{"Data", giorno}, {"RagSociale", QStringLiteral("Rossi Anna")}, {"Tipo", QStringLiteral("Cena")}, {"Prezzo", importo}});
        })) {
        r.metti(QStringLiteral("esito"), QStringLiteral("NonEseguito"));
        return;
    }
    // The restaurant list shows the booking; its "ADDEBITA" charges it as shown.
    AddebitoRistorante::Addebito addebito{m_prenotazione, Scena::camera(0), giorno, QStringLiteral("Cena"), importo,
                                          m_gara.stato.configurazione.IvaRistorante};
    // Read after the row is stored, so that the charge has the record as it stood at that moment
    // to go by.
    addebito.letta = pastoLetto(pasto);
    AddebitoRistorante::Risultato esito;
    std::int64_t riga = 0;
    const bool scritto = m_gara.errori.write(archivio, QStringLiteral("Attenzione, addebito non eseguito."), [&](const vm::db::Database &db) {
        esito = AddebitoRistorante::addebitaLetta(db, pasto, addebito);
        // The movement's key is looked up inside the same write as the charge; 0 stands for no
        // charge made or no movement found.
        riga = esito.esito == AddebitoRistorante::Esito::Addebitata ? AddebitoRistorante::movimentoAddebitato(db, pasto).value_or(0) : 0;
    });
    // esito alone is not enough: it is filled inside the write, which can still fail afterwards.
    const bool addebitato = scritto && esito.esito == AddebitoRistorante::Esito::Addebitata;
    // Indexed by the value of Esito, so the names must follow the order of that enum. A failed
    // write and another workstation's change are tested first and take precedence over these
    // names.
    const char *nomi[] = {"Addebitato", "NonTrovata", "GiaAddebitata", "CameraNonAperta", "PrezzoZero"};
    r.metti(QStringLiteral("esito"), !scritto               ? QStringLiteral("NonEseguito")
                                     : esito.altraPostazione ? QStringLiteral("AltraPostazione")
                                                             : QString::fromLatin1(nomi[int(esito.esito)]));
    r.metti(QStringLiteral("riga"), riga);
    r.metti(QStringLiteral("importo"), inCentesimi(importo));
    // Every other restaurant round leaves its charge to be cancelled. Round 1 (1 / 4 = 0, even)
    // remembers its meal and round 5 cancels it; round 5 (5 / 4 = 1, odd) remembers none, and
    // round 9 does again.
    if (addebitato && (giro / 4) % 2 == 0) {
        m_pastoDaRiprendere = pasto;
        m_lineaDaRiprendere = riga;
    }
}

void Addebiti::telefono(int giro, Resoconto &r)
{
    using switchboard::AddebitoChiamate;
    // A call of the morning: it belongs to the night before, inside the stay.
    const vm::DateTime giorno = Scena::giorno(giro);
    // The round number is spread over hours, minutes and seconds, so the time repeats only after
    // 10800 rounds. Round 3726 gives 09:02:06. Time and duration make up the description by which
    // the charge is found below, so they have to tell the calls apart.
    const vm::DateTime ora = vm::DateTime::fromTime(8 + giro / 3600 % 3, giro / 60 % 60, giro % 60);
    const vm::DateTime durata = vm::DateTime::fromTime(0, 1 + giro % 5, 0);
    const double importo = 0.35 * (1 + giro % 6);
    // The call as the switchboard's import stores it.
    if (!m_gara.errori.write(m_gara.stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la chiamata non è stata importata."),
                             [&](const vm::db::Database &db) {
                                 // The call goes in with an empty Stato and no booking: linking it
                                 // to one is left to the charging below.
                                 nuovaRiga(db, QStringLiteral("TabellaMovimentiCentralino"),
                                           {{"IndiceMovimentoCentralino", QString::number(giro)},
                                            {"NroCamera", Scena::camera(1)},
                                            {"Tipo", QString()},
                                            {"Linea", QStringLiteral("01")},
                                            {"NumeroTelefono", QStringLiteral("0554321")},
                                            {"Data", giorno},
                                            {"Ora", ora},
                                            {"Durata", durata},
                                            {"Scatti", 3.0},
                                            {"Importo", importo},
                                            {"AddebitatoA", QString()},
                                            {"Centralino", QString()},
                                            {"Stato", QString()},
                                            {"IndicePrenotazioneAssociata", 0}});
                             })) {
        r.metti(QStringLiteral("esito"), QStringLiteral("NonEseguito"));
        return;
    }
    // A charging cut short by another workstation's lock runs again, as the next poll would.
    int addebitate = 0;
    for (int tentativo = 0; tentativo < 50; ++tentativo) {
        const AddebitoChiamate::Esito esito = AddebitoChiamate(m_gara.stato, m_gara.errori, m_gara.avvisi).AddebitaMovimenti();
        // Added up over the attempts, because a pass that was cut short may already have charged
        // calls.
        addebitate += esito.addebitate;
        if (esito.completo)
            break;
    }
    // AddebitaMovimenti is not told which call to charge, so the count may differ from 1, for
    // example when another workstation has charged this one first. The count itself is then
    // reported.
    r.metti(QStringLiteral("esito"), addebitate == 1 ? QStringLiteral("Addebitato") : QStringLiteral("Addebitate %1").arg(addebitate));
    // Looked up by description instead of taken from the charging, which returns no key; this
    // finds the line whichever workstation wrote it.
    r.metti(QStringLiteral("riga"), linea(QStringLiteral("Telefono"), AddebitoChiamate::descrizione(ora, durata)));
    r.metti(QStringLiteral("importo"), inCentesimi(importo));
}

void Addebiti::eventoSky(int giro, Resoconto &r)
{
    using paytv::ImportazioneEventiSky;
    // giro calls this method only when giro % 4 is 3, so the price comes to 7.90 and the reported
    // amount to 790.
    const double prezzo = 4.90 + giro % 4;
    // No source row is stored here: the import is given a room and a day and finds the booking
    // itself, then returns the charge's key with the outcome.
    const ImportazioneEventiSky::Addebito a =
        ImportazioneEventiSky(m_gara.stato, m_gara.errori).ImportaEventoInPrenotazione(Scena::camera(0), Scena::giorno(giro), std::nullopt, prezzo);
    const char *nomi[] = {"Addebitato", "NessunaPrenotazione", "NonEseguito"};
    r.metti(QStringLiteral("esito"), QString::fromLatin1(nomi[int(a.esito)]));
    r.metti(QStringLiteral("riga"), a.riga);
    r.metti(QStringLiteral("importo"), inCentesimi(prezzo));
}

void Addebiti::spiaggia(int giro, Resoconto &r)
{
    using beach::AddebitoPrenotazioneSpiaggia;
    const QString &archivio = m_gara.stato.programma.PercorsoArchivio;
    const vm::DateTime giorno = Scena::giorno(giro);
    // The same day as the DataPrenotazione stored below. The text also goes into the charge's
    // description, so the two must be changed together.
    const QString data = QStringLiteral("15/07/2025");
    const double importo = 15 + giro % 7 + 0.05;
    std::int32_t spiaggia = 0;
    std::optional<AddebitoPrenotazioneSpiaggia::Camera> camera;
    if (!m_gara.errori.write(archivio, QStringLiteral("Attenzione, la prenotazione non è stata salvata."), [&](const vm::db::Database &db) {
            spiaggia = nuovaRiga(db, QStringLiteral("TabellaPrenotazioniSpiaggia"),
                                 {{"NumeroPrenotazione", giro}, {"DataPrenotazione", vm::DateTime::fromDate(2025, 7, 15)}});
            // The room lines the charge window lists for the day, read as it opens.
            camera.reset();
            for (const auto &c : AddebitoPrenotazioneSpiaggia::camere(db, giorno))
                if (c.prenotazione == m_prenotazione && c.nroCamera == Scena::camera(1))
                    camera = c;
        })) {
        r.metti(QStringLiteral("esito"), QStringLiteral("NonEseguito"));
        return;
    }
    // The day's list had no line for this booking and room. The beach booking stored above stays
    // in the archive, uncharged.
    if (!camera) {
        r.metti(QStringLiteral("esito"), QStringLiteral("CameraNonElencata"));
        return;
    }
    // The beach booking's form loads it, and its charge frame charges it as loaded.
    AddebitoPrenotazioneSpiaggia::Addebito addebito{spiaggia, QString::number(giro), data, *camera, importo, true};
    const auto db = m_gara.errori.open(archivio);
    // The reading runs only if the archive opened; a failure of either ends the round before any
    // charge is attempted.
    if (!db || !m_gara.errori.step([&] { addebito.letto = beach::LetturaPrenotazioneSpiaggia(*db).caricate(spiaggia).letto; })) {
        r.metti(QStringLiteral("esito"), QStringLiteral("NonEseguito"));
        return;
    }
    const auto esito = AddebitoPrenotazioneSpiaggia(m_gara.stato, m_gara.errori).addebitaLetta(addebito, giorno);
    const char *nomi[] = {"Addebitato", "PrenotazioneAssente", "GiaRiferita", "CameraNonAperta", "NonEseguito"};
    // Another workstation's change is reported ahead of the outcome's own name; the names again
    // follow the order of the enum.
    r.metti(QStringLiteral("esito"), esito.altraPostazione ? QStringLiteral("AltraPostazione") : QString::fromLatin1(nomi[int(esito.esito)]));
    r.metti(QStringLiteral("riga"), linea(QStringLiteral("Spiaggia"), AddebitoPrenotazioneSpiaggia::descrizione(QString::number(giro), data)));
    r.metti(QStringLiteral("importo"), inCentesimi(importo));
}

// Finds the key of an extra charged to the race's booking from its type and exact description. If
// several lines match, the lowest Indice is returned, so a double charge does not show in the key.
// An archive that does not open gives 0.
std::int64_t Addebiti::linea(const QString &tipoAccessorio, const QString &descrizione) const
{
    const auto db = m_gara.errori.open(m_gara.stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    return m_gara.errori.value(
        [&] {
            return db->scalar(QStringLiteral("SELECT min(Indice) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'Accessori'"
                                             " AND TipoAccessorio = ? AND Descrizione = ?"),
                              {m_prenotazione, tipoAccessorio, descrizione})
                .toLong();
        },
        std::int64_t(0));
}

} // namespace vm::gara
