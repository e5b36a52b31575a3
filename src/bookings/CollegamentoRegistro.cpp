/*
 * Reads a person's card from TabellaAnagrafiche into text fields and flags, and writes edited ones
 * back. carica gives the panel's data and letta the card in the typed form the write-back
 * compares. On the way back valori turns the data into a typed row, and scriviScheda checks name
 * and code and hands the row to RiscritturaRecord. scheda declares the fields; carica, scheda and
 * valori all take the column names from campo, so a field is added in the enum and its name list
 * together.
 */
#include "bookings/CollegamentoRegistro.h"

#include "bookings/CampiScheda.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::bookings {

namespace {

using vm::db::Value;
using C = CollegamentoRegistro;

// Asked by carica, scheda and valori alike: a date field is shown as text, declared as a date and
// parsed back, so one missing here would go through all three as plain text.
bool eData(C::Testo t)
{
    return t == C::DataDocumento || t == C::DataNascita;
}

} // namespace

const char *CollegamentoRegistro::campo(Testo t)
{
    // Indexed by the enum's value, so the order must be that of Testo: DataDocumento is 18 and
    // finds the nineteenth name. A name too few would leave a null pointer at the end, and Testi
    // itself is no valid argument.
    static const char *const nomi[Testi] = {
        "CodiceAnagrafica", "RagSociale",     "Nome",          "Cognome",       "Indirizzo",          "Cap",
        "Comune",           "Provincia",      "Piva",          "CodiceFiscale", "Cellulare",          "Telefono",
        "Fax",              "Email",          "Web",           "Note",          "NroDocumento",       "TipoDocumento",
        "DataDocumento",    "LuogoDocumento", "DataNascita",   "LuogoNascita",  "ProvinciaDiNascita", "StatoDiNascita",
        "Cittadinanza",     "Nazione",        "ResidenzaIstat",
    };
    return nomi[t];
}

const char *CollegamentoRegistro::campo(Scambio s)
{
    static const char *const nomi[Scambi] = {"ResidenzaItaliana", "ResidenzaEstera", "NascitaItalia",
                                             "NascitaEstero",     "DocumentoItalia", "DocumentoEstero"};
    return nomi[s];
}

CollegamentoRegistro::CollegamentoRegistro(const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                           shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

std::optional<CollegamentoRegistro::Dati> CollegamentoRegistro::carica(std::int32_t indice) const
{
    if (indice == 0)
        return std::nullopt;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<Dati> letti;
    m_errori.step([&] {
        // Emptied at the start, so that a body run again cannot hand back what an earlier run
        // read.
        letti.reset();
        const vm::db::Recordset rs =
            db->openRecordset(QStringLiteral("SELECT * FROM TabellaAnagrafiche WHERE Indice = ?"), {indice});
        if (rs.eof())
            return;
        Dati d;
        for (int t = 0; t < Testi; ++t) {
            const Value v = rs.value(QString::fromLatin1(campo(Testo(t))));
            d.testi[size_t(t)] = v.isNull() ? QString() : eData(Testo(t)) ? v.toDate().toDateText() : v.toString();
        }
        const Value sesso = rs.value(QStringLiteral("MaschioFemmina"));
        d.maschioFemmina = sesso.isNull() ? QString() : sesso.toString();
        for (int s = 0; s < Scambi; ++s) {
            const Value v = rs.value(QString::fromLatin1(campo(Scambio(s))));
            // NULL stays without a value here, apart from a stored No; valori later turns it into
            // false.
            if (!v.isNull())
                d.scambi[size_t(s)] = v.toBool();
        }
        // Handed over once every field is read: an error halfway gives nothing instead of a
        // half-filled card.
        letti = d;
    });
    return letti;
}

const shared::TabellaRecord &CollegamentoRegistro::scheda()
{
    // Built at the first call and kept for the whole run, so the reference returned stays valid.
    static const shared::TabellaRecord t = [] {
        shared::TabellaRecord s(QStringLiteral("TabellaAnagrafiche"));
        for (int i = 0; i < Testi; ++i)
            s.proprie(eData(Testo(i)) ? shared::TipoValore::Data : shared::TipoValore::Testo, {campo(Testo(i))});
        s.proprie(shared::TipoValore::Testo, {"MaschioFemmina"});
        for (int i = 0; i < Scambi; ++i)
            s.proprie(shared::TipoValore::SiNo, {campo(Scambio(i))});
        return s;
    }();
    return t;
}

shared::RigaRecord CollegamentoRegistro::valori(const Dati &dati, std::int32_t indice)
{
    shared::RigaRecord r(scheda(), indice);
    for (int t = 0; t < Testi; ++t) {
        const QString &testo = dati.testi[size_t(t)];
        if (eData(Testo(t))) {
            const auto giorno = CampiScheda::data(testo);
            r.imposta(QString::fromLatin1(campo(Testo(t))), giorno ? Value(*giorno) : Value());
        } else {
            r.imposta(QString::fromLatin1(campo(Testo(t))), testo);
        }
    }
    // No sex given leaves the field unset in the row, which is how the stored one survives the
    // write-back.
    if (!dati.maschioFemmina.isEmpty())
        r.imposta(QStringLiteral("MaschioFemmina"), dati.maschioFemmina);
    for (int i = 0; i < Scambi; ++i)
        r.imposta(QString::fromLatin1(campo(Scambio(i))), dati.scambi[size_t(i)].value_or(false));
    return r;
}

shared::RigheCaricate CollegamentoRegistro::letta(std::int32_t indice) const
{
    shared::RigheCaricate letta;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // When the archive does not open or the key is 0 the result stays empty, and scriviScheda then
    // finds no card in it.
    if (db && indice != 0)
        m_errori.step([&] { letta = shared::RecordRiscritto::leggi(*db, scheda(), indice); });
    return letta;
}

bool CollegamentoRegistro::AggiungiCliente(const Dati &dati, std::int32_t &indice, bool nonModificare)
{
    // With nothing loaded to compare against, the answer shrinks to a yes or no: false stands for
    // a refusal, a failure and a clash alike, and the question itself is not passed on.
    return AggiungiCliente(dati, indice, nonModificare, {}, {}).fatto;
}

CollegamentoRegistro::Scritta CollegamentoRegistro::AggiungiCliente(const Dati &dati, std::int32_t &indice, bool nonModificare,
                                                                    const shared::RecordRiscritto &caricata, const shared::RigheCaricate &base)
{
    const shared::RigaRecord adesso = valori(dati, indice);
    // The same row serves as the present fields and as the content of a new card, since the panel
    // has no further fields to give one.
    return scriviScheda(scheda(), adesso, adesso, indice, nonModificare, caricata, base);
}

CollegamentoRegistro::Scritta CollegamentoRegistro::scriviScheda(const shared::TabellaRecord &tabella, const shared::RigaRecord &adesso,
                                                                 const shared::RigaRecord &nuova, std::int32_t &indice, bool nonModificare,
                                                                 const shared::RecordRiscritto &caricata, const shared::RigheCaricate &base)
{
    const QString ragSociale = adesso[QStringLiteral("RagSociale")].toString();
    const QString codice = adesso[QStringLiteral("CodiceAnagrafica")].toString();
    // Named as the card was when the fields were filled from it.
    const shared::RigheCaricate &comeEra = base.contiene(indice) ? base : caricata.letta;
    // Looked up in `base`, then in the card as loaded; the name typed now serves when neither
    // holds the key, as for a new card.
    const QString nome = comeEra.contiene(indice) ? comeEra.valore(indice, QStringLiteral("RagSociale")).toString() : ragSociale;
    const shared::AltraPostazione::Record record{QStringLiteral("l'anagrafica di ") + nome};
    enum class Esito { Scritto, GiaInArchivio, CodiceUsato };
    Esito esito = Esito::Scritto;
    Scritta scritta;
    std::int32_t scritto = indice;
    const bool fatto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QString::fromUtf8(MessaggioNonSalvata), [&](const vm::db::Database &db) {
            // The body may run again after a lock, so each run starts from fresh results.
            // `scritto` holds the key meanwhile, leaving the caller's `indice` untouched until all
            // has gone well.
            esito = Esito::Scritto;
            scritta = {};
            scritto = indice;
            const Value primo = db.scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE RagSociale = ?"
                                                         " ORDER BY Indice")
                                              + vm::db::firstRowsClause(1),
                                          {ragSociale});
            // With the name on cards 5 and 9, a write-back linked to 9 is refused because 5 comes
            // first, while one linked to 5 passes. A new card, with key 0, is refused on any
            // match.
            if (!primo.isNull() && std::int32_t(primo.toLong()) != indice) {
                esito = Esito::GiaInArchivio;
                return;
            }
            // A linked card deleted meanwhile counts as new too. Its code is then checked even
            // under `nonModificare`, and against every card, as 0 excludes none; an existing card
            // is compared with all but itself.
            const bool nuovo =
                indice == 0 || db.scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE Indice = ?"), {indice}).isNull();
            // The code taken meanwhile by another record (on another workstation) is refused here.
            if ((nuovo || !nonModificare)
                && !db.scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ? AND Indice <> ?")
                                  + vm::db::firstRowsClause(1),
                              {codice, nuovo ? 0 : indice})
                        .isNull()) {
                esito = Esito::CodiceUsato;
                return;
            }
            const shared::RiscritturaRecord::Esito e =
                shared::RiscritturaRecord::scrivi(db, tabella, indice, caricata, base, adesso, nuova, nonModificare, record);
            // A clash comes back as data, because the operator can be asked only after the write
            // has ended.
            scritta.domanda = e.scontro;
            scritta.letta = e.letta;
            scritto = std::int32_t(e.chiave);
        });
    if (!fatto)
        return {};
    // The refusals left the body early without an error, so `fatto` is true for them as well and
    // `esito` tells them apart. Their messages wait until here so that no dialog holds the write
    // open.
    switch (esito) {
    case Esito::GiaInArchivio:
        m_avvisi.messaggio(QString::fromUtf8(MessaggioGiaInArchivio), shared::Avvisi::Icona::Errore);
        return {};
    case Esito::CodiceUsato:
        m_avvisi.messaggio(QString::fromUtf8(MessaggioCodiceUsato), shared::Avvisi::Icona::Errore);
        return {};
    case Esito::Scritto:
        break;
    }
    // Returned with `fatto` false and `indice` as it was: the caller asks, and on Yes calls again
    // with the card in the question as `base`.
    if (scritta.domanda)
        return scritta;
    // A new card's key reaches the caller here, after the write has succeeded.
    indice = scritto;
    scritta.fatto = true;
    return scritta;
}

} // namespace vm::bookings
