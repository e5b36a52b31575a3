/*
 * Keeps print layouts in the layout database, each as one row of TabellaConfigurazioneStampa plus
 * its field rows in TabellaAssociataConfigurazioneStampa, tied to it by IndiceAssociato. The
 * methods that touch the archive open it anew through m_errori, so no connection or cursor
 * outlives a call. carica fills the caller's page and field records and returns a copy of the rows
 * as read. The caller hands that copy back to registra or cancella, which read the rows again
 * inside their own write and refuse when the two differ. The helpers at the top translate between
 * columns and members, millimetres and twips, so a change to one direction needs the matching
 * change in the other.
 */
#include "companion/ArchivioConfigurazioni.h"

#include "companion/Ambiente.h"
#include "companion/DatabaseStampe.h"
#include "companion/Letture.h"
#include "companion/Misure.h"

#include "shared/CampiBinari.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/RegistrazioneInsieme.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/TabellaIntera.h"

#include "db/Database.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace vm::companion {

using db::Database;
using db::Recordset;
using db::Value;

namespace {

const QString kConfigurazionePerChiave =
    QStringLiteral("SELECT * FROM TabellaConfigurazioneStampa WHERE Indice = ?");
// Another layout of that name, compared as the archive compares texts.
const QString kAltraConfigurazioneDiNome =
    QStringLiteral("SELECT Indice FROM TabellaConfigurazioneStampa WHERE NomeConfigurazione = ? AND Indice <> ?");
// No ORDER BY: the rows may come in any order, and carica places each by its IndiceCampo.
const QString kCampiDellaConfigurazione =
    QStringLiteral("SELECT * FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = ?");

// The layout's row and field rows as they stand now.
ArchivioConfigurazioni::Caricata leggiCaricata(const Database &db, ArchivioConfigurazioni::Chiave chiave)
{
    // Both reads go through the caller's connection, so registra and cancella see the rows as they
    // stand inside their own transaction. For a key with no row, such as 0 for a new layout,
    // `riga` does not contain the key, and the callers test for that.
    return {shared::RigheCaricate::leggi(db, {QStringLiteral("TabellaConfigurazioneStampa"), QStringLiteral("Indice = ?"), {chiave}}),
            shared::RigheCaricate::leggi(db, {QStringLiteral("TabellaAssociataConfigurazioneStampa"),
                                              QStringLiteral("IndiceAssociato = ?"), {chiave}})};
}

// Turns the declared table into the list of column names on which scontroConfigurazione compares
// the two copies of the row.
QStringList colonneDi(const shared::TabellaRecord &t)
{
    QStringList nomi;
    for (const shared::ColonnaRecord &c : t.colonne())
        nomi << c.nome;
    return nomi;
}

// The clash with what another workstation did to the layout of `confronto` since it was loaded:
// its row deleted, or its row or field rows changed.
std::optional<shared::AltraPostazione::Scontro> scontroConfigurazione(const ArchivioConfigurazioni::Caricata &confronto,
                                                                       const ArchivioConfigurazioni::Caricata &ora,
                                                                       ArchivioConfigurazioni::Chiave chiave)
{
    if (!confronto.riga.contiene(chiave))
        return std::nullopt; // a new layout, or one not loaded: nothing to compare
    // The name comes from the loaded copy, because the stored row may be gone by now and would
    // have no name to give the message.
    const shared::AltraPostazione::Record record{
        QStringLiteral("il layout ") + confronto.riga.valore(chiave, QStringLiteral("NomeConfigurazione")).toString(), false};
    // The row is judged first. If it was deleted or changed, that settles the clash and the field
    // rows are not compared.
    const shared::RigheCaricate::Stato stato =
        confronto.riga.statoCon(ora.riga, chiave, confronto.riga.confrontoSu(ora.riga, colonneDi(ArchivioConfigurazioni::dichiarata())));
    if (stato != shared::RigheCaricate::Stato::Invariata)
        return shared::AltraPostazione::Scontro{{record, stato}, ora.riga};
    // A layout can have an untouched row and still have fields moved, added or removed elsewhere.
    // Such a difference is reported as a change of the layout itself.
    if (shared::RegistrazioneInsieme::confronta(ArchivioConfigurazioni::campiDichiarati(), confronto.campi, ora.campi, record))
        return shared::AltraPostazione::Scontro{{record, shared::RigheCaricate::Stato::Modificata}, ora.riga};
    return std::nullopt;
}

// Each column's value, when it holds one, goes where `metti` puts it.
template <class F>
void seValore(const Recordset &rs, const char *colonna, F metti)
{
    // A column the table lacks is treated like a NULL one: `metti` is not called and the target
    // keeps its value. Without this test, an archive whose table could not be completed with every
    // column would be asked for a field it does not have.
    const QString nome = QString::fromLatin1(colonna);
    if (!rs.hasField(nome))
        return;
    const Value &v = rs.value(nome);
    if (!v.isNull())
        metti(v);
}

void testoDa(const Recordset &rs, const char *colonna, QString &box)
{
    seValore(rs, colonna, [&](const Value &v) { box = v.toString(); });
}
void numeroDa(const Recordset &rs, const char *colonna, std::optional<double> &numero)
{
    seValore(rs, colonna, [&](const Value &v) { numero = v.toDouble(); });
}
// Any number other than 0 counts as ticked, so both 1 and -1 tick the box. scriviImpostazioni
// stores 1 or 0.
void spuntaDa(const Recordset &rs, const char *colonna, bool &spunta)
{
    seValore(rs, colonna, [&](const Value &v) { spunta = v.toDouble() != 0; });
}

// The counterpart of scriviImpostazioni: a setting added to one belongs in the other and in
// DatabaseStampe::colonneConfigurazioni. Member and column names do not match everywhere:
// H_CorpoTotST goes to HTot_CorpoST. The picture is not among these columns; carica reads it in a
// step of its own.
void leggiImpostazioni(const Recordset &rs, ImpostazioniPagina &p)
{
    testoDa(rs, "NomeConfigurazione", p.NomeConfigurazione);
    numeroDa(rs, "H_IntestazioneST", p.H_IntestazioneST);
    numeroDa(rs, "H_CorpoST", p.H_CorpoST);
    numeroDa(rs, "H_CorpoTotST", p.HTot_CorpoST);
    numeroDa(rs, "H_PiePaginaST", p.H_PiePaginaST);
    numeroDa(rs, "Dx", p.DX);
    numeroDa(rs, "Dy", p.DY);
    numeroDa(rs, "Immagine_Left", p.Immagine_Left);
    numeroDa(rs, "Immagine_Top", p.Immagine_Top);
    numeroDa(rs, "Immagine_Height", p.Immagine_Height);
    numeroDa(rs, "Immagine_Width", p.Immagine_Width);
    spuntaDa(rs, "Immagine_Visibile", p.Immagine_Visibile);
    testoDa(rs, "PercorsoDBST", p.PercorsoDBST);
    testoDa(rs, "TabellaST", p.TabellaST);
    spuntaDa(rs, "TuttiICampi", p.TuttiICampi);
    spuntaDa(rs, "DataBaseLocale", p.DataBaseLocale);
    spuntaDa(rs, "IntestazioneOgniPagina", p.IntestazioneOgniPagina);
    spuntaDa(rs, "CorpoInizioPagina", p.CorpoInizioPagina);
    spuntaDa(rs, "PiePaginaOgniPagina", p.PiePaginaOgniPagina);
    spuntaDa(rs, "CorpoFinePagina", p.CorpoFinePagina);
}

// A whole number of a field row, when it fits the member; else the member keeps its value.
template <class T>
void interoDa(const Recordset &rs, const char *colonna, T &membro)
{
    seValore(rs, colonna, [&](const Value &v) {
        // Rounded first, then checked against the member's range, because converting a double that
        // does not fit an integer type is undefined. For the 16-bit Allineamento, 1.0 becomes 1,
        // while 40000 is above 32767 and leaves the member alone. A NaN fails both comparisons and
        // is skipped too.
        const double n = std::nearbyint(v.toDouble());
        if (n >= double(std::numeric_limits<T>::min()) && n <= double(std::numeric_limits<T>::max()))
            membro = T(n);
    });
}

void leggiCampo(const Recordset &rs, CampoStampa &c)
{
    testoDa(rs, "SezioneST", c.SezioneST);
    testoDa(rs, "NomeCampo", c.NomeCampo);
    testoDa(rs, "NomeCampoDB", c.NomeCampoDB);
    testoDa(rs, "NomeTabellaDB", c.NomeTabellaDB);
    testoDa(rs, "PercorsoDB", c.PercorsoDB);
    // Set here rather than read: a loaded field becomes visible whatever its Visibile column
    // holds.
    c.Visibile = true;
    // Positions and lengths are stored in millimetres and held in twips: 10 mm becomes about 567
    // twips. registra divides by the same constant on the way back, so the two places must change
    // together. The font size is in points and is not converted.
    seValore(rs, "x", [&](const Value &v) { c.x = v.toDouble() * TwipsPerMillimetro; });
    seValore(rs, "y", [&](const Value &v) { c.y = v.toDouble() * TwipsPerMillimetro; });
    testoDa(rs, "Font", c.Font);
    seValore(rs, "FontDim", [&](const Value &v) { c.FontDim = v.toDouble(); });
    seValore(rs, "Lunghezza", [&](const Value &v) { c.Lunghezza = v.toDouble() * TwipsPerMillimetro; });
    interoDa(rs, "Allineamento", c.Allineamento);
    seValore(rs, "Grassetto", [&](const Value &v) { c.Grassetto = v.toBool(); });
    testoDa(rs, "Tipo", c.Tipo);
    testoDa(rs, "Formato", c.Formato);
    interoDa(rs, "Decimali", c.Decimali);
    testoDa(rs, "Parametri", c.Parametri);
}

// The layout row keeps its ticks in Long columns, hence a number. The field rows have Boolean
// columns and take the bool directly.
int valoreSpunta(bool ticked)
{
    return ticked ? 1 : 0;
}

void scriviImpostazioni(Recordset &rs, const ImpostazioniPagina &p)
{
    // The numbers as the designer read them from its boxes.
    const auto numero = [&](const char *colonna, const std::optional<double> &valore) {
        // An empty box is stored as 0, not as NULL. The next load therefore finds a value and
        // shows 0 instead of leaving the box as it was.
        rs.setValue(QString::fromLatin1(colonna), valore.value_or(0));
    };
    rs.setValue(QStringLiteral("NomeConfigurazione"), p.NomeConfigurazione);
    numero("H_IntestazioneST", p.H_IntestazioneST);
    numero("H_CorpoST", p.H_CorpoST);
    numero("H_CorpoTotST", p.HTot_CorpoST);
    numero("H_PiePaginaST", p.H_PiePaginaST);
    numero("Dx", p.DX);
    numero("Dy", p.DY);
    numero("Immagine_Left", p.Immagine_Left);
    numero("Immagine_Top", p.Immagine_Top);
    numero("Immagine_Height", p.Immagine_Height);
    numero("Immagine_Width", p.Immagine_Width);
    rs.setValue(QStringLiteral("Immagine_Visibile"), valoreSpunta(p.Immagine_Visibile));
    rs.setValue(QStringLiteral("PercorsoDBST"), p.PercorsoDBST);
    rs.setValue(QStringLiteral("TabellaST"), p.TabellaST);
    rs.setValue(QStringLiteral("TuttiICampi"), valoreSpunta(p.TuttiICampi));
    rs.setValue(QStringLiteral("DataBaseLocale"), valoreSpunta(p.DataBaseLocale));
    rs.setValue(QStringLiteral("IntestazioneOgniPagina"), valoreSpunta(p.IntestazioneOgniPagina));
    rs.setValue(QStringLiteral("CorpoInizioPagina"), valoreSpunta(p.CorpoInizioPagina));
    rs.setValue(QStringLiteral("PiePaginaOgniPagina"), valoreSpunta(p.PiePaginaOgniPagina));
    rs.setValue(QStringLiteral("CorpoFinePagina"), valoreSpunta(p.CorpoFinePagina));
}

} // namespace

// Built once, on first use, and valid for the rest of the run, so callers may keep the reference.
// It draws on the same column list that creates the table, which keeps the comparison and the
// archive in step.
const shared::TabellaRecord &ArchivioConfigurazioni::dichiarata()
{
    static const shared::TabellaRecord t = shared::TabellaIntera::dichiarata(QString::fromLatin1(DatabaseStampe::TabellaConfigurazioni),
                                                                             DatabaseStampe::colonneConfigurazioni());
    return t;
}

const shared::TabellaRecord &ArchivioConfigurazioni::campiDichiarati()
{
    // Tied through IndiceAssociato, the layout's key, since a field row's own Indice says nothing
    // about which layout it belongs to.
    static const shared::TabellaRecord t =
        shared::TabellaIntera::dichiarata(QString::fromLatin1(DatabaseStampe::TabellaCampi), DatabaseStampe::colonneCampi())
            .legata(QStringLiteral("IndiceAssociato"));
    return t;
}

// Both arguments are held by reference and must outlive this object. The database path is read
// from the environment at each call.
ArchivioConfigurazioni::ArchivioConfigurazioni(const Ambiente &ambiente, shared::GestoreErrori &errori)
    : m_ambiente(ambiente), m_errori(errori)
{
}

ArchivioConfigurazioni::Chiave ArchivioConfigurazioni::chiaveDelTesto(const QString &testo)
{
    // The range is checked before the narrowing to the 32-bit Chiave. A text that gives no value
    // ends as 0, which callers take as "no layout".
    const auto chiave = shared::LeggiNumeroCampo(testo, QString(), shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong));
    return Chiave(chiave.valore.value_or(0));
}

std::optional<ArchivioConfigurazioni::Chiave> ArchivioConfigurazioni::chiavePerNome(const QString &nome)
{
    const auto db = m_errori.open(m_ambiente.PercorsoDBStampe);
    if (!db)
        return std::nullopt;
    // Starts empty so that a failed look-up stays distinct from an unknown name: empty means the
    // query did not finish, 0 means it found no row. Callers must test for the value before
    // comparing it with 0.
    std::optional<Chiave> chiave;
    m_errori.step([&] {
        const Recordset rs = db->openRecordset(
            QStringLiteral("SELECT Indice, NomeConfigurazione FROM TabellaConfigurazioneStampa WHERE NomeConfigurazione = ?"),
            {nome});
        chiave = rs.eof() ? 0 : Chiave(rs.value(0).toLong());
    });
    return chiave;
}

bool ArchivioConfigurazioni::esisteNome(const QString &nome, Chiave esclusa)
{
    const auto db = m_errori.open(m_ambiente.PercorsoDBStampe);
    if (!db)
        return false;
    // The layout's own key is left out, so saving "Fattura" again under its own name is not a
    // duplicate. False also comes back when the database cannot be opened, so it does not prove
    // the name free; registra asks again inside its transaction.
    return m_errori.test([&] { return !db->openRecordset(kAltraConfigurazioneDiNome, {nome, esclusa}).eof(); });
}

QList<QPair<QString, ArchivioConfigurazioni::Chiave>> ArchivioConfigurazioni::elenco()
{
    QList<QPair<QString, Chiave>> righe;
    const auto db = m_errori.open(m_ambiente.PercorsoDBStampe);
    if (!db)
        return righe;
    m_errori.step([&] {
        // Emptied inside the step, so that a repeated run would start afresh instead of listing
        // names twice.
        righe.clear();
        Recordset rs = db->openRecordset(QStringLiteral(
            "SELECT Indice, NomeConfigurazione FROM TabellaConfigurazioneStampa ORDER BY NomeConfigurazione DESC"));
        // Each name goes to the top of the list: the list ends in ascending order.
        for (; !rs.eof(); rs.moveNext()) {
            // Rows with a NULL name are left out. With the query's descending order, "Ordine"
            // comes first and "Fattura" second; prepending puts "Fattura" on top.
            if (!rs.value(1).isNull())
                righe.prepend({rs.value(1).toString(), Chiave(rs.value(0).toLong())});
        }
    });
    return righe;
}

// Fills `pagina` and `campi` in place and clears neither. A caller that reuses them must blank
// them first, or NULL columns and field numbers without a row keep what the previous layout left
// there.
ArchivioConfigurazioni::Caricamento ArchivioConfigurazioni::carica(Chiave chiave, ImpostazioniPagina &pagina,
                                                                   RecordCampi &campi)
{
    Caricamento esito;
    const auto db = m_errori.open(m_ambiente.PercorsoDBStampe);
    if (!db)
        return esito;
    // What the boxes show is never newer than what the save compares with.
    const vm::db::ReadSnapshot insieme(*db);
    // The copy for the comparison is read before the values for the boxes. Were it the newer of
    // the two, a change made between the reads would look already known, and the next save would
    // overwrite it without reporting a clash.
    m_errori.step([&] { esito.caricata = leggiCaricata(*db, chiave); });
    Recordset riga;
    // `trovata` stays false both when the query fails and when the key has no row.
    if (m_errori.step([&] { riga = db->openRecordset(kConfigurazionePerChiave, {chiave}); }) && !riga.eof()) {
        esito.trovata = true;
        m_errori.step([&] { leggiImpostazioni(riga, pagina); });
        m_errori.step([&] {
            // The picture has its own step, so a failure here does not undo the settings read just
            // before.
            esito.immagine = shared::LeggiFileDaCampo(riga, QStringLiteral("ImmagineST"), m_ambiente.PercorsoProgramma);
        });
    }
    m_errori.step([&] {
        esito.campi.clear();
        Recordset rs = db->openRecordset(kCampiDellaConfigurazione, {chiave});
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 n = rs.value(QStringLiteral("IndiceCampo")).toLong();
            // Tested before the number is used as an index: the array has 223 slots, 0 to 222,
            // with slot 0 unused. A row numbered 223 would write past its end.
            if (n < 1 || n > NumeroMassimoCampi)
                continue;
            leggiCampo(rs, campi[size_t(n)]);
            esito.campi.append({int(n), campi[size_t(n)].SezioneST});
        }
    });
    return esito;
}

bool ArchivioConfigurazioni::memorizzata(Chiave chiave)
{
    const auto db = m_errori.open(m_ambiente.PercorsoDBStampe);
    // False also when the database cannot be opened, not just when the key has no row.
    return db && m_errori.test([&] { return !db->openRecordset(kConfigurazionePerChiave, {chiave}).eof(); });
}

ArchivioConfigurazioni::Registrazione ArchivioConfigurazioni::registra(
    Chiave chiave, const ImpostazioniPagina &pagina, const RecordCampi &campi,
    const std::function<bool(int, const QString &)> &esisteCasella, const QString &fileImmagine, const Caricata &confronto)
{
    Registrazione r;
    // Settled before the transaction. An empty path or a missing file gives false, and a stored
    // layout then keeps the picture it has, since ImmagineST is not set.
    const bool immagine = QFileInfo(fileImmagine).isFile();
    bool nomeInUso = false;
    Chiave scritta = 0;
    const bool fatto = m_errori.write(m_ambiente.PercorsoDBStampe, QString::fromUtf8(NonRegistrata), [&](const Database &db) {
        // The outcome variables live outside the lambda and are reset at its start, so nothing
        // from an earlier run of it could decide the result.
        nomeInUso = false;
        r.scontro.reset();
        Caricata ora = leggiCaricata(db, chiave);
        r.scontro = scontroConfigurazione(confronto, ora, chiave);
        // Leaves before the first write. The caller gets the rows as stored now, to show or to
        // compare with later.
        if (r.scontro) {
            r.caricata = std::move(ora);
            return;
        }
        shared::RegistrazioneRiga::Opzioni opzioni;
        // The name is no other layout's; another workstation may have stored one under it since
        // the check before the question.
        opzioni.controlli = [&](const Database &) {
            // A stored layout leaves itself out of the search for its name. A new layout, or one
            // deleted meanwhile, has no row to leave out and uses 0.
            const Chiave propria = ora.riga.contiene(chiave) ? chiave : 0;
            nomeInUso = !db.openRecordset(kAltraConfigurazioneDiNome, {pagina.NomeConfigurazione, propria}).eof();
            return !nomeInUso;
        };
        opzioni.campi = [&](Recordset &rs, bool) {
            scriviImpostazioni(rs, pagina);
            if (immagine)
                shared::SalvaFileInCampo(rs, QStringLiteral("ImmagineST"), fileImmagine, QString());
        };
        // Compared whole above with its fields. Not stored: a new layout, or one the designer loaded and another workstation
        // deleted since, which the save's comparison has asked about first: stored again under a new key.
        const shared::RegistrazioneRiga::Esito scritto = shared::RegistrazioneRiga::registra(
            db, dichiarata(), ora.riga, {Value(chiave), shared::RigaRecord(dichiarata(), chiave), {}},
            {QStringLiteral("il layout ") + pagina.NomeConfigurazione, false}, opzioni);
        // Left before the field rows are touched, so a layout whose row was refused keeps its old
        // fields.
        if (!scritto.registrata)
            return;
        // From here on the key of the row just stored counts, not `chiave`. A new layout comes in
        // with 0 and may get, say, 12; its field rows must then carry 12 in IndiceAssociato or
        // carica would not find them.
        const Chiave nuova = Chiave(scritto.chiave);

        // The old field rows go first and the present ones are written afresh, so a field removed
        // in the designer leaves no row behind. The transaction covers both halves: a failure part
        // way does not cost the layout its fields.
        db.execute(QStringLiteral("DELETE FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = ?"), {nuova});
        // The condition matches no row, so this opens an empty set that serves for adding.
        Recordset righe = db.openRecordset(QStringLiteral("SELECT * FROM TabellaAssociataConfigurazioneStampa WHERE 1 = 0"));
        for (int n = 1; n <= NumeroMassimoCampi; ++n) {
            const CampoStampa &c = campi[size_t(n)];
            // The box on the form decides, not the record: a record whose box was removed may
            // still hold old values and must not be stored.
            if (!esisteCasella(n, c.SezioneST))
                continue;
            righe.addNew();
            righe.setValue(QStringLiteral("IndiceCampo"), n);
            righe.setValue(QStringLiteral("IndiceAssociato"), nuova);
            righe.setValue(QStringLiteral("SezioneST"), c.SezioneST);
            righe.setValue(QStringLiteral("NomeCampo"), c.NomeCampo);
            righe.setValue(QStringLiteral("NomeCampoDB"), c.NomeCampoDB);
            righe.setValue(QStringLiteral("NomeTabellaDB"), c.NomeTabellaDB);
            righe.setValue(QStringLiteral("PercorsoDB"), c.PercorsoDB);
            // Worked out at each save from the field's path and the DataBaseLocale tick.
            // leggiCampo does not read it back.
            righe.setValue(QStringLiteral("PercorsoInStampaDB"), SoloIlNome(c.PercorsoDB, pagina.DataBaseLocale));
            righe.setValue(QStringLiteral("Visibile"), c.Visibile);
            righe.setValue(QStringLiteral("Font"), c.Font);
            righe.setValue(QStringLiteral("FontDim"), c.FontDim);
            // Twips back to millimetres, the reverse of leggiCampo: 567 twips are stored as about
            // 10.
            righe.setValue(QStringLiteral("x"), c.x / TwipsPerMillimetro);
            righe.setValue(QStringLiteral("y"), c.y / TwipsPerMillimetro);
            righe.setValue(QStringLiteral("Lunghezza"), c.Lunghezza / TwipsPerMillimetro);
            righe.setValue(QStringLiteral("Altezza"), c.Altezza / TwipsPerMillimetro);
            righe.setValue(QStringLiteral("Allineamento"), int(c.Allineamento));
            righe.setValue(QStringLiteral("Grassetto"), c.Grassetto);
            righe.setValue(QStringLiteral("Dx"), c.Dx);
            righe.setValue(QStringLiteral("Dy"), c.Dy);
            righe.setValue(QStringLiteral("Tipo"), c.Tipo);
            righe.setValue(QStringLiteral("Formato"), c.Formato);
            righe.setValue(QStringLiteral("Decimali"), int(c.Decimali));
            righe.setValue(QStringLiteral("Parametri"), c.Parametri);
            righe.update();
        }
        // Set once all field rows are in. The rows are then read back inside the same transaction,
        // so the copy holds what this save wrote and not a later change from another workstation.
        scritta = nuova;
        r.caricata = leggiCaricata(db, nuova); // what the next save compares with
    });
    // The order matters: a write that failed outranks whatever its lambda noted on the way, and a
    // clash outranks the name, which is not checked once a clash is found.
    if (!fatto)
        r.esito = Esito::NonEseguita;
    else if (r.scontro)
        r.esito = Esito::AltraPostazione;
    else if (nomeInUso)
        r.esito = Esito::NomeInUso;
    else {
        r.esito = Esito::Registrata;
        r.chiave = scritta;
    }
    return r;
}

ArchivioConfigurazioni::Cancellazione ArchivioConfigurazioni::cancella(Chiave chiave, const Caricata &confronto)
{
    Cancellazione esito;
    // `eseguita` is true for a refusal as well, because the lambda returned normally. Callers tell
    // the two apart by `conflitto`, or use the bool conversion, which needs both conditions.
    esito.eseguita = m_errori.write(m_ambiente.PercorsoDBStampe, QString::fromUtf8(NonCancellata), [&](const Database &db) {
        esito.conflitto.reset();
        // Compared as the save compares it; a layout gone since loses nothing by its delete.
        const std::optional<shared::AltraPostazione::Scontro> scontro = scontroConfigurazione(confronto, leggiCaricata(db, chiave), chiave);
        // The Cancellata state falls through to the deletes, which then clear any field rows still
        // tied to the key.
        if (scontro && scontro->conflitto.stato != shared::RigheCaricate::Stato::Cancellata) {
            esito.conflitto = scontro->conflitto;
            return;
        }
        // Row and field rows go together: field rows left alone would have no layout to belong to.
        // A key without rows is no error, as a DELETE that matches nothing succeeds.
        db.execute(QStringLiteral("DELETE FROM TabellaConfigurazioneStampa WHERE Indice = ?"), {chiave});
        db.execute(QStringLiteral("DELETE FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = ?"), {chiave});
    });
    return esito;
}

QString ArchivioConfigurazioni::cancellataAltrove(const QString &nome)
{
    return QStringLiteral("Attenzione, il layout ") + nome + QStringLiteral(" è stato cancellato da un'altra postazione.");
}

} // namespace vm::companion
