/*
 * Turns stored beach bookings into the texts the booking form shows. leggi takes the header row
 * and then gathers places, priced lines and customers with one query each, tied together by the
 * booking's Indice. Places and priced lines share a table and are told apart by Tipo. caricate
 * reads the same booking separately, as a record to compare with at a later save, and therefore
 * belongs before the reading that fills the form. Nothing is caught here, so a database error
 * reaches the caller.
 */
#include "beach/LetturaPrenotazioneSpiaggia.h"

#include "beach/RecordPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "db/Database.h"
#include "shared/Conversioni.h"

namespace vm::beach {

namespace {

using vm::db::Value;

// A missing date is tested for first and shows as blank, so it is never converted into some day.
QString testoDataSpiaggia(const Value &v)
{
    return v.isNull() ? QString() : v.toDate().toDateText();
}

// A missing number stays blank, which keeps it distinct from a stored 0.
QString numeroSpiaggia(const Value &v)
{
    return v.isNull() ? QString() : bookings::CampiScheda::numeroSemplice(v.toDouble());
}

} // namespace

std::optional<PrenotazioneSpiaggia> LetturaPrenotazioneSpiaggia::leggi(std::int32_t indice) const
{
    // The columns are fetched by name, so their order in the table does not matter, but renaming
    // one breaks the reading.
    vm::db::Recordset h = m_db.openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {indice});
    if (h.eof())
        return std::nullopt;
    PrenotazioneSpiaggia p;
    TestataPrenotazioneSpiaggia &t = p.testata;
    // The key asked for is used directly, since the WHERE admits no other.
    t.indice = QString::number(indice);
    t.dataPrenotazione = testoDataSpiaggia(h.value(QStringLiteral("DataPrenotazione")));
    t.numeroPrenotazione = h.value(QStringLiteral("NumeroPrenotazione")).toString();
    t.notePrenotazione = h.value(QStringLiteral("NotePrenotazione")).toString();
    t.stato = h.value(QStringLiteral("Stato")).toString();
    t.abbuono = shared::FormattaValuta(h.value(QStringLiteral("Abbuono")).toDouble());
    // This is the deposit as stored in the header; acconto works it out anew from the rows.
    t.totaleAcconto = shared::FormattaValuta(h.value(QStringLiteral("TotaleAcconto")).toDouble());
    // Unlike the two amounts above, the total is not formatted as money, and a missing one stays
    // blank.
    t.totale = numeroSpiaggia(h.value(QStringLiteral("Totale")));
    // Only a stored 1 means settled; any other number reads as not settled.
    t.saldato = h.value(QStringLiteral("Saldato")).toLong() == 1;
    t.riferimento = h.value(QStringLiteral("Riferimento")).toString();
    p.posti = posti(indice);
    p.righe = righe(indice);
    p.clienti = clienti(indice);
    return p;
}

QList<PostoPrenotazioneSpiaggia> LetturaPrenotazioneSpiaggia::posti(std::int32_t indice) const
{
    QList<PostoPrenotazioneSpiaggia> elenco;
    // Indice breaks ties between rows with the same IndiceRiga, so repeated readings give the same
    // order.
    vm::db::Recordset rs = m_db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"
                                                             " AND Tipo = ? ORDER BY IndiceRiga, Indice"),
                                              {indice, PrenotazioneSpiaggia::TipoPosto});
    // The size is tested before each append, so the list stops at MassimoPosti and later rows are
    // left out without notice. The braces fill the place by position: the order of the values must
    // follow the fields of PostoPrenotazioneSpiaggia, with the row's Indice last.
    for (; !rs.eof() && elenco.size() < PrenotazioneSpiaggia::MassimoPosti; rs.moveNext())
        elenco.append({rs.value(QStringLiteral("CodiceArticolo")).toString(), rs.value(QStringLiteral("Descrizione")).toString(),
                       rs.value(QStringLiteral("Numero")).toString(), testoDataSpiaggia(rs.value(QStringLiteral("Dal"))),
                       testoDataSpiaggia(rs.value(QStringLiteral("Al"))), rs.value(QStringLiteral("Indice")).toString()});
    return elenco;
}

QList<RigaSpiaggia> LetturaPrenotazioneSpiaggia::righe(std::int32_t indice) const
{
    QList<RigaSpiaggia> elenco;
    // The same table as in posti, here restricted to TipoRiga; without that condition the places
    // would appear among the priced lines.
    vm::db::Recordset rs = m_db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"
                                                             " AND Tipo = ? ORDER BY IndiceRiga, Indice"),
                                              {indice, PrenotazioneSpiaggia::TipoRiga});
    for (; !rs.eof(); rs.moveNext()) {
        RigaSpiaggia r;
        // The recordset is captured by reference, so the helper reads whichever row the loop
        // stands on.
        const auto testo = [&rs](const char *campo) { return rs.value(QString::fromLatin1(campo)).toString(); };
        r[RigaSpiaggia::Indice] = testo("Indice");
        r[RigaSpiaggia::IndiceRiga] = testo("IndiceRiga");
        r[RigaSpiaggia::Dal] = testoDataSpiaggia(rs.value(QStringLiteral("Dal")));
        r[RigaSpiaggia::Al] = testoDataSpiaggia(rs.value(QStringLiteral("Al")));
        r[RigaSpiaggia::Listino] = testo("Listino");
        r[RigaSpiaggia::CodiceArticolo] = testo("CodiceArticolo");
        r[RigaSpiaggia::Descrizione] = testo("Descrizione");
        r[RigaSpiaggia::Settore] = testo("Settore");
        // Quantity and rate may be blank when missing, whereas the unit price and the amount are
        // written as money.
        r[RigaSpiaggia::Qta] = numeroSpiaggia(rs.value(QStringLiteral("Qta")));
        r[RigaSpiaggia::PrezzoUnitario] = shared::FormattaValuta(rs.value(QStringLiteral("PrezzoUnitario")).toDouble());
        r[RigaSpiaggia::Avere] = shared::FormattaValuta(rs.value(QStringLiteral("Avere")).toDouble());
        r[RigaSpiaggia::Iva] = numeroSpiaggia(rs.value(QStringLiteral("Iva")));
        r[RigaSpiaggia::CodiceArticoloRiferimento] = testo("CodiceArticoloRiferimento");
        r[RigaSpiaggia::NumeroArticoloRiferimento] = testo("NumeroArticoloRiferimento");
        r[RigaSpiaggia::DalRiferimento] = testoDataSpiaggia(rs.value(QStringLiteral("DalRiferimento")));
        r[RigaSpiaggia::AlRiferimento] = testoDataSpiaggia(rs.value(QStringLiteral("AlRiferimento")));
        r[RigaSpiaggia::IndiceTab] = testo("IndiceTab");
        elenco.append(r);
    }
    return elenco;
}

QList<ClienteSpiaggia> LetturaPrenotazioneSpiaggia::clienti(std::int32_t indice) const
{
    // The position of a name decides the field it fills: campi[i] goes into c[i], so this order
    // must match the column numbers of ClienteSpiaggia. The size is fixed by Colonne; a name too
    // few would leave a null pointer at the end for the loop below to use.
    static const char *const campi[ClienteSpiaggia::Colonne] = {
        "Indice",        "IndicePrenotazioneAssociata", "CodiceAnagrafica", "RagSociale",  "Nome",
        "Cognome",       "Indirizzo",                   "Cap",              "Comune",      "Provincia",
        "Piva",          "CodiceFiscale",               "Cellulare",        "Telefono",    "Fax",
        "NoteCliente",   "IndiceCliente",               "ClienteIntestatario", "IndiceRiga", "MaschioFemmina"};
    QList<ClienteSpiaggia> elenco;
    vm::db::Recordset rs = m_db.openRecordset(
        QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia WHERE IndicePrenotazioneAssociata = ?"
                       " ORDER BY IndiceRiga, Indice"),
        {indice});
    for (; !rs.eof(); rs.moveNext()) {
        ClienteSpiaggia c;
        // Every column is taken as text, the numeric keys included.
        for (int i = 0; i < ClienteSpiaggia::Colonne; ++i)
            c[i] = rs.value(QString::fromLatin1(campi[i])).toString();
        elenco.append(c);
    }
    return elenco;
}

PrenotazioneSpiaggiaCaricata LetturaPrenotazioneSpiaggia::caricate(std::int32_t indice) const
{
    PrenotazioneSpiaggiaCaricata c;
    c.letto = shared::RecordLetto::leggi(m_db, RecordPrenotazioneSpiaggia::dichiarato(), indice);
    // The header rows are derived from the record just read, not from a second query, so both
    // describe the same moment.
    c.testata = c.letto.righeTestata();
    return c;
}

QString LetturaPrenotazioneSpiaggia::acconto(std::int32_t indice) const
{
    // The sum has no condition on Tipo, so it covers all rows of the booking, places as well as
    // priced lines. Over no rows SQL gives NULL rather than 0, hence the test below.
    const Value somma =
        m_db.scalar(QStringLiteral("SELECT sum(Dare) FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"), {indice});
    return somma.isNull() ? QStringLiteral("0,00") : shared::FormattaValuta(somma.toDouble());
}

QStringList LetturaPrenotazioneSpiaggia::stati() const
{
    return m_db.columnTexts(QStringLiteral("SELECT Stato FROM TabellaPrenotazioniSpiaggia GROUP BY Stato ORDER BY Stato"));
}

std::optional<std::int32_t> LetturaPrenotazioneSpiaggia::precedente(std::int32_t indice) const
{
    // With bookings 3, 5 and 9 stored, 5 gives 3, 3 gives nothing and 0 gives 9. Searching for the
    // nearest lower key, instead of subtracting one, steps over gaps.
    const Value v = indice <= 0 ? m_db.scalar(QStringLiteral("SELECT max(Indice) FROM TabellaPrenotazioniSpiaggia WHERE Indice > 0"))
                                : m_db.scalar(QStringLiteral("SELECT max(Indice) FROM TabellaPrenotazioniSpiaggia WHERE Indice < ?"), {indice});
    // max always returns one row, which is NULL when nothing qualifies; that NULL is what becomes
    // "no booking".
    return v.isNull() ? std::nullopt : std::optional<std::int32_t>(std::int32_t(v.toLong()));
}

std::optional<std::int32_t> LetturaPrenotazioneSpiaggia::successiva(std::int32_t indice) const
{
    // With 3, 5 and 9 stored, 5 gives 9 and 9 gives nothing. An unsaved booking takes the highest
    // key here too, not the lowest.
    const Value v = indice <= 0 ? m_db.scalar(QStringLiteral("SELECT max(Indice) FROM TabellaPrenotazioniSpiaggia WHERE Indice > 0"))
                                : m_db.scalar(QStringLiteral("SELECT min(Indice) FROM TabellaPrenotazioniSpiaggia WHERE Indice > ?"), {indice});
    return v.isNull() ? std::nullopt : std::optional<std::int32_t>(std::int32_t(v.toLong()));
}

} // namespace vm::beach
