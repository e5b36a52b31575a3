// The write half of a declared record's save: what the plan says, written inside the caller's
// operation.

#include "shared/RegistrazioneRecord.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QHash>

#include <optional>

namespace vm::shared {

namespace {

// The columns a write of row `r` sets, by name, with their values, in the order they are set.
struct Campi {
    QStringList nomi;
    std::vector<vm::db::Value> valori;

    void scrivi(vm::db::Recordset &rs) const
    {
        for (qsizetype i = 0; i < nomi.size(); ++i)
            rs.setValue(nomi[i], valori[size_t(i)]);
    }
};

void scriviColonne(Campi &campi, const TabellaRecord &t, const RigaRecord &r, const PianoRecord::Scrittura &s)
{
    const auto &colonne = t.colonne();
    for (int c = 0; c < int(colonne.size()); ++c) {
        const RuoloColonna ruolo = colonne[size_t(c)].ruolo;
        if ((ruolo == RuoloColonna::Propria && s.proprie) || (ruolo == RuoloColonna::Posizione && s.posizione)
            || (ruolo == RuoloColonna::DalForm && s.tenute.contains(c)) || (ruolo == RuoloColonna::Calcolata && s.proprie)) {
            campi.nomi << colonne[size_t(c)].nome;
            campi.valori.push_back(r.valore(c));
        }
    }
}

// The columns the area works out, with where the reading of their table holds each.
struct Calcolate {
    QList<int> colonne;
    std::vector<int> dove;

    Calcolate(const TabellaRecord &t, const RigheCaricate &lette)
    {
        QStringList nomi;
        for (int c = 0; c < int(t.colonne().size()); ++c)
            if (t.colonne()[size_t(c)].ruolo == RuoloColonna::Calcolata) {
                colonne << c;
                nomi << t.colonne()[size_t(c)].nome;
            }
        dove = lette.posizioni(nomi);
    }
    // Those of row `r` that differ from what is stored now in row `k`.
    QList<int> diverse(const TabellaRecord &t, const RigaRecord &r, const RigheCaricate &lette, std::int64_t k) const
    {
        QList<int> out;
        const RigheCaricate::Valori stored = lette.valoriRiga(k);
        for (qsizetype i = 0; i < colonne.size(); ++i) {
            const int c = colonne[i];
            const vm::db::Value ora = stored && dove[size_t(i)] >= 0 ? TabellaRecord::comeTipo(t.colonne()[size_t(c)].tipo, (*stored)[size_t(dove[size_t(i)])])
                                                                     : vm::db::Value();
            if (!(r.valore(c) == ora))
                out << c;
        }
        return out;
    }
};

// What the area sets besides the declared columns of a row written through the recordset `rs`:
// said by name, added to `campi`; set on the recordset, after `campi`, otherwise.
void campiDellArea(const RegistrazioneRecord::Opzioni &opzioni, vm::db::Recordset &rs, int parte, const RigaRecord &r, Campi &campi)
{
    if (opzioni.campi) {
        campi.scrivi(rs);
        campi = {};
        opzioni.campi(rs, parte, r);
    } else if (opzioni.campiPerNome) {
        opzioni.campiPerNome(rs.fieldNames(), parte, r, campi.nomi, campi.valori);
    }
}

QString selezioneChiave(const QString &tabella, const QString &chiave)
{
    return QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + chiave + QStringLiteral(" = ?");
}

// The header's own columns, and the kept ones changed on the form, written; a header stored
// before is written by its key, without reading it again: the save read it inside this operation.
// Its key once stored, and in `legami` the columns that link child rows as the header holds them.
std::int64_t scriviTestata(const vm::db::Database &db, const RecordDichiarato &record, const PianoRecord &piano, const RecordDelForm &form,
                           QHash<QString, vm::db::Value> &legami)
{
    const TabellaRecord &t = record.testata();
    const auto &colonne = t.colonne();
    QStringList nomi;
    std::vector<vm::db::Value> valori;
    for (int c = 0; c < int(colonne.size()); ++c)
        if ((colonne[size_t(c)].ruolo == RuoloColonna::Propria && !form.escluse.contains(colonne[size_t(c)].nome, Qt::CaseInsensitive))
            || piano.tenuteTestata.contains(c)) {
            nomi << colonne[size_t(c)].nome;
            valori.push_back(form.testata.valore(c));
        }
    if (!piano.nuovo) {
        const std::int64_t chiave = form.testata.chiave();
        if (db.updateByKey(t.tabella(), t.chiave(), chiave, nomi, valori) == 0)
            throw vm::db::DbError(vm::db::err::NoCurrentRecord, QStringLiteral("Il record è stato cancellato da un'altra postazione."));
        const RigheCaricate &lette = piano.ora.righeTestata();
        for (const TabellaRecord &tp : record.parti())
            for (const QString &colonna : tp.legami()) {
                qsizetype scritta = nomi.size() - 1; // the last value given, as an edit keeps it
                while (scritta >= 0 && nomi[scritta].compare(colonna, Qt::CaseInsensitive) != 0)
                    --scritta;
                legami.insert(colonna, scritta >= 0 ? valori[size_t(scritta)]
                                       : lette.contiene(chiave)
                                           ? lette.valore(chiave, colonna)
                                           : db.scalar(QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM ") + t.tabella()
                                                           + QStringLiteral(" WHERE ") + t.chiave() + QStringLiteral(" = ?"),
                                                       {chiave}));
            }
        return chiave;
    }
    vm::db::Recordset h = db.openRecordset(selezioneChiave(t.tabella(), t.chiave()), {std::int64_t(-1)});
    h.addNew();
    for (qsizetype i = 0; i < nomi.size(); ++i)
        h.setValue(nomi[i], valori[size_t(i)]);
    const std::int64_t chiave = h.value(t.chiave()).toLong(); // numbered on adding
    for (const TabellaRecord &tp : record.parti())
        for (const QString &colonna : tp.legami())
            legami.insert(colonna, h.value(colonna));
    h.update();
    return chiave;
}

} // namespace

std::int64_t RegistrazioneRecord::esegui(const vm::db::Database &db, const RecordDichiarato &record, const PianoRecord &piano,
                                         const RecordDelForm &form, const Opzioni &opzioni)
{
    Scritte scritte;
    return esegui(db, record, piano, form, opzioni, scritte);
}

std::int64_t RegistrazioneRecord::esegui(const vm::db::Database &db, const RecordDichiarato &record, const PianoRecord &piano,
                                         const RecordDelForm &form, const Opzioni &opzioni, Scritte &scritte)
{
    scritte = {};
    scritte.scritte.resize(record.tabelleFiglie().size());
    scritte.cancellate.resize(record.tabelleFiglie().size());
    scritte.note = !opzioni.dopo;
    // The header's columns that link child rows by their own, as the header holds them now.
    QHash<QString, vm::db::Value> legami;
    const std::int64_t chiave = scriviTestata(db, record, piano, form, legami);

    for (size_t p = 0; p < record.parti().size() && p < piano.parti.size(); ++p) {
        const TabellaRecord &tp = record.parti()[p];
        const PianoRecord::Parte &pp = piano.parti[p];
        QList<std::int64_t> &scritteQui = scritte.scritte[size_t(record.tabellaDi(int(p)))];
        for (const std::int64_t k : pp.cancellate)
            db.execute(QStringLiteral("DELETE FROM ") + tp.tabella() + QStringLiteral(" WHERE ") + tp.chiave() + QStringLiteral(" = ?"), {k});
        scritte.cancellate[size_t(record.tabellaDi(int(p)))] << pp.cancellate;
        const QString sql = selezioneChiave(tp.tabella(), tp.chiave());
        std::optional<vm::db::Recordset> nuove;
        const RigheCaricate &lette = piano.ora.righeTabella(record.tabellaDi(int(p)));
        const Calcolate calcolate(tp, lette);
        const auto scriviCalcolate = [&](vm::db::Recordset &rs, const QList<int> &diverse, const RigaRecord &r) {
            for (const int c : diverse)
                rs.setValue(tp.colonne()[size_t(c)].nome, r.valore(c));
        };
        for (const auto &[riga, k] : pp.lasciate) {
            const RigaRecord &r = form.parti[p].adesso[riga];
            const QList<int> diverse = calcolate.colonne.isEmpty() ? QList<int>() : calcolate.diverse(tp, r, lette, k);
            if (diverse.isEmpty())
                continue;
            vm::db::Recordset rs = db.openRecordset(sql, {k});
            if (rs.eof())
                continue;
            rs.edit();
            scriviCalcolate(rs, diverse, r);
            rs.update();
            scritteQui << k;
        }
        for (const PianoRecord::Scrittura &s : pp.scritte) {
            const RigaRecord &r = form.parti[p].adesso[s.riga];
            if (s.chiave != 0) {
                Campi campi;
                scriviColonne(campi, tp, r, s);
                if (!s.proprie && !calcolate.colonne.isEmpty())
                    for (const int c : calcolate.diverse(tp, r, lette, s.chiave)) {
                        campi.nomi << tp.colonne()[size_t(c)].nome;
                        campi.valori.push_back(r.valore(c));
                    }
                // An area that says by name what its declaration does not hold writes by the key,
                // through the statement the connection keeps, where the table's columns are known
                // from its reading inside this operation; otherwise through the row read again.
                if (opzioni.campiPerNome && !opzioni.campi && !lette.colonne().isEmpty()) {
                    if (s.proprie)
                        opzioni.campiPerNome(lette.colonne(), int(p), r, campi.nomi, campi.valori);
                    if (db.updateByKey(tp.tabella(), tp.chiave(), s.chiave, campi.nomi, campi.valori) == 0)
                        continue; // not stored: the plan leaves it so
                    scritteQui << s.chiave;
                    continue;
                }
                vm::db::Recordset rs = db.openRecordset(sql, {s.chiave});
                if (rs.eof())
                    continue; // not stored: the plan leaves it so
                rs.edit();
                if (s.proprie)
                    campiDellArea(opzioni, rs, int(p), r, campi);
                campi.scrivi(rs);
                rs.update();
                scritteQui << s.chiave;
                continue;
            }
            if (!nuove)
                nuove = db.openRecordset(sql, {std::int64_t(-1)});
            nuove->addNew();
            if (!tp.legame().isEmpty())
                nuove->setValue(tp.legame(), chiave);
            for (const QString &colonna : tp.legami())
                nuove->setValue(colonna, legami.value(colonna));
            for (const auto &[colonna, valore] : tp.scelta())
                nuove->setValue(colonna, valore);
            Campi campi;
            scriviColonne(campi, tp, r, s);
            campiDellArea(opzioni, *nuove, int(p), r, campi);
            campi.scrivi(*nuove);
            const std::int64_t presa = tp.chiave().isEmpty() ? 0 : nuove->value(tp.chiave()).toLong(); // numbered on adding
            scritte.note = scritte.note && presa != 0;
            scritteQui << presa;
            nuove->update();
        }
    }
    if (opzioni.dopo)
        opzioni.dopo(db, chiave);
    return chiave;
}

} // namespace vm::shared
