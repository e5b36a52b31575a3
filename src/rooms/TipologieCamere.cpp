/*
 * Lists, checks, saves and deletes the room types of TabellaTipologieCamere. The list, the colour
 * test and the save go through m_tabella, while the delete runs an operation of its own through
 * m_errori and also looks at the room plan. salva does not call controlla, so that check, which
 * gives the message and the field to correct, has to come first. dichiarata gives save and delete
 * the same row layout. A clash with another workstation comes back beside the result, through the
 * optional pointer.
 */
#include "rooms/TipologieCamere.h"

#include "rooms/LetturaCampi.h"

#include "shared/ControlloPermessi.h"
#include "shared/RegistrazioneRiga.h"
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
    // controlla and salva both read the persons by this rule, so a text the check accepts is read
    // the same way when it is stored.
    return shared::RegolaNumero::quantita(true);
}

} // namespace

// Both arguments are held by reference and have to outlive this object.
TipologieCamere::TipologieCamere(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori),
      m_tabella(stato, errori,
                {Tabella, QStringLiteral("CodiceTipologia"), QStringLiteral("La tipologia non è stata salvata."),
                 QStringLiteral("La tipologia non è stata cancellata."), {QStringLiteral("la tipologia"), true}})
{
}

QList<TipologiaCamera> TipologieCamere::elenco(shared::RigheCaricate *caricate) const
{
    QList<TipologiaCamera> tipologie;
    // The cells below are read by position, so a column added or moved in this text shifts the
    // numbers: Colore is cell 4 and Note cell 5. The `caricata` of each type is not filled here;
    // the rows read whole go only into `caricate`.
    const auto righe = m_tabella.elenco(QStringLiteral("Indice, CodiceTipologia, NroPersone, NomeTipologia, Colore, Note"),
                                        QStringLiteral("NomeTipologia, Indice"), caricate);
    for (const auto &r : righe) {
        TipologiaCamera t;
        t.indice = std::int32_t(r.at(0).toLong());
        t.codiceTipologia = r.at(1).toString();
        t.nroPersone = r.at(2).toString();
        t.nomeTipologia = r.at(3).toString();
        t.colore = ColoriCamere::daArchivio(r.at(4).toDouble());
        t.note = r.at(5).toString();
        tipologie << t;
    }
    return tipologie;
}

bool TipologieCamere::coloreLibero(int colore, std::int32_t indice) const
{
    return m_tabella.coloreLibero(colore, indice);
}

// Gives the first refusal only, so the operator corrects one field at a time. It needs no database
// and therefore cannot see a colour or code that another type has; salva reports those as
// ColoreUsato and CodiceInUso.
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
    return m_tabella.esiste(indice);
}

bool TipologieCamere::puoScrivere() const
{
    return shared::ControlloPermessi(m_stato).amministrazione();
}

const shared::TabellaRecord &TipologieCamere::dichiarata()
{
    using shared::TipoValore;
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid. The names are those salva fills in, and a column added to one has to be added to the
    // other.
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaTipologieCamere"))
                                               .proprie(TipoValore::Testo, {"CodiceTipologia"})
                                               .proprie(TipoValore::Intero, {"NroPersone"})
                                               .proprie(TipoValore::Testo, {"NomeTipologia", "Note"})
                                               .proprie(TipoValore::Numero, {"Colore"});
    return t;
}

TipologieCamere::Esito TipologieCamere::salva(const TipologiaCamera &t, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    // The number stored is the one the check read; a text that is no number writes nothing.
    const shared::NumeroLetto persone = shared::LeggiNumeroCampo(t.nroPersone, QString(), regolaPersone());
    // The right is asked again here, whatever the window asked before. The message of a failed
    // reading is dropped, since controlla is the one that words it for the operator.
    if (!puoScrivere() || !persone)
        return Esito::NonEseguito;
    std::int32_t indice = t.indice;
    shared::RigaRecord scritta(dichiarata(), indice);
    scritta.imposta(QStringLiteral("CodiceTipologia"), t.codiceTipologia)
        .imposta(QStringLiteral("NroPersone"), *persone.valore)
        .imposta(QStringLiteral("NomeTipologia"), t.nomeTipologia)
        .imposta(QStringLiteral("Note"), t.note)
        .imposta(QStringLiteral("Colore"), double(t.colore));
    // The row as the list read it travels with the new one, together with the place where a clash
    // is to be put.
    switch (m_tabella.salva(indice, scritta, t.colore, {}, {&t.caricata, scontro, {}})) {
    case shared::TabellaTipologie::Esito::Eseguito:
        return Esito::Eseguito;
    case shared::TabellaTipologie::Esito::ColoreUsato:
        return Esito::ColoreUsato;
    case shared::TabellaTipologie::Esito::CodiceInUso:
        return Esito::CodiceInUso;
    case shared::TabellaTipologie::Esito::NonEseguito:
        break;
    }
    // NonEseguito arrives here through the break. InStruttura is never a result of a save, only of
    // a delete.
    return Esito::NonEseguito;
}

TipologieCamere::Esito TipologieCamere::cancella(std::int32_t indice, const shared::RigheCaricate &caricata,
                                                std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    if (!puoScrivere())
        return Esito::NonEseguito;
    // The result and the clash live outside the operation, because the lambda can hand them back
    // only by reference.
    Esito esito = Esito::Eseguito;
    std::optional<shared::AltraPostazione::Scontro> trovato;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("La tipologia non è stata cancellata."),
        [&](const vm::db::Database &db) {
            // Both are set afresh on entry, so a repeated run of the operation would carry nothing
            // over from the run before.
            esito = Esito::Eseguito;
            trovato.reset();
            vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaTipologieCamere WHERE Indice = ?"), {indice});
            // A type that is already gone counts as deleted: the result stays Eseguito and no
            // clash is given.
            if (rs.eof())
                return;
            // The room plan may have taken the type since the window asked.
            const Value codice = rs.value(QStringLiteral("CodiceTipologia"));
            // The code counted is the one stored now, not the one in `caricata`, which may be
            // older. With two rooms carrying it the count is 2, the result is InStruttura and the
            // row stays.
            const bool usata =
                db.scalar(QStringLiteral("SELECT count(*) FROM TabellaStrutturaCamere WHERE CodiceTipologia = ?"), {codice}).toLong() > 0;
            if (usata) {
                esito = Esito::InStruttura;
                return;
            }
            trovato = shared::RegistrazioneRiga::cancella(
                db, dichiarata(), caricata, Value(indice),
                {QStringLiteral("la tipologia ") + caricata.valore(indice, QStringLiteral("CodiceTipologia")).toString(), true});
            // A clash means the row was not deleted, so the Eseguito set on entry must not stand.
            if (trovato)
                esito = Esito::NonEseguito;
        });
    // `scontro` is written only when there is a clash to give and otherwise keeps what it held, so
    // a caller that uses the variable again has to empty it first.
    if (scritto && trovato && scontro)
        *scontro = std::move(trovato);
    // What the lambda left in `esito` counts only if the operation went through; after a failed
    // one it could still say Eseguito.
    return scritto ? esito : Esito::NonEseguito;
}

} // namespace vm::rooms
