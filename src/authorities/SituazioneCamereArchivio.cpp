// The room situation read from the archive and written into Stampa2.
#include "authorities/SituazioneCamere.h"

#include "authorities/OspitiIstat.h"
#include "authorities/TabellaLavoro.h"

#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"

#include <QHash>

namespace vm::authorities {

namespace {

// The order matters beyond the listing: camereLibere prints a type code as spelled by the first
// room that has it.
QList<SituazioneCamere::Camera> camereSituazione(const vm::db::Database &archivio)
{
    QList<SituazioneCamere::Camera> camere;
    for (vm::db::Recordset rs = archivio.openRecordset(QStringLiteral("SELECT NroCamera, CodiceTipologia FROM TabellaStrutturaCamere"
                                                                      " ORDER BY Indice"));
         !rs.eof(); rs.moveNext())
        camere.append({OspitiIstat::testo(rs.value(0)), OspitiIstat::testo(rs.value(1))});
    return camere;
}

// The room lines current on some day from `dal` to `al`, in the order they were stored.
QList<SituazioneCamere::RigaCamera> righeSituazione(const vm::db::Database &archivio, const vm::DateTime &dal, const vm::DateTime &al)
{
    QList<SituazioneCamere::RigaCamera> righe;
    // The condition is an overlap test, so a line that begins before the period and ends after it
    // is found too. Lines ending on the first day are included because righe lists them as
    // closing, although they no longer hold the room that night.
    for (vm::db::Recordset rs = archivio.openRecordset(
             QStringLiteral("SELECT IndicePrenotazioneAssociata, NroCamera, Dal, Al FROM TabellaMovimenti"
                            " WHERE Tipo = ? AND Dal < ? AND Al >= ? ORDER BY Indice"),
             {QStringLiteral("PrenotazioneCamera"), OspitiIstat::fine(al), OspitiIstat::inizio(dal)});
         !rs.eof(); rs.moveNext())
        righe.append({std::int32_t(rs.value(0).toLong()), OspitiIstat::testo(rs.value(1)), rs.value(2).toDate().dateOnly(),
                      rs.value(3).toDate().dateOnly()});
    return righe;
}

// A missing date stays nullopt, which rigaOspite prints as nothing after its label. Only the value
// 1 in Arrivato marks the guest as arrived.
QList<SituazioneCamere::Ospite> ospitiSituazione(const vm::db::Database &archivio, std::int32_t prenotazione, const QString &camera)
{
    QList<SituazioneCamere::Ospite> ospiti;
    const auto data = [](const vm::db::Value &v) { return v.isNull() ? std::nullopt : std::optional<vm::DateTime>(v.toDate()); };
    for (vm::db::Recordset rs = archivio.openRecordset(
             QStringLiteral("SELECT RagSociale, DataArrivo, DataPartenza, Arrivato, NroArrivo, TipoTrattamento"
                            " FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ? AND NroCameraCliente = ?"
                            " ORDER BY Indice"),
             {prenotazione, camera});
         !rs.eof(); rs.moveNext())
        ospiti.append({OspitiIstat::testo(rs.value(0)), data(rs.value(1)), data(rs.value(2)), rs.value(3).toLong() == 1,
                       std::int32_t(rs.value(4).toLong()), OspitiIstat::testo(rs.value(5))});
    return ospiti;
}

QString notePrenotazione(const vm::db::Database &archivio, std::int32_t prenotazione)
{
    return OspitiIstat::testo(
        archivio.scalar(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioni WHERE Indice = ?"), {prenotazione}));
}

} // namespace

SituazioneCamere::SituazioneCamere(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

// The one day serves as both ends of the period. The lines read include those closing that day,
// and camereLibere leaves them out of the occupied rooms.
QString SituazioneCamere::TrovaCamereLibere(const vm::db::Database &archivio, const vm::DateTime &giorno) const
{
    return camereLibere(camereSituazione(archivio), righeSituazione(archivio, giorno, giorno), giorno);
}

// Reads the room lines of the whole period once, then picks each day's lines from that list in
// memory. Room types, guests and notes are read when a block first needs them and kept for the
// rest of the call.
QList<RigaSituazione> SituazioneCamere::righe(const vm::db::Database &archivio, const vm::DateTime &dal, const vm::DateTime &al,
                                              bool dettagliata, bool note, const Avanzamento &avanzamento) const
{
    QList<RigaSituazione> out;
    const std::int64_t primo = dal.dayNumber(), ultimo = al.dayNumber();
    if (primo > ultimo)
        return out;
    // Only the detailed print shows the free rooms, so otherwise the rooms are not read.
    const QList<Camera> camere = dettagliata ? camereSituazione(archivio) : QList<Camera>();
    const QList<RigaCamera> righe = righeSituazione(archivio, dal, al);
    const shared::Lookups lookups(m_stato, m_errori, m_avvisi);
    // These maps live for one call. A booking line that runs over ten days comes up in ten daily
    // blocks, but its type, guests and notes are looked up once.
    QHash<QString, QString> tipologie;
    QHash<QString, QList<Ospite>> ospiti;
    QHash<std::int32_t, QString> noteLette;

    // Appends one room line and what belongs to it, in print order: the room in bold, then its
    // guests, then the booking's notes.
    const auto blocco = [&](const RigaCamera &r) {
        const QString chiaveCamera = vm::db::TextRules::key(r.camera);
        if (!tipologie.contains(chiaveCamera))
            tipologie.insert(chiaveCamera, lookups.TipologiaDellaCamera(r.camera));
        out.append({true, rigaCamera(r, tipologie.value(chiaveCamera))});
        if (dettagliata) {
            // The separator keeps keys apart: booking 1 with room 23 gives "1|23" and booking 12
            // with room 3 gives "12|3", which would both be "123" without it.
            const QString chiave = QString::number(r.prenotazione) + u'|' + chiaveCamera;
            if (!ospiti.contains(chiave))
                ospiti.insert(chiave, ospitiSituazione(archivio, r.prenotazione, r.camera));
            for (const Ospite &o : ospiti.value(chiave)) {
                out.append({false, rigaOspite(o)});
                if (!o.trattamento.isEmpty())
                    out.append({false, rigaTrattamento(o.trattamento)});
            }
        }
        if (note) {
            if (!noteLette.contains(r.prenotazione))
                noteLette.insert(r.prenotazione, notePrenotazione(archivio, r.prenotazione));
            const QStringList pezzi = pezziNote(noteLette.value(r.prenotazione));
            if (!pezzi.isEmpty())
                out.append({true, QStringLiteral("Note prenotazione:")});
            for (const QString &p : pezzi)
                out.append({false, p});
        }
    };
    // The title is written just before the first line that matches, so a section without lines
    // prints nothing at all.
    const auto sezione = [&](const char *titolo, const std::function<bool(const RigaCamera &)> &dentro) {
        bool intestata = false;
        for (const RigaCamera &r : righe) {
            if (!dentro(r))
                continue;
            if (!intestata)
                out.append({true, QString::fromLatin1(titolo)});
            intestata = true;
            blocco(r);
        }
    };

    // Both ends count: from the 3rd to the 5th makes 3 days.
    const int giorni = int(ultimo - primo + 1);
    for (std::int64_t d = primo; d <= ultimo; ++d) {
        // Called before the test that skips empty days, so the progress advances by one for every
        // day of the period.
        if (avanzamento)
            avanzamento(int(d - primo + 1), giorni);
        const vm::DateTime giorno = vm::DateTime::fromDays(d);
        // The closing day counts as current here, unlike in camereLibere, because the day still
        // has a closing section to print.
        if (std::none_of(righe.begin(), righe.end(), [&](const RigaCamera &r) { return r.dal.dayNumber() <= d && r.al.dayNumber() >= d; }))
            continue;
        out.append({true, intestazioneGiorno(giorno)});
        if (dettagliata)
            out.append({false, QStringLiteral("DISP. CAMERE: ") + camereLibere(camere, righe, giorno)});
        // A line from the 5th to the 8th is opening on day 5, in progress on days 6 and 7 and
        // closing on day 8. One that starts and ends on the same day appears under both opening
        // and closing.
        sezione("PRENOTAZIONI IN APERTURA:", [&](const RigaCamera &r) { return r.dal.dayNumber() == d; });
        sezione("PRENOTAZIONI IN CORSO:", [&](const RigaCamera &r) { return r.dal.dayNumber() < d && r.al.dayNumber() > d; });
        sezione("PRENOTAZIONI IN CHIUSURA:", [&](const RigaCamera &r) { return r.al.dayNumber() == d; });
    }
    // The cut comes last so that it covers every kind of line, the free-room text included, and
    // each row takes the boldness of the line it came from.
    return aCapo(out);
}

// Reading the period and filling Stampa2 form one operation. A period without lines still calls
// TabellaLavoro::scrivi with an empty list, which clears the rows of the previous print.
bool SituazioneCamere::PreparaStampa(const vm::db::Database &archivio, const vm::DateTime &dal, const vm::DateTime &al,
                                     bool dettagliata, bool note, const Avanzamento &avanzamento) const
{
    return m_errori.write(archivio, QString::fromUtf8(TabellaLavoro::NonEseguita), [&] {
        QList<RigaLavoro> lavoro;
        for (const RigaSituazione &r : righe(archivio, dal, al, dettagliata, note, avanzamento))
            lavoro.append({{QStringLiteral("Grassetto"), r.grassetto ? 1 : 0}, {QStringLiteral("Des1"), r.testo}});
        TabellaLavoro::scrivi(archivio, QStringLiteral("Stampa2"), lavoro);
    }, vm::db::Transaction::Scope::PrivateWork);
}

} // namespace vm::authorities
