#include "paytv/ImportazioneEventiSky.h"

#include "bookings/AddebitoCamera.h"

#include "shared/GestoreErrori.h"
#include "shared/NumeroEsterno.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QList>

namespace vm::paytv {

namespace {

using vm::db::Params;
using vm::db::Value;

const QString kTipoCamera = QStringLiteral("PrenotazioneCamera");
const QString kTipoAccessori = QStringLiteral("Accessori");

} // namespace

ImportazioneEventiSky::ImportazioneEventiSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

ImportazioneEventiSky::Risultato ImportazioneEventiSky::ImportaEventiSky(const Avanzamento &avanzamento)
{
    Risultato risultato;
    QList<std::int32_t> eventi;
    {
        const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivioSky);
        // An event with no state is not taken: the inequality leaves it out.
        if (!db || !m_errori.step([&] {
                eventi.clear();
                vm::db::Recordset rs = db->openRecordset(
                    QStringLiteral("SELECT Indice FROM TabellaRigheSky WHERE Indice > 0 AND stato <> ? ORDER BY Indice"),
                    {QString::fromLatin1(Importato)});
                for (; !rs.eof(); rs.moveNext())
                    eventi << std::int32_t(rs.value(0).toLong());
            })) {
            risultato.completata = false;
            return risultato;
        }
    }
    for (int i = 0; i < eventi.size(); ++i) {
        if (!importaEvento(eventi.at(i), risultato)) {
            risultato.completata = false;
            break;
        }
        if (avanzamento)
            avanzamento(i + 1, int(eventi.size()));
    }
    return risultato;
}

std::optional<double> ImportazioneEventiSky::prezzo(const Value &costo)
{
    if (costo.isNull())
        return std::nullopt;
    return shared::LeggiNumeroEsterno(costo.toString(), shared::RegolaImportoEsterno());
}

QString ImportazioneEventiSky::messaggioPrezzi(const QStringList &eventi)
{
    if (eventi.isEmpty())
        return {};
    return QStringLiteral("Attenzione, il prezzo di questi eventi Sky non è un importo valido (un numero da 0 in su, con la virgola"
                          " per i decimali): non sono stati addebitati e restano da importare. Per addebitarli, inserirli a mano tra"
                          " gli accessori della prenotazione della camera, poi cancellarli dalla lista degli eventi con"
                          " «Cancella Selezionato».\n")
           + eventi.join(u'\n');
}

bool ImportazioneEventiSky::importaEvento(std::int32_t indice, Risultato &risultato)
{
    std::optional<std::int32_t> riga; // a charge already written for this event, kept across retries
    bool segnato = false;
    bool senzaPrenotazione = false;
    bool fermata = false;
    QString prezzoNonLeggibile;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivioSky, QStringLiteral("Attenzione, l'evento Sky non è stato importato."),
        [&](const vm::db::Database &db) {
            segnato = senzaPrenotazione = fermata = false;
            prezzoNonLeggibile.clear();
            vm::db::Recordset ev =
                db.openRecordset(QStringLiteral("SELECT * FROM TabellaRigheSky WHERE Indice = ? AND stato <> ?"),
                                 {indice, QString::fromLatin1(Importato)});
            if (ev.eof())
                return; // imported meanwhile by another workstation, or deleted
            if (!riga) {
                const Value data = ev.value(QStringLiteral("data"));
                const Value ora = ev.value(QStringLiteral("ora"));
                const Value costo = ev.value(QStringLiteral("costo"));
                const std::optional<double> importo = prezzo(costo);
                if (!importo) {
                    // Left as it is, to be imported once its price reads.
                    prezzoNonLeggibile = QStringLiteral("camera ") + ev.value(QStringLiteral("descr_camera")).toString()
                                         + (data.isNull() ? QString() : QStringLiteral(" del ") + data.toDate().toDateText())
                                         + QStringLiteral(": «") + costo.toString() + QStringLiteral("»");
                    return;
                }
                Addebito addebito;
                if (!data.isNull())
                    addebito = ImportaEventoInPrenotazione(
                        ev.value(QStringLiteral("descr_camera")).toString(), data.toDate().dateOnly(),
                        ora.isNull() ? std::nullopt : std::optional(ora.toDate().timeOnly()), *importo);
                else
                    addebito.esito = Esito::NessunaPrenotazione; // an event of no day has no stay
                if (addebito.esito == Esito::NonEseguito) {
                    fermata = true; // the operator was told; the event stays as it was
                    return;
                }
                if (addebito.esito == Esito::NessunaPrenotazione) {
                    ev.edit();
                    ev.setValue(QStringLiteral("stato"), QString::fromLatin1(NoPren));
                    ev.update();
                    senzaPrenotazione = true;
                    return;
                }
                riga = addebito.riga;
            }
            ev.edit();
            ev.setValue(QStringLiteral("stato"), QString::fromLatin1(Importato));
            ev.update();
            segnato = true;
        });
    if (riga && !(scritto && segnato))
        annullaAddebito(*riga); // the event was not marked: its charge goes too
    if (!scritto || fermata)
        return false;
    risultato.importati += segnato ? 1 : 0;
    risultato.senzaPrenotazione += senzaPrenotazione ? 1 : 0;
    if (!prezzoNonLeggibile.isEmpty())
        risultato.prezziNonLeggibili << prezzoNonLeggibile;
    return true;
}

ImportazioneEventiSky::Addebito ImportazioneEventiSky::ImportaEventoInPrenotazione(const QString &camera,
                                                                                  const vm::DateTime &giorno,
                                                                                  const std::optional<vm::DateTime> &ora,
                                                                                  double prezzo)
{
    Addebito addebito;
    const auto &configurazione = m_stato.configurazione;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio,
        QStringLiteral("Attenzione, l'evento Sky della camera ") + camera + QStringLiteral(" del ") + giorno.toDateText()
            + QStringLiteral(" non è stato addebitato."),
        [&](const vm::db::Database &db) {
            addebito = {};
            const std::optional<std::int32_t> prenotazione =
                prenotazioneCoperta(db, camera, giorno, ora, configurazione.CheckIn, configurazione.CheckOut);
            if (!prenotazione) {
                addebito.esito = Esito::NessunaPrenotazione;
                return;
            }
            const std::int32_t riga = bookings::AddebitoCamera::aggiungi(
                db, {*prenotazione, giorno, QString::fromLatin1(TipoAccessorio), QString::fromLatin1(Descrizione), prezzo,
                     configurazione.IvaSky, camera});
            addebito = {Esito::Addebitato, riga};
        });
    if (!scritto)
        return {};
    return addebito;
}

std::optional<std::int32_t> ImportazioneEventiSky::prenotazioneCoperta(const vm::db::Database &db, const QString &camera,
                                                                       const vm::DateTime &giorno,
                                                                       const std::optional<vm::DateTime> &ora,
                                                                       const vm::DateTime &checkIn, const vm::DateTime &checkOut)
{
    const vm::DateTime day = giorno.dateOnly();
    // Only an open booking takes the charge: a closed one is no longer billed.
    QString sql = QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimenti WHERE Tipo = ? AND NroCamera = ?"
                                 " AND PrenotazioneChiusa = 0 AND ((datevalue(Dal) < ? AND datevalue(Al) > ?)");
    Params params{kTipoCamera, camera, day, day};
    // The arrival day counts from the check-in time, the departure day up to the check-out time.
    if (ora && checkIn.timeOnly() <= ora->timeOnly()) {
        sql += QStringLiteral(" OR datevalue(Dal) = ?");
        params.push_back(day);
    }
    if (ora && checkOut.timeOnly() >= ora->timeOnly()) {
        sql += QStringLiteral(" OR datevalue(Al) = ?");
        params.push_back(day);
    }
    sql += QStringLiteral(") ORDER BY Indice");
    const vm::db::Recordset rs = db.openRecordset(sql, params);
    if (rs.eof())
        return std::nullopt;
    return std::int32_t(rs.value(0).toLong());
}

void ImportazioneEventiSky::annullaAddebito(std::int32_t riga)
{
    m_errori.write(m_stato.programma.PercorsoArchivio,
                   QStringLiteral("Attenzione, un addebito di eventi Sky non segnato come importato è rimasto nella prenotazione:"
                                  " controllarne gli accessori."),
                   [&](const vm::db::Database &db) {
                       const Value prenotazione = db.scalar(
                           QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimenti WHERE Indice = ?"), {riga});
                       db.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE Indice = ? AND Tipo = ? AND TipoAccessorio = ?"),
                                  {riga, kTipoAccessori, QString::fromLatin1(TipoAccessorio)});
                       if (!prenotazione.isNull())
                           bookings::AddebitoCamera::allineaTotale(db, std::int32_t(prenotazione.toLong()));
                   });
}

} // namespace vm::paytv
