/*
 * Keeps the room plan: loads a floor into grid cells, saves it back, counts and deletes the rooms,
 * and changes the grid's size. A cell holds one text, room number and company code joined by a
 * separator, and a colour that stands for the room type; loading builds both and saving takes them
 * apart again. The rows read at load time are handed back to the save and the delete, which read
 * the archive again inside their write and compare, so that rooms changed at another workstation
 * are not lost unnoticed. The three writing operations check the permission before they open a
 * write.
 */
#include "rooms/StrutturaCamere.h"

#include "rooms/ColoriCamere.h"
#include "rooms/LetturaCampi.h"

#include "shared/Conversioni.h"
#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneInsieme.h"
#include "shared/StatoGlobale.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"
#include "db/TextRules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace vm::rooms {

namespace {

using vm::db::Value;

const QString NroCamera = QStringLiteral("NroCamera");

bool stessoNumero(const QString &a, const QString &b)
{
    return vm::db::TextRules::compare(a, b) == 0; // as the archive compares texts
}

bool contiene(const QStringList &numeri, const QString &numero)
{
    return std::any_of(numeri.begin(), numeri.end(), [&](const QString &n) { return stessoNumero(n, numero); });
}

// A number stored as "0" (or one that reads 0) stands for no room.
bool numeroZero(const Value &numero)
{
    // A text without a numeric value leaves the optional empty and counts as a real room.
    const std::optional<double> valore = vm::core::ItalianFormat::parseNumber(numero.toString());
    return valore && *valore == 0;
}

// The room numbers of the grid that are repeated in it, among the floor's rooms that stay
// (`restano`) or stored on another floor.
QStringList ripetute(const vm::db::Database &db, std::int32_t piano, const std::vector<CellaPianta> &celle, bool multi,
                     const QStringList &restano)
{
    // Starting from the rooms that stay makes a grid number equal to one of them a repetition at
    // its first appearance. With 105 staying and 101, 105, 101 in the grid, the result is 105,
    // 101.
    QStringList viste = restano, ripetute;
    for (const CellaPianta &cella : celle) {
        const QString numero = StrutturaCamere::SezioneCameraAzienda(cella.testo, NroCamera, multi);
        if (numero.isEmpty())
            continue;
        bool doppia = contiene(viste, numero);
        // The archive is asked just for numbers not yet met. Rows of this floor are left out of
        // the count, since the save is about to replace them and they would make an unchanged room
        // look repeated.
        if (!doppia)
            doppia = db.scalar(QStringLiteral("SELECT count(*) FROM TabellaStrutturaCamere WHERE NroCamera = ? AND NroPiano <> ?"),
                               {numero, piano})
                         .toLong()
                     > 0;
        // A number found three times is still reported once.
        if (doppia && !contiene(ripetute, numero))
            ripetute << numero;
        viste << numero;
    }
    return ripetute;
}

// The code of the first type (by Indice) with the colour; none for the window background.
class CodiciDaColore
{
public:
    // Reads the types once, so a save does not query the table again for each cell. Types without
    // a colour are skipped because no cell could point to them.
    explicit CodiciDaColore(const vm::db::Database &db)
    {
        vm::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT Colore, CodiceTipologia FROM TabellaTipologieCamere ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext())
            if (!rs.value(0).isNull())
                m_tipologie.push_back({rs.value(0).toDouble(), rs.value(1).toString()});
    }
    QString codice(int colore) const
    {
        // Tested before the list, so a type stored with the background colour is not picked for a
        // cell that has no type.
        if (colore == ColoriCamere::SfondoFinestra)
            return QString();
        for (const auto &[coloreTipologia, codice] : m_tipologie)
            if (coloreTipologia == double(colore))
                return codice;
        return QString();
    }

private:
    // Kept in the order of Indice, on which the choice between two types of one colour depends.
    std::vector<std::pair<double, QString>> m_tipologie;
};

// Gives X before Y, the same order as the cell keys built from the grid; swapping them would break
// the lookups in the save.
std::pair<std::int64_t, std::int64_t> cellaDi(const shared::RigheCaricate &righe, std::int64_t chiave)
{
    return {righe.valore(chiave, QStringLiteral("X")).toLong(), righe.valore(chiave, QStringLiteral("Y")).toLong()};
}

// Turns a typed size into a usable one: 0 gives 1, 2.6 gives 3 and 3000000000 gives 2147483647.
// The limits are applied before the cast because converting a double outside the range of int is
// undefined, and so is converting a NaN, hence the first test.
int intero(double valore)
{
    if (!std::isfinite(valore))
        return 1;
    return int(std::clamp(std::round(valore), 1.0, 2147483647.0));
}

} // namespace

// Loading and saving share this one declaration, so the rows are read and compared by the same
// fields. A field left out here would not take part in the comparison.
const shared::TabellaRecord &StrutturaCamere::dichiarata()
{
    using shared::TipoValore;
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaStrutturaCamere"))
                                               .legata(QStringLiteral("NroPiano"))
                                               .proprie(TipoValore::Testo, {"NroCamera"})
                                               .proprie(TipoValore::Intero, {"X", "Y"})
                                               .proprie(TipoValore::Testo, {"CodiceTipologia", "CodiceAzienda"});
    return t;
}

StrutturaCamere::StrutturaCamere(shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// Cuts the number before the first separator and the company after the last one. A text without a
// separator is all room number and has no company; a text that begins with the separator has an
// empty number, which the save skips. With a single company the whole text comes back whatever
// field is asked for.
QString StrutturaCamere::SezioneCameraAzienda(const QString &testo, const QString &campo, bool multiAzienda)
{
    if (testo.isEmpty() || !multiAzienda)
        return testo;
    const QString separatore = QString::fromUtf8(Separatore);
    if (campo == NroCamera) {
        const qsizetype at = testo.indexOf(separatore);
        return at < 0 ? testo : testo.left(at);
    }
    const qsizetype at = testo.lastIndexOf(separatore);
    return at < 0 ? QString() : testo.mid(at + separatore.size());
}

// The reverse of SezioneCameraAzienda. Without a company code no separator is written, so the text
// reads back as a plain room number.
QString StrutturaCamere::testoCella(const QString &nroCamera, const QString &codiceAzienda, bool multiAzienda)
{
    if (!multiAzienda || codiceAzienda.isEmpty())
        return nroCamera;
    return nroCamera + QString::fromUtf8(Separatore) + codiceAzienda;
}

std::int32_t StrutturaCamere::piano(const QString &testo)
{
    return LetturaCampi::intero(testo);
}

QString StrutturaCamere::messaggioRipetuta(const QString &nroCamera)
{
    return QStringLiteral("La Camera N° ") + nroCamera + QStringLiteral(" è ripetuta in più di un posto!");
}

std::vector<CellaPianta> StrutturaCamere::CaricaPiano(std::int32_t piano, int righe, int colonne, bool multiAzienda,
                                                      shared::RigheCaricate *caricate) const
{
    std::vector<CellaPianta> celle;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return celle;
    m_errori.step([&] {
        // Emptied inside the step, so that running it again cannot add the cells twice.
        celle.clear();
        // The grid never shows a room newer than what its save compares with.
        const vm::db::ReadSnapshot istantanea(*db);
        if (caricate)
            *caricate = shared::RegistrazioneInsieme::leggi(*db, dichiarata(), piano);
        // Type codes are unique: the subquery finds at most one colour.
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT s.NroCamera, s.X, s.Y, s.CodiceTipologia, s.CodiceAzienda,"
                           " (SELECT t.Colore FROM TabellaTipologieCamere t WHERE t.CodiceTipologia = s.CodiceTipologia)"
                           " FROM TabellaStrutturaCamere s WHERE s.NroPiano = ? ORDER BY s.Indice"),
            {piano});
        for (; !rs.eof(); rs.moveNext()) {
            const Value numero = rs.value(0);
            if (numero.isNull() || numeroZero(numero))
                continue;
            // Positions count from 0: with 10 columns, X from 0 to 9 is shown and 10 is not.
            const std::int64_t x = rs.value(1).toLong(), y = rs.value(2).toLong();
            if (x < 0 || y < 0 || x >= colonne || y >= righe)
                continue; // stays stored, shown again when the grid grows back
            CellaPianta cella{int(x), int(y), testoCella(numero.toString(), rs.value(4).toString(), multiAzienda),
                              ColoriCamere::SfondoFinestra};
            // A room without a type keeps the background colour. One whose type code finds no
            // colour becomes Nero, which sets it apart from a room with no type.
            if (!rs.value(3).isNull())
                cella.colore = rs.value(5).isNull() ? ColoriCamere::Nero : ColoriCamere::daArchivio(rs.value(5).toDouble());
            celle.push_back(cella);
        }
    });
    return celle;
}

// With `pianta` the count comes from the rows themselves, so the number told to the operator and
// the rows given to Cancella are the same set. Without it a plain count is enough.
int StrutturaCamere::CaricaNroCamere(shared::RigheCaricate *pianta) const
{
    // Reset before the archive is opened, so a failed call leaves no rows from an earlier one
    // behind.
    if (pianta)
        *pianta = {};
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    if (!pianta)
        return m_errori.value([&] { return int(db->scalar(QStringLiteral("SELECT count(*) FROM TabellaStrutturaCamere")).toLong()); }, 0);
    *pianta = m_errori.value([&] { return shared::RigheCaricate::leggi(*db, {QStringLiteral("TabellaStrutturaCamere"), QString(), {}}); },
                             shared::RigheCaricate());
    return int(pianta->chiavi().size());
}

QStringList StrutturaCamere::AziendeAttive() const
{
    return m_errori.columnTexts(m_stato.programma.PercorsoArchivio,
                                QStringLiteral("SELECT CodiceAzienda FROM ConfigurazioneMultiAzienda WHERE Attivo <> 0 ORDER BY CodiceAzienda"));
}

// Runs in a fixed order inside one write: compare with the stored floor, sort out the rooms added
// meanwhile, look for repeated numbers, then delete and insert. The first three steps can end the
// save, so they must stay ahead of the first DELETE. When `caricate` was not read there is nothing
// to compare, and the grid replaces the floor whole.
StrutturaCamere::EsitoRegistra StrutturaCamere::Registra(std::int32_t piano, const std::vector<CellaPianta> &celle,
                                                         bool multiAzienda, const std::function<void(int)> &avanzamento,
                                                         const shared::RigheCaricate &caricate, const shared::RigheCaricate &confronto)
{
    std::vector<CellaPianta> ordinate;
    std::set<std::pair<std::int64_t, std::int64_t>> conCamera; // the cells the grid puts a room in
    for (const CellaPianta &cella : celle)
        if (!cella.testo.isEmpty()) {
            ordinate.push_back(cella);
            if (!SezioneCameraAzienda(cella.testo, NroCamera, multiAzienda).isEmpty())
                conCamera.insert({cella.x, cella.y});
        }
    // Row by row, left to right: the cell met first keeps a repeated number.
    std::stable_sort(ordinate.begin(), ordinate.end(),
                     [](const CellaPianta &a, const CellaPianta &b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // The clash is measured from `confronto` when that was read, otherwise from the rows loaded.
    // Which rooms were added and which rows are deleted is decided from `caricate` in both cases.
    const shared::RigheCaricate &base = confronto.letta() ? confronto : caricate;

    EsitoRegistra esito;
    if (!puoScrivere())
        return esito;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("La configurazione delle camere non è stata salvata."),
        [&](const vm::db::Database &db) {
            // Results live outside the lambda, so they are cleared at its start and describe the
            // latest run.
            esito.scontro.reset();
            esito.ripetute.clear();
            // The rooms another workstation added to the floor since it was loaded stay, each in its
            // cell; one in a cell where the grid puts a room takes that room.
            QStringList restano;
            // Maps a cell, as X and Y, to the Indice of the row another workstation put there.
            std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> tenute;
            if (caricate.letta()) {
                shared::RigheCaricate ora = base.rileggi(db);
                const shared::AltraPostazione::Record nome{QStringLiteral("il piano %1").arg(piano), false};
                esito.scontro = shared::RegistrazioneInsieme::confronta(dichiarata(), base, ora, nome);
                if (esito.scontro)
                    return; // nothing written before the operator answers
                // If another workstation added 105 in the cell where the grid has 110, that row is
                // kept and becomes 110. If the grid has no room in that cell, 105 stays as it is
                // and its number joins the check for repetitions.
                for (const std::int64_t chiave : caricate.aggiunte(ora)) {
                    const auto cella = cellaDi(ora, chiave);
                    if (conCamera.count(cella) != 0)
                        tenute.emplace(cella, chiave);
                    else
                        restano << ora.valore(chiave, NroCamera).toString();
                }
            }
            esito.ripetute = ripetute(db, piano, ordinate, multiAzienda, restano);
            if (!esito.ripetute.isEmpty())
                return; // nothing of the floor changes
            const CodiciDaColore tipologie(db);
            // A loaded floor is deleted by key, not by floor number, because the latter would also
            // remove the rooms added since the load.
            if (caricate.letta()) {
                for (const std::int64_t chiave : caricate.chiavi())
                    db.execute(QStringLiteral("DELETE FROM TabellaStrutturaCamere WHERE Indice = ?"), {chiave});
            } else {
                db.execute(QStringLiteral("DELETE FROM TabellaStrutturaCamere WHERE NroPiano = ?"), {piano});
            }
            // Opened for its columns, to append the new rooms through it.
            vm::db::Recordset nuove = db.openRecordset(QStringLiteral("SELECT * FROM TabellaStrutturaCamere WHERE Indice = -1"));
            int riga = -1;
            for (const CellaPianta &cella : ordinate) {
                // The sort brings the cells of a row together, so progress is told once per row,
                // counted from 1: cells with Y 0, 0, 2 report 1 and 3. It comes before the test
                // for an empty number, so a row holding just company codes is reported too.
                if (avanzamento && cella.y != riga)
                    avanzamento(cella.y + 1);
                riga = cella.y;
                const QString numero = SezioneCameraAzienda(cella.testo, NroCamera, multiAzienda);
                if (numero.isEmpty())
                    continue; // a company without a room
                const auto tenuta = tenute.find({cella.x, cella.y});
                std::optional<vm::db::Recordset> altra;
                if (tenuta != tenute.end())
                    altra = db.openRecordset(QStringLiteral("SELECT * FROM TabellaStrutturaCamere WHERE Indice = ?"), {tenuta->second});
                // The row that another workstation added is edited in place; other cells go
                // through the shared recordset as new rows.
                vm::db::Recordset &rs = altra ? *altra : nuove;
                if (altra) {
                    rs.edit();
                } else {
                    // Position is set for new rows alone, since a kept row was found by this very
                    // position.
                    rs.addNew();
                    rs.setValue(QStringLiteral("X"), cella.x);
                    rs.setValue(QStringLiteral("Y"), cella.y);
                }
                rs.setValue(QStringLiteral("NroCamera"), numero);
                rs.setValue(QStringLiteral("NroPiano"), piano);
                rs.setValue(QStringLiteral("CodiceTipologia"), tipologie.codice(cella.colore));
                // With a single company the field is not written, so a kept row retains the
                // company code it had.
                if (multiAzienda)
                    rs.setValue(QStringLiteral("CodiceAzienda"),
                                SezioneCameraAzienda(cella.testo, QStringLiteral("CodiceAzienda"), true));
                rs.update();
            }
        });
    // Leaving the lambda early for a clash or a repetition is not an error to the write, so its
    // success alone does not mean that the floor was stored.
    esito.salvato = scritto && esito.ripetute.isEmpty() && !esito.scontro;
    return esito;
}

// Tests the upper limits that CaricaPiano applies, so it finds the rooms that a smaller grid would
// stop showing. For 5 rows and 8 columns these are the rooms with X from 8 or Y from 5 on. The
// parameters follow the SQL: columns first, then rows.
QStringList StrutturaCamere::CamereFuoriGriglia(const vm::db::Database &db, int righe, int colonne)
{
    QStringList fuori;
    vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT NroCamera, NroPiano FROM TabellaStrutturaCamere WHERE X >= ? OR Y >= ?"
                       " ORDER BY NroPiano, NroCamera"),
        {colonne, righe});
    for (; !rs.eof(); rs.moveNext()) {
        const Value numero = rs.value(0);
        if (numero.isNull() || numeroZero(numero))
            continue; // no room: never shown at any size
        fuori << QStringLiteral("%1 (piano %2)").arg(numero.toString()).arg(rs.value(1).toLong());
    }
    return fuori;
}

QString StrutturaCamere::messaggioNascoste(int righe, int colonne, const QStringList &nascoste)
{
    // The room list is filled in last, so a percent sign in a room number is not taken for a
    // placeholder.
    return QStringLiteral("Attenzione! Con %1 righe e %2 colonne queste camere resterebbero fuori dalla griglia:\n%3.\n"
                          "Spostare o cancellare prima le camere: le dimensioni non sono state cambiate.")
        .arg(righe)
        .arg(colonne)
        .arg(nascoste.join(QStringLiteral(", ")));
}

// Reads both sizes, refuses them if a room would fall outside, and otherwise stores them. The
// check is part of the same write as the change, next to the values it protects.
StrutturaCamere::EsitoRidimensiona StrutturaCamere::Ridimensiona(const QString &righeTesto, const QString &colonneTesto)
{
    EsitoRidimensiona esito;
    if (!puoScrivere())
        return esito;
    int righe = 1, colonne = 1;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Le dimensioni della griglia non sono state salvate."),
        [&](const vm::db::Database &db) {
            // The room board and the plan grid need at least one row and one column.
            righe = intero(shared::ConvertiInNumero(righeTesto));
            colonne = intero(shared::ConvertiInNumero(colonneTesto));
            esito.nascoste = CamereFuoriGriglia(db, righe, colonne);
            if (!esito.nascoste.isEmpty())
                return; // nothing stored
            vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
            // The archive's one settings row, made when it has none yet: no record of a form is added again here.
            if (rs.eof())
                rs.addNew();
            else
                rs.edit();
            rs.setValue(QStringLiteral("Righe"), righe);
            rs.setValue(QStringLiteral("Colonne"), colonne);
            rs.update();
        });
    esito.salvato = scritto && esito.nascoste.isEmpty();
    // The sizes in memory follow the archive and change after a successful store, so a refusal
    // leaves the running program with the old grid.
    if (esito.salvato) {
        m_stato.configurazione.RigheCamere = righe;
        m_stato.configurazione.ColonneCamere = colonne;
    }
    // Returned after a refusal as well: these are the rounded and limited sizes that were tried,
    // not the typed texts.
    esito.righe = righe;
    esito.colonne = colonne;
    return esito;
}

bool StrutturaCamere::puoScrivere() const
{
    return shared::ControlloPermessi(m_stato).amministrazione();
}

namespace {

// A room of the plan as the whole delete names it, from `lette`.
QString cameraNominata(const shared::RigheCaricate &lette, std::int64_t indice)
{
    return QStringLiteral("la camera ") + lette.valore(indice, QStringLiteral("NroCamera")).toString() + QStringLiteral(" (piano ")
           + lette.valore(indice, QStringLiteral("NroPiano")).toString() + u')';
}

} // namespace

// Deletes the rooms as they were counted and spares what changed since. Of 10 rooms counted, with
// one edited, one removed and another added meanwhile, 8 are deleted and 2 are listed as left. The
// caller must pass the rows filled by CaricaNroCamere, because the keys to delete come from them.
StrutturaCamere::Cancellazione StrutturaCamere::Cancella(const shared::RigheCaricate &pianta)
{
    Cancellazione esito;
    if (!puoScrivere())
        return esito;
    esito.eseguita =
        m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("La configurazione delle camere non è stata cancellata."),
                       [&](const vm::db::Database &db) {
                           esito.cancellate = 0;
                           esito.lasciate.clear();
                           // The rooms as counted; one changed since stays, one gone since is no loss.
                           const shared::RigheCaricate ora = pianta.letta() ? pianta.rileggi(db) : shared::RigheCaricate();
                           for (const std::int64_t indice : pianta.chiavi())
                               switch (pianta.stato(ora, indice)) {
                               case shared::RigheCaricate::Stato::Invariata:
                                   esito.cancellate += db.execute(QStringLiteral("DELETE FROM TabellaStrutturaCamere WHERE Indice = ?"),
                                                                  {qint64(indice)});
                                   break;
                               // Named from the fresh reading, so the operator sees the number and
                               // floor stored now.
                               case shared::RigheCaricate::Stato::Modificata: esito.lasciate << cameraNominata(ora, indice); break;
                               case shared::RigheCaricate::Stato::Cancellata: break;
                               }
                           // Added since the count, never seen.
                           for (const std::int64_t indice : pianta.aggiunte(ora))
                               esito.lasciate << cameraNominata(ora, indice);
                       });
    return esito;
}

QString StrutturaCamere::messaggioLasciate(const QStringList &lasciate)
{
    QString testo = QStringLiteral("Attenzione, queste camere sono state inserite o modificate da un'altra postazione dopo l'apertura:"
                                   " non sono state cancellate.");
    // One room per line, under the sentence that explains why they stayed.
    for (const QString &camera : lasciate)
        testo += QStringLiteral("\n- ") + camera;
    return testo;
}

} // namespace vm::rooms
