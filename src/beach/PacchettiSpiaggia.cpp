/*
 * Reads, checks, saves and deletes beach packages, each a row of its own table with a list of
 * lines in a second one. The package row goes through the shared catalogue object, while this code
 * supplies the callbacks that replace, delete and compare the lines. What elenco and righe hand
 * back as read travels with the package to salva and cancella, which use it to notice changes made
 * at another workstation. A caller therefore reads the row and lines first and passes those same
 * readings on.
 */
#include "beach/PacchettiSpiaggia.h"

#include "db/TextRules.h"

namespace vm::beach {

using rooms::Rifiuto;

PacchettiSpiaggia::PacchettiSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_tabella(stato, errori,
                {QStringLiteral("TabellaTipologiePacchettiSpiaggia"), QStringLiteral("CodicePacchetto"),
                 QStringLiteral("Attenzione, il pacchetto non è stato salvato."),
                 QStringLiteral("Attenzione, il pacchetto non è stato cancellato."), {QStringLiteral("il pacchetto"), false}})
{
}

// The cells are taken by position, so the column list and the indexes 0 to 2 below must change
// together.
QList<PacchettoSpiaggia> PacchettiSpiaggia::elenco(shared::RigheCaricate *caricate) const
{
    QList<PacchettoSpiaggia> elenco;
    const auto righe = m_tabella.elenco(QStringLiteral("Indice, CodicePacchetto, Pacchetto"), QStringLiteral("Pacchetto, Indice"), caricate);
    for (const auto &r : righe)
        elenco << PacchettoSpiaggia{std::int32_t(r.at(0).toLong()), r.at(1).toString(), r.at(2).toString()};
    return elenco;
}

QList<RigaPacchetto> PacchettiSpiaggia::righe(std::int32_t indice, shared::RigheCaricate *caricate) const
{
    QList<RigaPacchetto> elenco;
    // Emptied before the return for 0, so a new package does not keep the lines read for the one
    // shown before it.
    if (caricate)
        *caricate = {};
    if (indice == 0)
        return elenco;
    // The table, condition and parameter given last describe the same lines as the query;
    // comeStannoLeRighe later reads them again from this reading, so both conditions must stay
    // alike.
    const auto righe = m_tabella.leggi(QStringLiteral("SELECT Codice, Descrizione, Qta, Tipo FROM TabellaAssociataTipologiePacchettiSpiaggia"
                                                      " WHERE IndiceAssociato = ? ORDER BY IndiceRiga, Indice"),
                                       {indice}, caricate,
                                       {QStringLiteral("TabellaAssociataTipologiePacchettiSpiaggia"), QStringLiteral("IndiceAssociato = ?"), {indice}});
    for (const auto &r : righe)
        elenco << RigaPacchetto{r.at(0).toString(), r.at(1).toString(), r.at(2).toDouble(), r.at(3).toString()};
    return elenco;
}

QStringList PacchettiSpiaggia::descrizioni(bool articoli) const
{
    QStringList elenco;
    const auto righe = m_tabella.leggi(articoli ? QStringLiteral("SELECT Articolo FROM TabellaTipologieArticoliSpiaggia ORDER BY Articolo")
                                                : QStringLiteral("SELECT Attrezzatura FROM TabellaTipologieAttrezzatureSpiaggia"
                                                                 " ORDER BY Attrezzatura"));
    for (const auto &r : righe)
        elenco << r.at(0).toString();
    return elenco;
}

// Turns a description offered by descrizioni back into its code; where two types share a
// description, the lowest Indice wins.
QString PacchettiSpiaggia::codice(bool articoli, const QString &descrizione) const
{
    const auto righe = m_tabella.leggi(
        articoli ? QStringLiteral("SELECT CodiceArticolo FROM TabellaTipologieArticoliSpiaggia WHERE Articolo = ? ORDER BY Indice")
                 : QStringLiteral("SELECT CodiceAttrezzatura FROM TabellaTipologieAttrezzatureSpiaggia WHERE Attrezzatura = ? ORDER BY Indice"),
        {descrizione});
    return righe.isEmpty() ? QString() : righe.first().value(0).toString();
}

// Stops at the first refusal: with both fields empty only the missing code is reported.
std::optional<Rifiuto> PacchettiSpiaggia::controlla(const PacchettoSpiaggia &p)
{
    if (p.codicePacchetto.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un codice pacchetto!"), QStringLiteral("CodicePacchetto")};
    if (p.pacchetto.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire una descrizione pacchetto!"), QStringLiteral("Pacchetto")};
    return std::nullopt;
}

QString PacchettiSpiaggia::quantita(const QString &testo)
{
    // Trimming serves the test alone: a box of spaces becomes "1", while " 2 " is returned with
    // its spaces.
    return testo.trimmed().isEmpty() ? QStringLiteral("1") : testo;
}

const shared::TabellaRecord &PacchettiSpiaggia::dichiarata()
{
    using shared::TipoValore;
    // Built once, at the first call, and shared by salva and cancella. A column set on the record
    // in salva has to be declared here too.
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaTipologiePacchettiSpiaggia"))
                                               .proprie(TipoValore::Testo, {"CodicePacchetto", "Pacchetto"});
    return t;
}

CatalogoSpiaggia::Esito PacchettiSpiaggia::salva(PacchettoSpiaggia &p, const QList<RigaPacchetto> &righe,
                                                 std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    const QString codice = p.codicePacchetto;
    shared::RigheCaricate righeOra;
    // Fills righeOra as it compares, for use after the save if there is a clash.
    const auto altreRighe = [&](const vm::db::Database &db) { return comeStannoLeRighe(db, p.righeCaricate, righeOra); };
    // The package's number arrives as a parameter because a new package still has 0 when this
    // callback is created.
    const auto scriviRighe = [&](const vm::db::Database &db, std::int32_t indice) {
        // All stored lines go before the new ones are added, so lines the operator took out do not
        // remain and the numbering starts afresh.
        db.execute(QStringLiteral("DELETE FROM TabellaAssociataTipologiePacchettiSpiaggia WHERE IndiceAssociato = ?"), {indice});
        // Selects Indice -1 to get a recordset with the table's columns and no stored line, used
        // only for adding.
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaAssociataTipologiePacchettiSpiaggia WHERE Indice = -1"));
        int posizione = 0;
        for (const RigaPacchetto &r : righe) {
            rs.addNew();
            // Counts from 1 in list order: three lines get 1, 2 and 3, and righe sorts on this
            // column to show them in the same order.
            rs.setValue(QStringLiteral("IndiceRiga"), ++posizione);
            rs.setValue(QStringLiteral("IndiceAssociato"), indice);
            rs.setValue(QStringLiteral("CodicePacchetto"), codice);
            rs.setValue(QStringLiteral("Codice"), r.codice);
            rs.setValue(QStringLiteral("Descrizione"), r.descrizione);
            rs.setValue(QStringLiteral("Qta"), r.qta);
            rs.setValue(QStringLiteral("Tipo"), r.tipo);
            rs.update();
        }
    };
    std::optional<shared::AltraPostazione::Scontro> trovato;
    shared::RigaRecord scritta(dichiarata(), p.indice);
    scritta.imposta(QStringLiteral("CodicePacchetto"), p.codicePacchetto).imposta(QStringLiteral("Pacchetto"), p.pacchetto);
    const CatalogoSpiaggia::Esito esito =
        m_tabella.salva(p.indice, scritta, std::nullopt, scriviRighe, {&p.caricata, &trovato, altreRighe});
    // The save repeated after the operator's Yes then compares with the lines as they stand now;
    // against the old reading it would meet the same clash again.
    if (trovato)
        p.righeCaricate = righeOra;
    // Written without a clash too, which clears anything the caller's variable held from an
    // earlier save.
    if (scontro)
        *scontro = std::move(trovato);
    return esito;
}

shared::RigheCaricate::Stato PacchettiSpiaggia::comeStannoLeRighe(const vm::db::Database &db, const shared::RigheCaricate &lette,
                                                                   shared::RigheCaricate &ora)
{
    // The lines go whole: any line changed, taken out or added elsewhere is a change.
    using Stato = shared::RigheCaricate::Stato;
    // Lines that were never read cannot be compared, so they count as unchanged and `ora` is left
    // as it was. This is the case of a new package and of cancella called with its default
    // arguments.
    if (!lette.letta())
        return Stato::Invariata;
    ora = lette.rileggi(db);
    return lette.primaDifferenza(ora).stato != Stato::Invariata || !lette.aggiunte(ora).isEmpty() ? Stato::Modificata : Stato::Invariata;
}

// Deletes the lines by the package's Indice through a callback given to the catalogue. Unlike
// salva, it does not hand back the lines read again: righeOra serves the comparison and is then
// dropped.
bool PacchettiSpiaggia::cancella(std::int32_t indice, const shared::RigheCaricate &caricata, const shared::RigheCaricate &righeCaricate,
                                 std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    shared::RigheCaricate righeOra;
    return m_tabella.cancella(
        indice,
        [](const vm::db::Database &db, std::int32_t i) {
            db.execute(QStringLiteral("DELETE FROM TabellaAssociataTipologiePacchettiSpiaggia WHERE IndiceAssociato = ?"), {i});
        },
        &dichiarata(), {&caricata, scontro, [&](const vm::db::Database &db) { return comeStannoLeRighe(db, righeCaricate, righeOra); }});
}

} // namespace vm::beach
