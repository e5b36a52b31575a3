#include "halls/TipologieSale.h"

#include "rooms/LetturaCampi.h"

#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace vm::halls {

namespace {

using rooms::ColoriCamere;
using rooms::LetturaCampi;
using rooms::Rifiuto;

// Another hall than `indice` with this colour, in any company, on this connection.
bool coloreSalaUsato(const vm::db::Database &db, int colore, std::int32_t indice)
{
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Indice FROM TabellaTipologieSale WHERE Indice > 0 AND Colore = ? ORDER BY Indice"),
        {vm::db::Value(colore)});
    return !rs.eof() && rs.value(0).toLong() != indice;
}

} // namespace

TipologieSale::TipologieSale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

QList<TipologiaSala> TipologieSale::elenco() const
{
    QList<TipologiaSala> sale;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return sale;
    m_errori.step([&] {
        sale.clear();
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT Indice, CodiceTipologia, NroPersone, NomeTipologia, CodiceAzienda, Colore, Note"
                           " FROM TabellaTipologieSale WHERE Indice > 0 ORDER BY NomeTipologia, Indice"));
        for (; !rs.eof(); rs.moveNext()) {
            TipologiaSala s;
            s.indice = std::int32_t(rs.value(0).toLong());
            s.codiceTipologia = rs.value(1).toString();
            s.nroPersone = rs.value(2).toString();
            s.nomeTipologia = rs.value(3).toString();
            s.codiceAzienda = rs.value(4).toString();
            s.colore = ColoriCamere::daArchivio(rs.value(5).toDouble());
            s.note = rs.value(6).toString();
            sale << s;
        }
    });
    return sale;
}

QStringList TipologieSale::aziende() const
{
    QStringList codici;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return codici;
    m_errori.step([&] {
        codici.clear();
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT CodiceAzienda FROM ConfigurazioneMultiAzienda WHERE Attivo <> ? ORDER BY CodiceAzienda"), {0});
        for (; !rs.eof(); rs.moveNext())
            codici << rs.value(0).toString();
    });
    return codici;
}

bool TipologieSale::coloreLibero(int colore, std::int32_t indice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // A colour that cannot be checked is not taken.
    return db && m_errori.test([&] { return !coloreSalaUsato(*db, colore, indice); });
}

std::optional<Rifiuto> TipologieSale::controlla(const TipologiaSala &s)
{
    // The capacity is a whole number above 0: an empty box or 0 has the designed message.
    if (shared::LeggiNumeroDigitato(s.nroPersone) == 0.0)
        return Rifiuto{QStringLiteral("Attenzione, inserire il n° di persone!"), QStringLiteral("NroPersone")};
    if (const shared::NumeroLetto persone = shared::LeggiNumeroCampo(s.nroPersone, QStringLiteral("N° Persone"), regolaPersone()); !persone)
        return Rifiuto{persone.messaggio, QStringLiteral("NroPersone")};
    if (s.codiceTipologia.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un codice tipologia!"), QStringLiteral("CodiceTipologia")};
    if (s.nomeTipologia.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un nome!"), QStringLiteral("NomeTipologia")};
    if (s.colore == ColoriCamere::NessunColore || s.colore == ColoriCamere::SfondoFinestra || s.colore == ColoriCamere::Bianco)
        return Rifiuto{QStringLiteral("Attenzione, associare un colore alla tipologia!"), QStringLiteral("SelezionaColore")};
    return std::nullopt;
}

bool TipologieSale::esiste(std::int32_t indice) const
{
    if (indice == 0)
        return false;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return !db->openRecordset(QStringLiteral("SELECT Indice FROM TabellaTipologieSale WHERE Indice = ?"), {indice}).eof();
    });
}

TipologieSale::Esito TipologieSale::salva(const TipologiaSala &s, bool multiAzienda)
{
    // The capacity as the checks took it: nothing else is stored.
    const std::optional<double> persone = shared::LeggiNumeroCampo(s.nroPersone, QString(), regolaPersone()).valore;
    if (!persone)
        return Esito::NonEseguito;
    Esito esito = Esito::Eseguito;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la tipologia di sala non è stata salvata."),
        [&](const vm::db::Database &db) {
            esito = Esito::Eseguito;
            // Another workstation may have taken the colour since the window checked it.
            if (coloreSalaUsato(db, s.colore, s.indice)) {
                esito = Esito::ColoreUsato;
                return;
            }
            vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaTipologieSale WHERE Indice = ?"), {s.indice});
            if (rs.eof())
                rs.addNew();
            else
                rs.edit();
            rs.setValue(QStringLiteral("CodiceTipologia"), s.codiceTipologia);
            rs.setValue(QStringLiteral("NroPersone"), std::int32_t(*persone));
            rs.setValue(QStringLiteral("NomeTipologia"), s.nomeTipologia);
            if (multiAzienda)
                rs.setValue(QStringLiteral("CodiceAzienda"), s.codiceAzienda);
            rs.setValue(QStringLiteral("Note"), s.note);
            rs.setValue(QStringLiteral("Colore"), double(s.colore));
            try {
                rs.update();
            } catch (const vm::db::DbError &e) {
                if (e.number() != vm::db::err::Duplicate)
                    throw;
                esito = Esito::CodiceInUso; // the unique index: nothing was stored
            }
        });
    return scritto ? esito : Esito::NonEseguito;
}

bool TipologieSale::cancella(std::int32_t indice)
{
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la tipologia di sala non è stata cancellata."),
                          [&](const vm::db::Database &db) {
                              db.execute(QStringLiteral("DELETE FROM TabellaTipologieSale WHERE Indice = ?"), {indice});
                          });
}

} // namespace vm::halls
