/*
 * Reads the calls of TabellaMovimentiCentralino for the list and deletes them from it. Righe turns
 * the filter into one condition and uses it twice, for the rows shown and for the full reading in
 * `lette`. The caller keeps that reading and passes it back to Cancella or CancellaElenco, which
 * compare the stored calls with it before deleting. A deletion therefore has to follow the Righe
 * call whose list the operator is looking at. Archive work goes through m_errori, and failures
 * come back as an empty list or a false result.
 */
#include "switchboard/ElencoChiamate.h"

#include "switchboard/AddebitoChiamate.h"

#include "core/ItalianFormat.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::switchboard {

ElencoChiamate::ElencoChiamate(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

namespace {

const QString kTabellaChiamate = QStringLiteral("TabellaMovimentiCentralino");

// A call as the messages name it, by its room, day and time as `lette` read them.
vm::shared::AltraPostazione::Record chiamataNominata(const vm::shared::RigheCaricate &lette, std::int64_t indice)
{
    // Day and time enter the name only when the reading holds them as dates; a call without them
    // is named by its room alone.
    const vm::db::Value giorno = lette.valore(indice, QStringLiteral("Data"));
    const vm::db::Value ora = lette.valore(indice, QStringLiteral("Ora"));
    QString nome = QStringLiteral("il movimento della camera ") + lette.valore(indice, QStringLiteral("NroCamera")).toString();
    if (giorno.kind() == vm::db::Value::Kind::Date)
        nome += QStringLiteral(" del ") + giorno.toDate().toDateText();
    if (ora.kind() == vm::db::Value::Kind::Date)
        nome += QStringLiteral(" alle ") + ora.toDate().toTimeText();
    return {nome, false};
}

} // namespace

// Built at the first call and then shared: Righe passes it to the check of what it read, and both
// deletions compare by it, so a column added or removed here affects all three.
const vm::shared::TabellaRecord &ElencoChiamate::dichiarata()
{
    using vm::shared::TipoValore;
    // What the list shows of a call, and the charge's state the cycle writes on it.
    static const vm::shared::TabellaRecord chiamate =
        vm::shared::TabellaRecord(kTabellaChiamate)
            .proprie(TipoValore::Testo, {"NroCamera", "Tipo", "Linea", "NumeroTelefono", "AddebitatoA", "Centralino", "Stato"})
            .proprie(TipoValore::Data, {"Data", "Ora", "Durata"})
            .proprie(TipoValore::Numero, {"Scatti", "Importo"})
            .proprie(TipoValore::Intero, {"IndiceMovimentoCentralino", "IndicePrenotazioneAssociata"});
    return chiamate;
}

QList<QStringList> ElencoChiamate::Righe(const Filtro &filtro, vm::shared::RigheCaricate *lette) const
{
    // Text and parameters grow together: each "?" added needs its value pushed in the same branch,
    // because they are matched by position. This first term is always there, so every later one
    // can begin with AND.
    QString condizione = QStringLiteral("Indice > 0");
    vm::db::Params parametri;
    if (const auto dal = shared::LeggiData(filtro.dal)) {
        condizione += QStringLiteral(" AND Data >= ?");
        parametri.push_back(dal->dateOnly());
    }
    if (const auto al = shared::LeggiData(filtro.al)) {
        // The whole last day, whatever time a row may carry.
        condizione += QStringLiteral(" AND Data < ?");
        // With 31/12/2026 as the last day the condition becomes Data < 01/01/2027, so a row stored
        // at 23:59 of the 31st is still listed.
        parametri.push_back(al->dateOnly().addDays(1));
    }
    if (!filtro.camera.isEmpty()) {
        condizione += QStringLiteral(" AND NroCamera = ?");
        parametri.push_back(filtro.camera);
    }
    if (filtro.stato != Stato::Tutti) {
        condizione += QStringLiteral(" AND Stato = ?");
        parametri.push_back(QString::fromLatin1(filtro.stato == Stato::SoloAddebitati ? AddebitoChiamate::Addebitato
                                                                                      : AddebitoChiamate::NonAddebitato));
    }
    // The order of the columns is a contract: the loop below copies them by position up to
    // Colonne, the amount is reformatted at position 9, and ColonnaIndice and ColonnaPrenotazione
    // point at 0 and 14.
    const QString sql = QStringLiteral(
        "SELECT Indice, NroCamera, Tipo, Linea, NumeroTelefono, Data, Ora, Durata, Scatti, Importo, AddebitatoA, Centralino,"
        " Stato, IndiceMovimentoCentralino, IndicePrenotazioneAssociata FROM TabellaMovimentiCentralino WHERE ")
                        + condizione + QStringLiteral(" ORDER BY Data DESC, Ora DESC");

    QList<QStringList> righe;
    // A list that could not be read shows nothing, and its deletes have nothing to delete.
    if (lette)
        *lette = {};
    // When the archive does not open, the caller gets no rows and a reading already emptied above,
    // never one left from an earlier list.
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return righe;
    const bool letta = m_errori.step([&] {
        righe.clear();
        // What the list shows is what its deletes compare with: one moment for both.
        const vm::db::ReadSnapshot insieme(*db);
        if (lette) {
            *lette = vm::shared::RigheCaricate::leggi(*db, {kTabellaChiamate, condizione, parametri});
            vm::shared::RecordLetto::verifica(dichiarata(), *lette);
        }
        vm::db::Recordset rs = db->openRecordset(sql, parametri);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList riga;
            for (int c = 0; c < Colonne; ++c)
                riga << rs.value(c).toString();
            const vm::db::Value importo = rs.value(9);
            // Replaces the plain text the loop put in this cell; a null amount stays an empty cell
            // instead of appearing as a figure.
            riga[9] = importo.isNull() ? QString() : core::ItalianFormat::formatNumber(importo.toDouble(), 2, false);
            righe << riga;
        }
    });
    // A failure can come after `lette` was filled or with some rows already gathered. Both are
    // dropped together, so that no partial list is shown and no deletion works from calls the
    // operator did not see.
    if (!letta) {
        righe.clear();
        if (lette)
            *lette = {};
    }
    return righe;
}

bool ElencoChiamate::Cancella(std::int32_t indice, const vm::shared::RigheCaricate &lette,
                              std::optional<vm::shared::AltraPostazione::Conflitto> *conflitto)
{
    // The name comes from `lette`, not from the archive, so a message describes the call as it was
    // listed even if it has changed since.
    return vm::shared::RegistrazioneRiga::elimina(m_errori, m_stato.programma.PercorsoArchivio,
                                                  QStringLiteral("I movimenti non sono stati cancellati."), dichiarata(), lette,
                                                  vm::db::Value(indice), chiamataNominata(lette, indice), conflitto);
}

ElencoChiamate::Cancellazione ElencoChiamate::CancellaElenco(const vm::shared::RigheCaricate &elencate)
{
    Cancellazione esito;
    // A reading that holds nothing, such as the one Righe leaves after a failure, ends here as
    // done with 0 deleted, without touching the archive.
    if (!elencate.letta()) {
        esito.eseguita = true; // nothing listed
        return esito;
    }
    const QString contate = QStringLiteral("SELECT count(*) FROM TabellaMovimentiCentralino");
    // The count and the names are filled while the operation is still running, so they mean
    // something only when `eseguita` is true.
    esito.eseguita = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("I movimenti non sono stati cancellati."),
                                    [&](const vm::db::Database &db) {
                                        // Reset inside the operation, so that its results never
                                        // add to those of an earlier run.
                                        esito.cancellate = 0;
                                        esito.lasciate.clear();
                                        // cancella reports only a clash, so the number deleted is
                                        // taken from the table's size: with 500 calls stored, 10
                                        // listed and 2 of them changed since, 492 remain and
                                        // `cancellate` is 8.
                                        const qint64 prima = db.scalar(contate).toLong();
                                        // Each call listed, as listed: one changed since stays.
                                        for (const std::int64_t indice : elencate.chiavi())
                                            if (vm::shared::RegistrazioneRiga::cancella(db, dichiarata(), elencate, vm::db::Value(indice),
                                                                                        chiamataNominata(elencate, indice)))
                                                esito.lasciate << chiamataNominata(elencate, indice).nome;
                                        esito.cancellate = int(prima - db.scalar(contate).toLong());
                                        // What the list would show now and did not: stored since, never seen.
                                        const vm::shared::RigheCaricate ora = elencate.rileggi(db);
                                        // These calls are named from `ora`, because `elencate` has
                                        // no values for them. They are only reported, not deleted.
                                        for (const std::int64_t indice : elencate.aggiunte(ora))
                                            esito.lasciate << chiamataNominata(ora, indice).nome;
                                    });
    return esito;
}

// An empty list still gives the opening sentence, so the caller should ask for this text only when
// something was left.
QString ElencoChiamate::messaggioNonCancellati(const QStringList &lasciate)
{
    QString testo = QString::fromUtf8(NonCancellati);
    for (const QString &riga : lasciate)
        testo += QStringLiteral("\n- ") + riga;
    return testo;
}

} // namespace vm::switchboard
