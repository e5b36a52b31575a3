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

bool eData(C::Testo t)
{
    return t == C::DataDocumento || t == C::DataNascita;
}

} // namespace

const char *CollegamentoRegistro::campo(Testo t)
{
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
            if (!v.isNull())
                d.scambi[size_t(s)] = v.toBool();
        }
        letti = d;
    });
    return letti;
}

bool CollegamentoRegistro::AggiungiCliente(const Dati &dati, std::int32_t &indice, bool nonModificare)
{
    const QString ragSociale = dati.testi[RagSociale];
    const QString codice = dati.testi[CodiceAnagrafica];
    enum class Esito { Scritto, GiaInArchivio, CodiceUsato };
    Esito esito = Esito::Scritto;
    std::int32_t scritto = indice;
    const bool fatto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QString::fromUtf8(MessaggioNonSalvata), [&](const vm::db::Database &db) {
            esito = Esito::Scritto;
            scritto = indice;
            const Value primo = db.scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE RagSociale = ?"
                                                         " ORDER BY Indice")
                                              + vm::db::firstRowsClause(1),
                                          {ragSociale});
            if (!primo.isNull() && std::int32_t(primo.toLong()) != indice) {
                esito = Esito::GiaInArchivio;
                return;
            }
            vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagrafiche WHERE Indice = ?"), {indice});
            const bool nuovo = indice == 0 || rs.eof();
            if (!nuovo && nonModificare)
                return;
            // The code taken meanwhile by another record (on another workstation) is refused here.
            if (!db.scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ? AND Indice <> ?")
                               + vm::db::firstRowsClause(1),
                           {codice, nuovo ? 0 : indice})
                     .isNull()) {
                esito = Esito::CodiceUsato;
                return;
            }
            if (nuovo)
                rs.addNew();
            else
                rs.edit();
            for (int t = 0; t < Testi; ++t) {
                const QString &testo = dati.testi[size_t(t)];
                Value v = testo;
                if (eData(Testo(t))) {
                    const auto giorno = CampiScheda::data(testo);
                    v = giorno ? Value(*giorno) : Value();
                }
                rs.setValue(QString::fromLatin1(campo(Testo(t))), v);
            }
            if (!dati.maschioFemmina.isEmpty())
                rs.setValue(QStringLiteral("MaschioFemmina"), dati.maschioFemmina);
            for (int s = 0; s < Scambi; ++s)
                rs.setValue(QString::fromLatin1(campo(Scambio(s))), dati.scambi[size_t(s)].value_or(false));
            scritto = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
            rs.update();
        });
    if (!fatto)
        return false;
    switch (esito) {
    case Esito::GiaInArchivio:
        m_avvisi.messaggio(QString::fromUtf8(MessaggioGiaInArchivio), shared::Avvisi::Icona::Errore);
        return false;
    case Esito::CodiceUsato:
        m_avvisi.messaggio(QString::fromUtf8(MessaggioCodiceUsato), shared::Avvisi::Icona::Errore);
        return false;
    case Esito::Scritto:
        break;
    }
    indice = scritto;
    return true;
}

} // namespace vm::bookings
