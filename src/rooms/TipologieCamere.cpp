#include "rooms/TipologieCamere.h"

#include "rooms/LetturaCampi.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace vm::rooms {

namespace {

using vm::db::Value;

const QString Tabella = QStringLiteral("TabellaTipologieCamere");

// The persons of a type: a whole number above 0, as its Long field holds it.
shared::RegolaNumero regolaPersone()
{
    return shared::RegolaNumero::quantita(true);
}

// Another type than `indice` with this colour, on this connection.
bool coloreUsato(const vm::db::Database &db, int colore, std::int32_t indice)
{
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Indice FROM TabellaTipologieCamere WHERE Indice > 0 AND Colore = ? ORDER BY Indice"),
        {Value(colore)});
    return !rs.eof() && rs.value(0).toLong() != indice;
}

} // namespace

TipologieCamere::TipologieCamere(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QList<TipologiaCamera> TipologieCamere::elenco() const
{
    QList<TipologiaCamera> tipologie;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return tipologie;
    m_errori.step([&] {
        tipologie.clear();
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT Indice, CodiceTipologia, NroPersone, NomeTipologia, Colore, Note"
                           " FROM TabellaTipologieCamere WHERE Indice > 0 ORDER BY NomeTipologia, Indice"));
        for (; !rs.eof(); rs.moveNext()) {
            TipologiaCamera t;
            t.indice = std::int32_t(rs.value(0).toLong());
            t.codiceTipologia = rs.value(1).toString();
            t.nroPersone = rs.value(2).toString();
            t.nomeTipologia = rs.value(3).toString();
            t.colore = ColoriCamere::daArchivio(rs.value(4).toDouble());
            t.note = rs.value(5).toString();
            tipologie << t;
        }
    });
    return tipologie;
}

bool TipologieCamere::coloreLibero(int colore, std::int32_t indice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // A colour that cannot be checked is not taken.
    return db && m_errori.test([&] { return !coloreUsato(*db, colore, indice); });
}

std::optional<Rifiuto> TipologieCamere::controlla(const TipologiaCamera &t)
{
    // A type takes at least one person: 0, a negative number or no number is refused; a number the
    // field cannot hold as typed ("2,6", "3 letti", beyond a Long) is refused by the field's name.
    if (LetturaCampi::intero(t.nroPersone) < 1)
        return Rifiuto{QStringLiteral("Attenzione, inserire il n° di persone!"), QStringLiteral("NroPersone")};
    if (const shared::NumeroLetto persone = shared::LeggiNumeroCampo(t.nroPersone, QStringLiteral("Per."), regolaPersone());
        !persone)
        return Rifiuto{persone.messaggio, QStringLiteral("NroPersone")};
    if (t.codiceTipologia.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un codice tipologia!"), QStringLiteral("CodiceTipologia")};
    if (t.nomeTipologia.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un nome!"), QStringLiteral("NomeTipologia")};
    if (t.colore == ColoriCamere::NessunColore || t.colore == ColoriCamere::SfondoFinestra || t.colore == ColoriCamere::Bianco)
        return Rifiuto{QStringLiteral("Attenzione, associare un colore alla tipologia!"), QStringLiteral("SelezionaColore")};
    return std::nullopt;
}

bool TipologieCamere::esiste(std::int32_t indice) const
{
    if (indice == 0)
        return false;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return !db->openRecordset(QStringLiteral("SELECT Indice FROM TabellaTipologieCamere WHERE Indice = ?"), {indice}).eof();
    });
}

bool TipologieCamere::puoScrivere() const
{
    return shared::ControlloPermessi(m_stato).amministrazione();
}

TipologieCamere::Esito TipologieCamere::salva(const TipologiaCamera &t)
{
    // The number stored is the one the check read; a text that is no number writes nothing.
    const shared::NumeroLetto persone = shared::LeggiNumeroCampo(t.nroPersone, QString(), regolaPersone());
    if (!puoScrivere() || !persone)
        return Esito::NonEseguito;
    Esito esito = Esito::Eseguito;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("La tipologia non è stata salvata."),
        [&](const vm::db::Database &db) {
            esito = Esito::Eseguito;
            if (coloreUsato(db, t.colore, t.indice)) {
                esito = Esito::ColoreUsato;
                return;
            }
            vm::db::Recordset rs =
                db.openRecordset(QStringLiteral("SELECT * FROM TabellaTipologieCamere WHERE Indice = ?"), {t.indice});
            if (rs.eof())
                rs.addNew();
            else
                rs.edit();
            rs.setValue(QStringLiteral("CodiceTipologia"), t.codiceTipologia);
            rs.setValue(QStringLiteral("NroPersone"), *persone.valore);
            rs.setValue(QStringLiteral("NomeTipologia"), t.nomeTipologia);
            rs.setValue(QStringLiteral("Note"), t.note);
            rs.setValue(QStringLiteral("Colore"), double(t.colore));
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

TipologieCamere::Esito TipologieCamere::cancella(std::int32_t indice)
{
    if (!puoScrivere())
        return Esito::NonEseguito;
    Esito esito = Esito::Eseguito;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("La tipologia non è stata cancellata."),
        [&](const vm::db::Database &db) {
            esito = Esito::Eseguito;
            vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaTipologieCamere WHERE Indice = ?"), {indice});
            if (rs.eof())
                return;
            // The room plan may have taken the type since the window asked.
            const Value codice = rs.value(QStringLiteral("CodiceTipologia"));
            const bool usata =
                db.scalar(QStringLiteral("SELECT count(*) FROM TabellaStrutturaCamere WHERE CodiceTipologia = ?"), {codice}).toLong() > 0;
            if (usata) {
                esito = Esito::InStruttura;
                return;
            }
            rs.deleteRecord();
        });
    return scritto ? esito : Esito::NonEseguito;
}

} // namespace vm::rooms
