/*
 * Keeps the beach layout, a grid of cells with two layers stored on the same table rows: the
 * articles (number, code, colour) and the sectors (code, colour). Pennelli gives the colours to
 * paint with, Carica reads one layer with the rows as stored, and Registra writes that layer back
 * after comparing those rows with the archive, so what Carica returned in `letta` should come back
 * with the save. Cells carry only a colour; the code stored beside it is looked up from the
 * catalogue at save time. Ridimensiona changes the size of the grid alone, and Cancella removes
 * the rows that were loaded and have not changed since.
 */
#include "beach/StrutturaSpiaggia.h"

#include "shared/NumeroDigitato.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/RegistrazioneInsieme.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace vm::beach {

namespace {

using vm::db::Value;

// The largest number of rows or columns, for the size typed on the form and again for the one
// Ridimensiona stores.
constexpr int MassimaDimensione = 200;

// A colour field as the grid holds it (a Windows RGB number or a system colour reference).
int coloreDa(const Value &v)
{
    // Going through 64 bits lets a system colour stored as a positive number keep its bits:
    // 2147483653 (hex 80000005) becomes the int -2147483643, the form in which colours are
    // compared here.
    return static_cast<int>(static_cast<std::int64_t>(std::llround(v.toDouble())));
}

// Row by row, left to right.
bool inOrdineDiLettura(const CellaSpiaggia &a, const CellaSpiaggia &b)
{
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// The first catalogue row of each colour, as the lookup by colour finds it.
QHash<int, QString> codiciPerColore(const vm::db::Database &db, const QString &sql)
{
    QHash<int, QString> codici;
    vm::db::Recordset rs = db.openRecordset(sql);
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value(1).isNull() && !codici.contains(coloreDa(rs.value(1))))
            codici.insert(coloreDa(rs.value(1)), rs.value(0).toString());
    return codici;
}

} // namespace

StrutturaSpiaggia::StrutturaSpiaggia(shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                     const shared::Lookups &lookups)
    : m_stato(stato), m_errori(errori), m_lookups(lookups)
{
}

QString StrutturaSpiaggia::messaggioFuoriGriglia(const QString &numero)
{
    return QStringLiteral("C'è l'articolo ") + numero + QStringLiteral(" configurato che non è possibile visualizzare");
}

std::optional<int> StrutturaSpiaggia::dimensione(const QString &testo)
{
    // A refused text gives nullopt, which is not the same as 0, an accepted size. The rule keeps
    // the value between 0 and 200, so the conversion to int loses nothing.
    const shared::NumeroLetto letto = shared::LeggiNumeroCampo(testo, QString(), regolaDimensione());
    return letto ? std::optional<int>(int(*letto.valore)) : std::nullopt;
}

shared::RegolaNumero StrutturaSpiaggia::regolaDimensione()
{
    return shared::RegolaNumero::numeroIntero(0, MassimaDimensione);
}

QList<StrutturaSpiaggia::Pennello> StrutturaSpiaggia::Pennelli(Strato strato) const
{
    QList<Pennello> pennelli;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return pennelli;
    const bool articoli = strato == Strato::Articoli;
    m_errori.step([&] {
        // Emptied inside the step, so that a second run of this body would not list the brushes
        // twice.
        pennelli.clear();
        // Both queries return code, name and colour in that order, with an empty code for the
        // sectors, so one loop reads either.
        vm::db::Recordset rs = db->openRecordset(
            articoli ? QStringLiteral("SELECT CodiceArticolo, Articolo, Colore FROM TabellaTipologieArticoliSpiaggia"
                                      " WHERE Indice > 0 ORDER BY Articolo")
                     : QStringLiteral("SELECT '', Settore, Colore FROM TabellaSettoriSpiaggia WHERE Indice > 0 ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext())
            pennelli.append({rs.value(0).toString(), rs.value(1).toString(), coloreDa(rs.value(2))});
    });
    if (!articoli) {
        // By the number the sector's name begins with ("2 Levante" after "1 Ponente"), 0 for none.
        static const QRegularExpression numeroIniziale(QStringLiteral("^\\s*[-+]?\\d+(\\.\\d+)?"));
        const auto valore = [](const QString &nome) {
            const QRegularExpressionMatch m = numeroIniziale.match(nome);
            return m.hasMatch() ? m.captured().trimmed().toDouble() : 0.0;
        };
        // Compared as numbers, "2 Levante" comes before "10 Nord", which an order by text would
        // reverse. Names without a number count as 0 and go ahead of "1 Ponente"; the stable sort
        // leaves equal ones in the order of Indice.
        std::stable_sort(pennelli.begin(), pennelli.end(),
                         [&](const Pennello &a, const Pennello &b) { return valore(a.nome) < valore(b.nome); });
    }
    return pennelli;
}

const shared::TabellaRecord &StrutturaSpiaggia::dichiarata(Strato strato)
{
    using shared::TipoValore;
    // One table under two declarations: X and Y are in both, the rest are the columns of that
    // layer, the same that Registra writes for it. A column added to one of the two lists of
    // fields there belongs here too.
    static const shared::TabellaRecord articoli = shared::TabellaRecord(QStringLiteral("TabellaStrutturaSpiaggia"))
                                                      .proprie(TipoValore::Intero, {"X", "Y"})
                                                      .proprie(TipoValore::Testo, {"Numero", "CodiceArticolo"})
                                                      .proprie(TipoValore::Numero, {"ColoreArticolo"});
    static const shared::TabellaRecord settori = shared::TabellaRecord(QStringLiteral("TabellaStrutturaSpiaggia"))
                                                     .proprie(TipoValore::Intero, {"X", "Y"})
                                                     .proprie(TipoValore::Testo, {"CodiceSettore"})
                                                     .proprie(TipoValore::Numero, {"ColoreSettore"});
    return strato == Strato::Articoli ? articoli : settori;
}

StrutturaSpiaggia::EsitoCarica StrutturaSpiaggia::Carica(Strato strato, int righe, int colonne) const
{
    EsitoCarica esito;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return esito;
    const QString colore = strato == Strato::Articoli ? QStringLiteral("ColoreArticolo") : QStringLiteral("ColoreSettore");
    m_errori.step([&] {
        esito = {};
        // Two reads follow, the rows kept for the later comparison and the cells for the grid.
        // They have to show the same state: a change landing between them would make Registra
        // compare against rows the operator did not see.
        const vm::db::ReadSnapshot istantanea(*db);
        esito.letta = shared::RegistrazioneInsieme::leggi(*db, dichiarata(strato));
        vm::db::Recordset rs = db->openRecordset(QStringLiteral("SELECT Numero, X, Y, %1 FROM TabellaStrutturaSpiaggia"
                                                                " WHERE Indice > 0 ORDER BY Indice")
                                                     .arg(colore));
        for (; !rs.eof(); rs.moveNext()) {
            const std::int64_t x = rs.value(1).toLong(), y = rs.value(2).toLong();
            // Positions count from 0, so with 10 columns the last one shown is x = 9. A row
            // outside the grid is not returned as a cell; the number of the first one met goes
            // into fuoriGriglia for the warning. Those beyond the right or bottom edge are deleted
            // by the next Registra made with the same size.
            if (x < 0 || y < 0 || x >= colonne || y >= righe) {
                if (!esito.fuoriGriglia)
                    esito.fuoriGriglia = rs.value(0).toString();
                continue;
            }
            CellaSpiaggia cella{int(x), int(y), rs.value(0).toString(), std::nullopt};
            // A cell without a sector is stored with the colour 0, which is no sector's (black
            // cannot be picked): it keeps the grid's own background, not black.
            if (!rs.value(3).isNull() && !(strato == Strato::Settori && coloreDa(rs.value(3)) == 0))
                cella.colore = coloreDa(rs.value(3));
            esito.celle.push_back(cella);
        }
    });
    return esito;
}

QStringList StrutturaSpiaggia::ripetuti(const std::vector<CellaSpiaggia> &celle) const
{
    // Numbers match as the archive matches texts; a cell without a number is no place.
    std::map<std::pair<int, QString>, bool> visti;
    QStringList messaggi;
    for (const CellaSpiaggia &cella : celle) {
        if (cella.numero.trimmed().isEmpty())
            continue;
        const int colore = cella.colore.value_or(SenzaArticolo);
        // The colour is part of the key because each article type has its own numbering: number 5
        // may stand once under every type, but not twice under one.
        const auto chiave = std::make_pair(colore, vm::db::TextRules::key(cella.numero));
        // The cell met first passes and each further one adds a message, so three equal places
        // give two messages.
        if (visti.emplace(chiave, true).second)
            continue;
        messaggi << QStringLiteral("L'articolo (") + m_lookups.NomeArticoloSpiaggiaDaColore(colore) + QStringLiteral(") N° ")
                        + cella.numero + QStringLiteral(" è ripetuto in più di un posto!");
    }
    return messaggi;
}

QHash<int, QString> StrutturaSpiaggia::articoliPerColore() const
{
    QHash<int, QString> articoli;
    // Pennelli reads the archive, so each call sees the article types as they are stored at that
    // moment.
    for (const Pennello &p : Pennelli(Strato::Articoli))
        articoli.insert(p.colore, p.nome);
    return articoli;
}

std::vector<CellaSpiaggia> StrutturaSpiaggia::postiSenzaNumero(const std::vector<CellaSpiaggia> &celle) const
{
    const QHash<int, QString> articoli = articoliPerColore();
    std::vector<CellaSpiaggia> senza;
    // A cell counts as an unnumbered place only when its colour is that of a stored article type;
    // an unpainted cell, or one in another colour, is passed over. A number made of spaces counts
    // as missing.
    for (const CellaSpiaggia &cella : celle)
        if (cella.colore && articoli.contains(*cella.colore) && cella.numero.trimmed().isEmpty())
            senza.push_back(cella);
    // numeraInOrdine hands out numbers in this order, so it decides which place gets the lower
    // one.
    std::stable_sort(senza.begin(), senza.end(), inOrdineDiLettura);
    return senza;
}

QString StrutturaSpiaggia::messaggioSenzaNumero(const std::vector<CellaSpiaggia> &senzaNumero) const
{
    constexpr std::size_t Elencati = 10;
    const QHash<int, QString> articoli = articoliPerColore();
    QString testo = QStringLiteral("Attenzione, questi posti sono dipinti ma non hanno il numero e non verrebbero salvati:\n");
    // At most ten places are named and the rest are counted: 13 give ten lines and "e altri 3".
    // Cells count from 0 and the operator from 1, so x = 4, y = 0 reads as "riga 1 colonna 5".
    for (std::size_t i = 0; i < std::min(senzaNumero.size(), Elencati); ++i) {
        const CellaSpiaggia &cella = senzaNumero[i];
        testo += QStringLiteral("\n%1, riga %2 colonna %3")
                     .arg(articoli.value(cella.colore.value_or(SenzaArticolo)))
                     .arg(cella.y + 1)
                     .arg(cella.x + 1);
    }
    if (senzaNumero.size() > Elencati)
        testo += QStringLiteral("\ne altri %1").arg(senzaNumero.size() - Elencati);
    return testo + QStringLiteral("\n\nNumerarli in ordine e salvare? (No: non viene salvato nulla)");
}

std::vector<CellaSpiaggia> StrutturaSpiaggia::numeraInOrdine(std::vector<CellaSpiaggia> &celle) const
{
    const std::vector<CellaSpiaggia> senza = postiSenzaNumero(celle);
    // The highest whole number each article type holds: the new ones follow it.
    std::map<int, std::int64_t> ultimo;
    for (const CellaSpiaggia &cella : celle) {
        bool numero = false;
        const std::int64_t n = cella.numero.trimmed().toLongLong(&numero);
        // Only texts that are whole numbers above zero move the maximum: "12" does, "12A" does not
        // convert and is ignored. A type not met before starts from 0.
        if (cella.colore && numero && n > 0)
            ultimo[*cella.colore] = std::max(ultimo[*cella.colore], n);
    }
    std::map<std::pair<int, int>, QString> numeri;
    std::vector<CellaSpiaggia> numerate;
    for (CellaSpiaggia cella : senza) {
        // The new numbers go on from the highest and do not fill gaps: a type holding 3 and 7 with
        // two unnumbered places gets 8 and 9, and a type with no numbers starts at 1. The colour
        // has a value here, since postiSenzaNumero picks only painted cells.
        cella.numero = QString::number(++ultimo[*cella.colore]);
        numeri.emplace(std::make_pair(cella.x, cella.y), cella.numero);
        numerate.push_back(cella);
    }
    // The numbers go back by position, because `senza` holds sorted copies while `celle` must keep
    // the caller's order.
    for (CellaSpiaggia &cella : celle)
        if (const auto n = numeri.find({cella.x, cella.y}); n != numeri.end())
            cella.numero = n->second;
    return numerate;
}

StrutturaSpiaggia::EsitoRegistra StrutturaSpiaggia::Registra(Strato strato, int righe, int colonne,
                                                             const std::vector<CellaSpiaggia> &celle,
                                                             const shared::RigheCaricate &letta,
                                                             const std::function<void(int)> &avanzamento)
{
    EsitoRegistra esito;
    if (!puoScrivere())
        return esito;
    std::vector<CellaSpiaggia> ordinate = celle;
    // Row by row, left to right: the cell met first keeps a repeated number.
    std::stable_sort(ordinate.begin(), ordinate.end(), inOrdineDiLettura);
    // Both checks concern numbers, which only the articles layer has; the sectors go straight to
    // the write.
    if (strato == Strato::Articoli) {
        esito.ripetuti = ripetuti(ordinate);
        // Nothing is written: the grid keeps every number and every painted place for the
        // operator to mend.
        if (!esito.ripetuti.isEmpty() || !postiSenzaNumero(ordinate).empty())
            return esito;
    }
    esito.salvato = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("La configurazione della spiaggia non è stata salvata."),
        [&](const vm::db::Database &db) {
            const bool articoli = strato == Strato::Articoli;
            // The comparison is made inside the write, on the rows as they stand just before being
            // replaced. When the caller loaded nothing there is nothing to compare, and the layer
            // is stored over what is there.
            if (letta.letta())
                esito.scontro = shared::RegistrazioneInsieme::confronta(dichiarata(strato), letta, letta.rileggi(db),
                                                                        {QStringLiteral("la struttura della spiaggia"), true});
            if (esito.scontro)
                return;
            // Rows beyond the current size go whole, with the data of both layers, whichever one
            // is being saved. With 20 columns and 10 rows that means X from 20 up or Y from 10 up.
            db.execute(QStringLiteral("DELETE FROM TabellaStrutturaSpiaggia WHERE X >= ? OR Y >= ?"), {colonne, righe});
            const QHash<int, QString> codici = codiciPerColore(
                db, articoli ? QStringLiteral("SELECT CodiceArticolo, Colore FROM TabellaTipologieArticoliSpiaggia ORDER BY Indice")
                             : QStringLiteral("SELECT CodiceSettore, Colore FROM TabellaSettoriSpiaggia ORDER BY Indice"));
            // Numbers and codes are blanked everywhere first, so a stored cell that is missing
            // from `celle` does not keep its old place. The loop below then fills in the cells it
            // was given.
            if (articoli)
                db.execute(QStringLiteral("UPDATE TabellaStrutturaSpiaggia SET Numero = '', CodiceArticolo = '' WHERE Indice > 0"));
            // The first row of each cell is the cell's own.
            std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> righeCelle;
            {
                vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice, X, Y FROM TabellaStrutturaSpiaggia ORDER BY Indice"));
                for (; !rs.eof(); rs.moveNext())
                    righeCelle.emplace(std::make_pair(rs.value(1).toLong(), rs.value(2).toLong()), rs.value(0).toLong());
            }
            // Opened on a key that no row is expected to have: it serves only to add new rows,
            // with the table's columns at hand.
            vm::db::Recordset nuove = db.openRecordset(QStringLiteral("SELECT * FROM TabellaStrutturaSpiaggia WHERE Indice = -1"));
            int riga = -1;
            for (const CellaSpiaggia &cella : ordinate) {
                // The cells are sorted by row, so the progress function is called once for each
                // grid row that has cells, with the row counted from 1. It runs while the write is
                // still in progress.
                if (avanzamento && cella.y != riga)
                    avanzamento(cella.y + 1);
                riga = cella.y;
                const int colore = cella.colore.value_or(SenzaArticolo);
                QList<std::pair<QString, Value>> campi;
                if (articoli) {
                    // The number makes the place: a cell without one is stored with no code and
                    // the SenzaArticolo colour. A colour the catalogue no longer has gives an
                    // empty code, while the colour itself is kept.
                    const bool posto = !cella.numero.trimmed().isEmpty();
                    campi = {{QStringLiteral("Numero"), cella.numero},
                             {QStringLiteral("CodiceArticolo"), posto ? codici.value(colore) : QString()},
                             {QStringLiteral("ColoreArticolo"), double(posto ? colore : SenzaArticolo)}};
                } else {
                    // No sector is written as colour 0, which Carica turns back into a cell
                    // without colour. The two must stay in step.
                    const bool settore = colore != SenzaArticolo;
                    campi = {{QStringLiteral("CodiceSettore"), settore ? codici.value(colore) : QString()},
                             {QStringLiteral("ColoreSettore"), double(settore ? colore : 0)}};
                }
                // A cell already stored is edited in place, so its Indice and the other layer's
                // columns survive. Deleting and adding it again would lose the sectors each time
                // the articles are saved.
                const auto esistente = righeCelle.find({cella.x, cella.y});
                if (esistente == righeCelle.end()) {
                    nuove.addNew();
                    nuove.setValue(QStringLiteral("X"), cella.x);
                    nuove.setValue(QStringLiteral("Y"), cella.y);
                    for (const auto &[campo, valore] : campi)
                        nuove.setValue(campo, valore);
                    nuove.update();
                } else {
                    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaStrutturaSpiaggia WHERE Indice = ?"),
                                                            {Value(esistente->second)});
                    rs.edit();
                    for (const auto &[campo, valore] : campi)
                        rs.setValue(campo, valore);
                    rs.update();
                }
            }
        });
    // A clash leaves the write by a plain return, not by an error, so the write can still report
    // success although nothing was stored.
    esito.salvato = esito.salvato && !esito.scontro;
    return esito;
}

bool StrutturaSpiaggia::Ridimensiona(int righe, int colonne)
{
    // Both ends are allowed: 0 and 200 pass, 201 is refused. Cells left outside a smaller grid are
    // not touched here; they stay in the table until the next Registra with the new size.
    if (!puoScrivere() || righe < 0 || colonne < 0 || righe > MassimaDimensione || colonne > MassimaDimensione)
        return false;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Le dimensioni della spiaggia non sono state salvate."),
        [&](const vm::db::Database &db) {
            vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
            // The archive's one settings row, made when it has none yet: no record of a form is added again here.
            if (rs.eof())
                rs.addNew();
            else
                rs.edit();
            rs.setValue(QStringLiteral("RigheSpiaggia"), righe);
            rs.setValue(QStringLiteral("ColonneSpiaggia"), colonne);
            rs.update();
        });
    // The settings in memory follow only a write that succeeded, so the running program does not
    // show a size the archive has not stored.
    if (scritto) {
        m_stato.configurazione.RigheSpiaggia = righe;
        m_stato.configurazione.ColonneSpiaggia = colonne;
    }
    return scritto;
}

namespace {

// A place of the layout as the whole delete names it, from `lette`.
QString postoNominato(const shared::RigheCaricate &lette, std::int64_t indice)
{
    // The row is looked up in `lette` by its key, so the caller must pass a set that contains it.
    // Rows and columns are told from 1: X = 4, Y = 0 with number 12 gives "il posto 12 (riga 1,
    // colonna 5)".
    const QString numero = lette.valore(indice, QStringLiteral("Numero")).toString();
    return (numero.isEmpty() ? QStringLiteral("la cella") : QStringLiteral("il posto ") + numero) + QStringLiteral(" (riga ")
           + QString::number(lette.valore(indice, QStringLiteral("Y")).toLong() + 1) + QStringLiteral(", colonna ")
           + QString::number(lette.valore(indice, QStringLiteral("X")).toLong() + 1) + u')';
}

} // namespace

StrutturaSpiaggia::Cancellazione StrutturaSpiaggia::Cancella(const shared::RigheCaricate &letta)
{
    Cancellazione esito;
    if (!puoScrivere())
        return esito;
    esito.eseguita =
        m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("La struttura della spiaggia non è stata cancellata."),
                       [&](const vm::db::Database &db) {
                           // Count and list start again with the body, so they describe this run
                           // alone.
                           esito.cancellati = 0;
                           esito.lasciati.clear();
                           // The places as read; one changed since stays, one gone since is no loss.
                           const shared::RigheCaricate ora = letta.letta() ? letta.rileggi(db) : shared::RigheCaricate();
                           for (const std::int64_t indice : letta.chiavi())
                               switch (letta.stato(ora, indice)) {
                               case shared::RigheCaricate::Stato::Invariata:
                                   // Rows go one by one by key, not with a single DELETE on the
                                   // table, so that a row another workstation added or changed is
                                   // left standing. The row holds both layers, and both go with
                                   // it.
                                   esito.cancellati += db.execute(QStringLiteral("DELETE FROM TabellaStrutturaSpiaggia WHERE Indice = ?"),
                                                                  {qint64(indice)});
                                   break;
                               // Named from the rows just read again, so the message shows the
                               // number the place has now, not the one it had when loaded.
                               case shared::RigheCaricate::Stato::Modificata: esito.lasciati << postoNominato(ora, indice); break;
                               case shared::RigheCaricate::Stato::Cancellata: break;
                               }
                           // Added since the load, never seen.
                           for (const std::int64_t indice : letta.aggiunte(ora))
                               esito.lasciati << postoNominato(ora, indice);
                       });
    return esito;
}

QString StrutturaSpiaggia::messaggioLasciati(const QStringList &lasciati)
{
    QString testo = QStringLiteral("Attenzione, questi posti sono stati inseriti o modificati da un'altra postazione dopo l'apertura:"
                                   " non sono stati cancellati.");
    for (const QString &posto : lasciati)
        testo += QStringLiteral("\n- ") + posto;
    return testo;
}

bool StrutturaSpiaggia::puoScrivere() const
{
    // Registra, Ridimensiona and Cancella ask this before they open a write; reading the layout
    // and the brushes does not need it.
    return shared::ControlloPermessi(m_stato).amministrazione();
}

} // namespace vm::beach
