/*
 * Lists, saves and deletes the rows of four code tables through one set of methods, with the
 * Tabella value choosing names, columns and messages. Elenco reads the rows and can fill a
 * RigheCaricate with the same rows as read; the caller hands that back to Registra or Elimina,
 * which compare it with the archive before writing. The database work of these three runs through
 * the error routine m_errori, the only state the object holds. The arrays of names are indexed by
 * the enum's value, so their order must follow that of Tabella.
 */
#include "authorities/TabelleCodici.h"

#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRiga.h"

#include "db/Database.h"

#include <array>

namespace vm::authorities {

namespace {

const char *const kCodiceUsato = "Il codice inserito è già usato per un altro ";
// Indexed by Tabella: a new table needs its entry here, in nome and campoDescrizione, and in the
// size and loop bound of dichiarata.
const char *const kNomi[] = {"comune", "stato", "tipo alloggiato", "documento"};

QString nomeDi(TabelleCodici::Tabella t)
{
    return QString::fromUtf8(kNomi[int(t)]);
}

// The Italian article depends on the noun: "lo stato", but "il comune", "il tipo alloggiato" and
// "il documento".
QString articolo(TabelleCodici::Tabella t)
{
    return t == TabelleCodici::Tabella::Stati ? QStringLiteral("lo ") : QStringLiteral("il ");
}

// The further fields the table stores besides Codice and the description.
QStringList altriCampi(TabelleCodici::Tabella t)
{
    // The postal code is tested first because Comuni also satisfies haProvincia; in the opposite
    // order it would lose Cap and PrefissoTelefonico.
    if (TabelleCodici::haCap(t))
        return {QStringLiteral("Provincia"), QStringLiteral("Cap"), QStringLiteral("PrefissoTelefonico")};
    if (TabelleCodici::haProvincia(t))
        return {QStringLiteral("Provincia")};
    return {};
}

} // namespace

QString TabelleCodici::nome(Tabella t)
{
    const char *nomi[] = {"TabellaCodiciComuni", "TabellaCodiciStati", "TabellaCodiciTipoAlloggiato", "TabellaCodiciDocumenti"};
    return QString::fromLatin1(nomi[int(t)]);
}

QString TabelleCodici::campoDescrizione(Tabella t)
{
    const char *campi[] = {"Comune", "Stato", "TipoAlloggiato", "Documento"};
    return QString::fromLatin1(campi[int(t)]);
}

// The four declarations are built together on the first call and kept until the program ends, so
// the reference returned stays valid. Every column is declared as text; Indice is not among them,
// since it is passed separately as the row's key.
const shared::TabellaRecord &TabelleCodici::dichiarata(Tabella t)
{
    static const std::array<shared::TabellaRecord, 4> tabelle = [] {
        std::array<shared::TabellaRecord, 4> d;
        for (int i = 0; i < 4; ++i) {
            d[size_t(i)] = shared::TabellaRecord(nome(Tabella(i)));
            QStringList colonne{QStringLiteral("Codice"), campoDescrizione(Tabella(i))};
            for (const QString &c : colonne + altriCampi(Tabella(i)))
                d[size_t(i)].proprie(shared::TipoValore::Testo, {c.toLatin1().constData()});
        }
        return d;
    }();
    return tabelle[size_t(t)];
}

// The order must match the columns Elenco reads after Indice: the code, the description, then
// those of altriCampi. A different order would put titles over the wrong values.
QStringList TabelleCodici::titoli(Tabella t)
{
    switch (t) {
    case Tabella::Comuni: return {"Codice", "Comune", "Provincia", "Cap", "Prefisso Tel."};
    case Tabella::Stati: return {"Codice", "Stato", "Provincia"};
    case Tabella::TipoAlloggiato: return {"Codice", "Tipologia Alloggiato"};
    case Tabella::Documenti: return {"Codice", "Documento"};
    }
    return {};
}

// For Stati this reads "Il codice inserito è già usato per un altro stato!".
QString TabelleCodici::messaggioCodiceUsato(Tabella t)
{
    return QString::fromUtf8(kCodiceUsato) + nomeDi(t) + u'!';
}

QString TabelleCodici::messaggioNessunaRiga(Tabella t)
{
    return QStringLiteral("Attenzione, selezionare ") + articolo(t) + nomeDi(t) + QStringLiteral(" da cancellare");
}

QString TabelleCodici::domandaCancellazione(Tabella t)
{
    return QStringLiteral("Attenzione, cancellare ") + articolo(t) + nomeDi(t) + QStringLiteral(" selezionato?");
}

// The statement is put together from fixed table and column names only; the search texts travel as
// parameters.
QList<QStringList> TabelleCodici::Elenco(const vm::db::Database &db, Tabella t, const Ricerca &ricerca,
                                         shared::RigheCaricate *lettura) const
{
    const QString descrizione = campoDescrizione(t);
    const QStringList altri = altriCampi(t);
    QStringList colonne{QStringLiteral("Indice"), QStringLiteral("Codice"), descrizione};
    colonne += altri;
    // Always present, so that each filter can be added with AND whether or not others precede it.
    QString condizione = QStringLiteral("Indice > 0");
    vm::db::Params params;
    const std::pair<QString, QString> filtri[] = {{QStringLiteral("Codice"), ricerca.codice}, {descrizione, ricerca.descrizione},
                                                  {QStringLiteral("Provincia"), ricerca.provincia}, {QStringLiteral("Cap"), ricerca.cap},
                                                  {QStringLiteral("PrefissoTelefonico"), ricerca.prefisso}};
    // Searching Comuni for code "12" and province "RM" adds two conditions and two parameters, in
    // the same order. The same search on Documenti keeps only the code, as that table has no
    // Provincia.
    for (const auto &[colonna, testo] : filtri) {
        // Only the columns of the table take part: the others' fields are disabled.
        if (testo.isEmpty() || (colonna != QLatin1String("Codice") && colonna != descrizione && !altri.contains(colonna)))
            continue;
        condizione += QStringLiteral(" AND ") + colonna + QStringLiteral(" LIKE ? ESCAPE '\\'");
        params.push_back(vm::db::likeContains(testo));
    }
    const QString sql = QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + nome(t)
                        + QStringLiteral(" WHERE ") + condizione + QStringLiteral(" ORDER BY ") + descrizione;
    QList<QStringList> righe;
    m_errori.step([&] {
        // Emptied at the start of the step, so that running it again would not list rows twice.
        righe.clear();
        // Both reads below must see the same state of the archive. Otherwise `lettura` could hold
        // values that the list never showed, and a later save would compare against those.
        const vm::db::ReadSnapshot istantanea(db);
        if (lettura)
            *lettura = shared::RigheCaricate::leggi(db, {nome(t), condizione, params});
        for (vm::db::Recordset rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
            QStringList riga;
            // Indice comes first in each row, one position ahead of the titles, and identifies the
            // row for saving and deleting.
            for (int i = 0; i < colonne.size(); ++i)
                riga << rs.value(i).toString();
            righe << riga;
        }
    });
    return righe;
}

// The row's own Indice is left out, so saving a row with its code unchanged is not refused. A new
// row passes 0.
bool TabelleCodici::CodiceEsistente(const vm::db::Database &db, Tabella t, const QString &codice, std::int32_t indice) const
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM ") + nome(t) + QStringLiteral(" WHERE Codice = ? AND Indice <> ?"),
                     {codice, indice})
               .toLong()
           > 0;
}

// Refuses a missing description before opening any operation, then checks the code and writes in a
// single one. The results are carried out of the lambda in `usato` and `esito` and turned into the
// Esito afterwards.
TabelleCodici::Esito TabelleCodici::Registra(const vm::db::Database &db, Tabella t, const Riga &riga,
                                             const shared::RigheCaricate &lettura,
                                             std::optional<shared::AltraPostazione::Scontro> *scontro) const
{
    if (riga.descrizione.isEmpty())
        return Esito::DescrizioneMancante;
    // Named as the list showed it.
    const shared::AltraPostazione::Record record{
        articolo(t) + nomeDi(t) + u' ' + lettura.valore(riga.indice, campoDescrizione(t)).toString(), false};
    bool usato = false;
    shared::RegistrazioneRiga::Esito esito;
    const bool scritto = m_errori.write(db, QStringLiteral("Attenzione, la riga non è stata registrata."), [&] {
        // Checked inside the save's transaction: two workstations cannot both pass it.
        usato = CodiceEsistente(db, t, riga.codice, riga.indice);
        // Ends the operation with nothing written; `usato` tells the code below why.
        if (usato)
            return;
        shared::RigaRecord adesso(dichiarata(t), riga.indice);
        adesso.imposta(QStringLiteral("Codice"), riga.codice).imposta(campoDescrizione(t), riga.descrizione);
        // Only columns the table has may be set: a province left in `riga` for a document is
        // ignored.
        if (haProvincia(t))
            adesso.imposta(QStringLiteral("Provincia"), riga.provincia);
        if (haCap(t))
            adesso.imposta(QStringLiteral("Cap"), riga.cap).imposta(QStringLiteral("PrefissoTelefonico"), riga.prefisso);
        esito = shared::RegistrazioneRiga::registra(db, dichiarata(t), lettura, {vm::db::Value(riga.indice), adesso, {}}, record);
    });
    // Tested first because `usato` and `esito` mean something only when the operation went
    // through.
    if (!scritto)
        return Esito::NonEseguito;
    if (usato)
        return Esito::CodiceUsato;
    if (esito.scontro) {
        // The details are optional: a caller that passes no `scontro` still learns of the clash
        // from the value returned.
        if (scontro)
            *scontro = std::move(esito.scontro);
        return Esito::AltraPostazione;
    }
    return Esito::Eseguito;
}

// False covers both a failed operation and a clash with another workstation. `conflitto` is filled
// only for the clash and otherwise left as it was, so a caller that passes it empty can tell the
// two apart.
bool TabelleCodici::Elimina(const vm::db::Database &db, Tabella t, std::int32_t indice, const shared::RigheCaricate &lettura,
                            std::optional<shared::AltraPostazione::Conflitto> *conflitto) const
{
    // The description is taken from the list as read, so the row is named as the operator saw it
    // even if it has since changed in the archive.
    const shared::AltraPostazione::Record record{
        articolo(t) + nomeDi(t) + u' ' + lettura.valore(indice, campoDescrizione(t)).toString(), false};
    std::optional<shared::AltraPostazione::Scontro> scontro;
    const bool scritto = m_errori.write(db, QStringLiteral("Attenzione, la riga non è stata cancellata."), [&] {
        scontro = shared::RegistrazioneRiga::cancella(db, dichiarata(t), lettura, vm::db::Value(indice), record);
    });
    if (scritto && scontro && conflitto)
        *conflitto = scontro->conflitto;
    return scritto && !scontro;
}

} // namespace vm::authorities
