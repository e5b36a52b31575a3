/*
 * Answers the form's questions about destinations and carriers by querying Testate, the headers of
 * stored documents, afresh on each call and keeping nothing in between. Every method first opens
 * the archive through the error handler and hands back its still empty answer when that fails.
 * Scegli has two paths: a pick answering the prompt searches by name and address together, while
 * an ordinary pick searches by one box and lets the number of distinct values in the other decide
 * what to fill.
 */
#include "documents/DestinazioniDocumento.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::documents {

namespace {

using Campo = DestinazioniDocumento::Campo;

// The result is spliced into SQL text, so it must stay one of these two fixed column names; what
// the operator typed travels only as a parameter.
QString colonna(Campo campo)
{
    return campo == Campo::Nome ? QStringLiteral("BoDestRagSociale") : QStringLiteral("BoDestIndirizzo");
}

Campo altro(Campo campo)
{
    return campo == Campo::Nome ? Campo::Indirizzo : Campo::Nome;
}

// The destination of the latest of the rows (by day, then number).
void dallUltima(vm::db::Recordset &rs, DestinazioniDocumento::Scelta &scelta)
{
    // Needs at least one row, in ascending date and number order: callers test eof() first. The
    // recordset stays on this last row, from which they then read the other box's text.
    rs.moveLast();
    scelta.cap = rs.value(QStringLiteral("BoDestCap")).toString();
    scelta.citta = rs.value(QStringLiteral("BoDestCitta")).toString();
    scelta.provincia = rs.value(QStringLiteral("BoDestPr")).toString();
}

} // namespace

DestinazioniDocumento::DestinazioniDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

DestinazioniDocumento::Elenchi DestinazioniDocumento::CaricaDestinazione(const QString &cliente) const
{
    Elenchi elenchi;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return elenchi;
    // Only Null is skipped here, so an empty name stays selectable; the address query below drops
    // empty texts too.
    elenchi.nomi = m_errori.columnTexts(
        *db, QStringLiteral("SELECT BoDestRagSociale FROM Testate WHERE RagSociale = ? GROUP BY BoDestRagSociale"), {cliente},
        vm::db::SkipTexts::Null);
    elenchi.indirizzi = m_errori.columnTexts(
        *db, QStringLiteral("SELECT BoDestIndirizzo FROM Testate WHERE RagSociale = ? GROUP BY BoDestIndirizzo"), {cliente},
        vm::db::SkipTexts::Empty);
    return elenchi;
}

DestinazioniDocumento::Scelta DestinazioniDocumento::Scegli(Campo campo, const QString &cliente, const QString &nome,
                                                            const QString &indirizzo, bool selezione) const
{
    Scelta scelta;
    // Without a customer no document can be matched, and `cambia` stays false, so the destination
    // is left as it is.
    if (cliente.trimmed().isEmpty())
        return scelta;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return scelta;
    // For a pick in the name box, `scelto` is the name, the filter runs on BoDestRagSociale and
    // `daScegliere` is BoDestIndirizzo; for the address box the two columns swap.
    const QString scelto = campo == Campo::Nome ? nome : indirizzo;
    const QString daScegliere = colonna(altro(campo));
    const QString perData = QStringLiteral(" ORDER BY DataDoc, NroDoc");

    if (selezione) {
        // The pick answers the prompt: the latest document with this name and this address.
        m_errori.step([&] {
            vm::db::Recordset rs = db->openRecordset(
                QStringLiteral("SELECT * FROM Testate WHERE RagSociale = ? AND BoDestIndirizzo = ? AND BoDestRagSociale = ?")
                    + perData,
                {cliente, indirizzo, nome});
            if (rs.eof())
                return;
            // Rebuilt from empty inside the step, after the eof() test: with no matching document
            // the answer remains "no change".
            scelta = Scelta();
            scelta.cambia = true;
            dallUltima(rs, scelta);
            // An other box that already has text keeps it, since `testoAltro` then stays unset.
            const QString testoAltro = campo == Campo::Nome ? indirizzo : nome;
            if (testoAltro.trimmed().isEmpty())
                scelta.testoAltro = rs.value(daScegliere).toString();
        });
        return scelta;
    }

    const QString filtro = QStringLiteral(" FROM Testate WHERE RagSociale = ? AND ") + colonna(campo) + QStringLiteral(" = ?");
    // A failed query counts as "not used", which leaves the destination untouched.
    const bool usato = m_errori.value(
        [&] { return !db->openRecordset(QStringLiteral("SELECT DataDoc") + filtro, {cliente, scelto}).eof(); }, false);
    if (!usato)
        return scelta;
    scelta.cambia = true;
    scelta.elencoAltro = QStringList();
    scelta.testoAltro = QString();
    // Empty texts, unlike unset optionals, clear the boxes. They are what remains when several
    // values are found below, so no postal data of a previous destination survives beside the
    // prompt.
    scelta.cap = scelta.citta = scelta.provincia = QString();

    int distinti = 0;
    m_errori.step([&] {
        distinti = 0;
        scelta.elencoAltro->clear();
        for (vm::db::Recordset rs = db->openRecordset(
                 QStringLiteral("SELECT ") + daScegliere + filtro + QStringLiteral(" GROUP BY ") + daScegliere, {cliente, scelto});
             !rs.eof(); rs.moveNext()) {
            // Counted before the filter on the list: with one Null address and one "Via Roma 1",
            // `distinti` is 2 although the list gets a single entry, and the prompt appears.
            ++distinti;
            const vm::db::Value &v = rs.value(0);
            // The address list passes over the empty address; the name list keeps the empty name.
            if (!v.isNull() && (campo == Campo::Indirizzo || !v.toString().isEmpty()))
                scelta.elencoAltro->append(v.toString());
        }
    });
    // A single value leaves nothing to choose, so the latest document fills the whole destination.
    if (distinti == 1) {
        m_errori.step([&] {
            vm::db::Recordset rs = db->openRecordset(QStringLiteral("SELECT *") + filtro + perData, {cliente, scelto});
            if (rs.eof())
                return;
            dallUltima(rs, scelta);
            scelta.testoAltro = rs.value(daScegliere).toString();
        });
    } else if (distinti > 1) {
        // The postal data waits for the operator's choice, which comes back here with `selezione`
        // true.
        scelta.testoAltro = PromptSelezione();
    }
    return scelta;
}

QStringList DestinazioniDocumento::Vettori(const QString &testo) const
{
    QStringList nomi;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return nomi;
    m_errori.step([&] {
        nomi = db->distinctTexts(
            {.table = QStringLiteral("Testate"), .field = QStringLiteral("BoVettRagSociale"), .from = testo, .limit = VettoriProposti});
    });
    return nomi;
}

std::optional<DestinazioniDocumento::Vettore> DestinazioniDocumento::DaVettore(const QString &nome) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<Vettore> vettore;
    m_errori.step([&] {
        vettore.reset();
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT BoVettRagSociale, BoVettIndirizzo, BoVettCap, BoVettCitta, BoVettPr FROM Testate "
                           "WHERE BoVettRagSociale = ? ORDER BY DataDoc, NroDoc"),
            {nome});
        if (rs.eof())
            return;
        rs.moveLast();
        // Values are read by position, so the SELECT's column order must match the order of
        // Vettore's members.
        vettore = Vettore{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toString(),
                          rs.value(4).toString()};
    });
    return vettore;
}

} // namespace vm::documents
