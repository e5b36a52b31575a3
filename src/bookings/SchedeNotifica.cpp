/*
 * Prepares the notification cards of marked guests: it picks the report template, gathers the text
 * listing a head's party, builds the selection formula from row keys and writes the texts to the
 * archive. The static methods work only on what they are given, while ScriviPersoneAssociate needs
 * the archive path and the error handler passed to the constructor. The writing also keeps the
 * caller's picture of the loaded booking up to date, so that its own change is not later taken for
 * someone else's.
 */
#include "bookings/SchedeNotifica.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RecordPrenotazione.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RuoliAlloggiato.h"

#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::bookings {

namespace {

using M = MappaAnagrafiche;

} // namespace

const QStringList &SchedeNotifica::voci()
{
    static const QStringList elenco = {QString::fromLatin1(Predefinita), QStringLiteral("Scheda di notifica doppia"),
                                       QStringLiteral("Scheda di notifica compilata singola"),
                                       QStringLiteral("Scheda di notifica compilata doppia")};
    return elenco;
}

QString SchedeNotifica::modello(const QString &voce)
{
    // Paired with voci by position: a new entry needs its template at the same index in this list.
    static const QStringList modelli = {QStringLiteral("SchedaNotificaSingola.rpt"), QStringLiteral("SchedaNotifica.rpt"),
                                        QStringLiteral("SchedaNotificaCompilataSingola.rpt"),
                                        QStringLiteral("SchedaNotificaCompilata.rpt")};
    // A text not in the list gives -1, which is turned into 0, the single card.
    const qsizetype i = voci().indexOf(voce);
    return modelli.at(i < 0 ? 0 : i);
}

QString SchedeNotifica::persone(const RigheAnagrafiche &righe, int riga)
{
    if (!RuoliAlloggiato::principale(righe.cella(riga, M::TipoDiAlloggiato)))
        return QString();
    const QString capo = righe.cella(riga, M::RagSociale);
    QString elenco;
    for (int r = 0; r < righe.conteggio(); ++r) {
        // The first test drops the head's own line, even if it names itself; the second drops
        // those tied to another head or to none.
        if (righe.cella(r, M::RagSociale) == capo || righe.cella(r, M::CapoGruppoFamiglia) != capo)
            continue;
        // The separator closes each person, so the text also ends with " - " after the last one.
        elenco += righe.cella(r, M::Cognome) + u' ' + righe.cella(r, M::Nome) + QStringLiteral(" (")
                  + righe.cella(r, M::LuogoNascita) + u' ' + righe.cella(r, M::DataNascita) + u' '
                  + righe.cella(r, M::Cittadinanza) + QStringLiteral(") - ");
    }
    return elenco;
}

QList<int> SchedeNotifica::segnate(const RigheAnagrafiche &righe)
{
    QList<int> elenco;
    for (int r = 0; r < righe.conteggio(); ++r)
        if (righe.cella(r, M::Segno) == QLatin1String(Segno))
            elenco << r;
    return elenco;
}

QString SchedeNotifica::formula(const QList<std::int32_t> &chiavi)
{
    QString testo;
    // Only the entries after the first carry " or " in front and a blank behind: key 101 alone
    // gives " {...indice} = 101", and an empty list gives an empty text.
    for (qsizetype i = 0; i < chiavi.size(); ++i)
        testo += i == 0 ? QStringLiteral(" {TabellaAnagraficheAssociatePrenotazioni.indice} = ") + QString::number(chiavi[i])
                        : QStringLiteral(" or {TabellaAnagraficheAssociatePrenotazioni.indice} = ") + QString::number(chiavi[i])
                              + u' ';
    return testo;
}

// Both objects are held by reference and must outlive this one.
SchedeNotifica::SchedeNotifica(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

bool SchedeNotifica::ScriviPersoneAssociate(const QList<std::pair<std::int32_t, QString>> &persone, shared::RecordLetto &letto)
{
    // The fresh reading is gathered here and not in letto, so a repeated run of the body still
    // compares against the booking as first loaded.
    shared::RecordLetto dopo;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, le schede di notifica non sono state preparate."),
        [&](const vm::db::Database &db) {
            // The body may run again after a lock: only its last run counts.
            const bool comeLetto = letto.letto() && !shared::RegistrazioneRecord::confronta(db, RecordPrenotazione::dichiarato(), letto);
            dopo = shared::RecordLetto();
            for (const auto &[chiave, testo] : persone) {
                // Key 0 is a guest not saved yet, with no row to write to.
                if (chiave == 0)
                    continue;
                vm::db::Recordset rs =
                    db.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = ?"), {chiave});
                if (rs.eof())
                    continue;
                // The new value is set between edit and update, which opens the row for change and
                // then stores it.
                rs.edit();
                rs.setValue(QStringLiteral("PersoneAssociate"), testo);
                rs.update();
            }
            // The comparison was made before the updates, because afterwards the rows written here
            // would themselves count as a difference. The reading is taken after them, inside the
            // same operation, so that it includes the new texts.
            if (comeLetto)
                dopo = letto.rileggi(db);
        });
    // letto is replaced only once the write is reported as done; if it fails, or the booking had
    // already changed, the caller keeps its earlier reading.
    if (scritto && dopo.letto())
        letto = std::move(dopo);
    return scritto;
}

} // namespace vm::bookings
