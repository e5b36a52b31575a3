#include "shared/RegistrazioneRecord.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace vm::shared {

namespace {

using Stato = RigheCaricate::Stato;

bool tenuta(RuoloColonna r)
{
    return r == RuoloColonna::DalForm || r == RuoloColonna::Calcolata;
}

QStringList nomiCon(const TabellaRecord &t, RuoloColonna ruolo, const QStringList &escluse = {})
{
    QStringList nomi;
    for (const ColonnaRecord &c : t.colonne())
        if (c.ruolo == ruolo && !escluse.contains(c.nome, Qt::CaseInsensitive))
            nomi << c.nome;
    return nomi;
}

// How a row the form loaded stands now on the columns of `confronto`; one the reading at the load
// did not hold (the form read it a moment later) counts by whether it is still stored.
Stato statoSuColonne(const RigheCaricate &prima, const RigheCaricate &ora, std::int64_t chiave, const std::vector<int> &confronto)
{
    if (prima.contiene(chiave))
        return prima.statoCon(ora, chiave, confronto);
    return ora.contiene(chiave) ? Stato::Invariata : Stato::Cancellata;
}

// Every row added: all it holds is written.
PianoRecord::Scrittura aggiunta(const TabellaRecord &t, int riga)
{
    PianoRecord::Scrittura s{riga, 0, true, true, {}};
    for (int c = 0; c < int(t.colonne().size()); ++c)
        if (t.colonne()[size_t(c)].ruolo == RuoloColonna::DalForm)
            s.tenute << c;
    return s;
}

// The plan of one set of child rows; false on a clash.
bool pianificaParte(const TabellaRecord &t, const RigheCaricate &prima, const RigheCaricate &ora, const ParteDelForm &form,
                    PianoRecord::Parte &piano)
{
    // What is compared, worked out once for all the rows: the form's own columns, the position,
    // each kept column.
    const auto &colonne = t.colonne();
    const std::vector<int> suProprie = prima.confrontoSu(ora, nomiCon(t, RuoloColonna::Propria));
    const std::vector<int> suPosizione =
        t.posizione() >= 0 ? prima.confrontoSu(ora, {colonne[size_t(t.posizione())].nome}) : std::vector<int>();
    std::vector<std::vector<int>> suTenute(colonne.size());
    for (size_t c = 0; c < colonne.size(); ++c)
        if (colonne[c].ruolo == RuoloColonna::DalForm)
            suTenute[c] = prima.confrontoSu(ora, {colonne[c].nome});
    QHash<std::int64_t, int> caricata;
    for (int i = 0; i < form.caricate.size(); ++i)
        if (form.caricate[i].chiave() != 0 && !caricata.contains(form.caricate[i].chiave()))
            caricata.insert(form.caricate[i].chiave(), i);
    QSet<std::int64_t> viste;
    for (int i = 0; i < form.adesso.size(); ++i) {
        const RigaRecord &r = form.adesso[i];
        const std::int64_t k = r.chiave();
        const auto dove = caricata.constFind(k);
        // A row without a key, or a second one naming one stored row, is a new one.
        if (k == 0 || dove == caricata.cend() || viste.contains(k)) {
            piano.scritte << aggiunta(t, i);
            continue;
        }
        viste.insert(k);
        const RigaRecord &comeEra = form.caricate[*dove];
        bool qui = false;
        for (int c = 0; c < int(colonne.size()) && !qui; ++c)
            qui = colonne[size_t(c)].ruolo == RuoloColonna::Propria && !r.stessa(comeEra, c);
        PianoRecord::Scrittura s{i, k, false, false, {}};
        // How the row stands elsewhere is compared only where the form changed it; a row the
        // operator left alone needs only to be still stored.
        if (qui) {
            if (AltraPostazione::scegli(true, statoSuColonne(prima, ora, k, suProprie)) == AltraPostazione::Scelta::Rifiuta)
                return false;
            s.proprie = s.posizione = true;
        } else if (!ora.contiene(k)) {
            continue; // deleted elsewhere: not added again
        } else if (t.posizione() >= 0 && !r.stessa(comeEra, t.posizione()) && statoSuColonne(prima, ora, k, suProprie) == Stato::Invariata
                   && statoSuColonne(prima, ora, k, suPosizione) == Stato::Invariata) {
            s.posizione = true; // moved on the form only: where it still stands as loaded
        }
        for (int c = 0; c < int(colonne.size()); ++c) {
            const ColonnaRecord &col = colonne[size_t(c)];
            if (col.ruolo != RuoloColonna::DalForm || r.stessa(comeEra, c))
                continue;
            const bool altrove = prima.contiene(k) && prima.statoCon(ora, k, suTenute[size_t(c)]) != Stato::Invariata;
            if (altrove && !TabellaRecord::stessoValore(ora.valore(k, col.nome), r.valore(c)))
                return false;
            s.tenute << c;
        }
        if (s.proprie || s.posizione || !s.tenute.isEmpty())
            piano.scritte << s;
        else
            piano.lasciate.append({i, k});
    }
    // The rows shown and no longer on the form were taken out; one already gone stays gone.
    for (const RigaRecord &comeEra : form.caricate) {
        const std::int64_t k = comeEra.chiave();
        if (k == 0 || viste.contains(k) || piano.cancellate.contains(k))
            continue;
        const Stato stato = statoSuColonne(prima, ora, k, suProprie);
        if (stato == Stato::Cancellata)
            continue;
        if (stato != Stato::Invariata)
            return false;
        piano.cancellate << k;
    }
    return true;
}

// Whether a set the form owns whole stands as loaded: each of its rows as read on the columns
// declared, and none added.
bool interaInvariata(const TabellaRecord &t, const RecordLetto &prima, const RecordLetto &ora, int parte)
{
    const int ti = prima.record()->tabellaDi(parte);
    const RigheCaricate &a = prima.righeTabella(ti);
    const RigheCaricate &b = ora.righeTabella(ti);
    QStringList nomi;
    for (const ColonnaRecord &c : t.colonne())
        nomi << c.nome;
    const std::vector<int> confronto = a.confrontoSu(b, nomi);
    const QList<std::int64_t> lette = prima.chiavi(parte);
    for (const std::int64_t k : lette)
        if (a.statoCon(b, k, confronto) != Stato::Invariata)
            return false;
    for (const std::int64_t k : ora.chiavi(parte))
        if (!lette.contains(k))
            return false;
    return true;
}

void scriviColonne(vm::db::Recordset &rs, const TabellaRecord &t, const RigaRecord &r, const PianoRecord::Scrittura &s)
{
    const auto &colonne = t.colonne();
    for (int c = 0; c < int(colonne.size()); ++c) {
        const RuoloColonna ruolo = colonne[size_t(c)].ruolo;
        if ((ruolo == RuoloColonna::Propria && s.proprie) || (ruolo == RuoloColonna::Posizione && s.posizione)
            || (ruolo == RuoloColonna::DalForm && s.tenute.contains(c)) || (ruolo == RuoloColonna::Calcolata && s.proprie))
            rs.setValue(colonne[size_t(c)].nome, r.valore(c));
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

QString selezioneChiave(const QString &tabella, const QString &chiave)
{
    return QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + chiave + QStringLiteral(" = ?");
}

} // namespace

bool PianoRecord::Parte::cambiata() const
{
    if (!cancellate.isEmpty())
        return true;
    for (const Scrittura &s : scritte)
        if (s.proprie || s.posizione || s.chiave == 0)
            return true;
    return false;
}

PianoRecord RegistrazioneRecord::pianifica(const vm::db::Database &db, const RecordDichiarato &record, const RecordLetto &caricato,
                                           const RecordDelForm &form, Politica politica)
{
    PianoRecord piano;
    const TabellaRecord &t = record.testata();
    const std::int64_t chiave = form.testata.chiave();
    const bool letto = caricato.letto() && caricato.chiave() == chiave;
    piano.ora = letto ? caricato.rileggi(db) : RecordLetto::leggi(db, record, chiave);
    const RecordLetto &base = letto ? caricato : piano.ora;
    piano.parti.resize(record.parti().size());
    const auto &colonne = t.colonne();
    const RigheCaricate &prima = base.righeTestata();
    const RigheCaricate &ora = piano.ora.righeTestata();

    if (chiave == 0) {
        piano.nuovo = true;
    } else if (!prima.contiene(chiave)) {
        // Not found at the load: gone before it, or deleted elsewhere and the operator asked.
        if (politica == Politica::Rifiuta || ora.contiene(chiave)) {
            piano.scontro = ora.contiene(chiave) ? Stato::Modificata : Stato::Cancellata;
            return piano;
        }
        piano.nuovo = true;
    } else if (!ora.contiene(chiave)) {
        piano.scontro = Stato::Cancellata;
        return piano;
    } else if (prima.statoSu(ora, chiave, nomiCon(t, RuoloColonna::Propria, form.escluse)) != Stato::Invariata) {
        piano.scontro = Stato::Modificata;
        return piano;
    }

    const bool conCaricata = form.testataCaricata.tabella() != nullptr;
    for (int c = 0; c < int(colonne.size()); ++c) {
        const ColonnaRecord &col = colonne[size_t(c)];
        if (form.escluse.contains(col.nome, Qt::CaseInsensitive))
            continue;
        const bool qui = piano.nuovo || !conCaricata || !form.testata.stessa(form.testataCaricata, c);
        const bool altrove = !piano.nuovo && prima.cambiata(ora, chiave, col.nome);
        if (col.ruolo == RuoloColonna::Propria && qui)
            piano.testataCambiata = true;
        if (!tenuta(col.ruolo))
            continue;
        if (altrove)
            piano.cambiateAltrove << col.nome;
        if (col.ruolo != RuoloColonna::DalForm || !qui)
            continue;
        if (altrove && !TabellaRecord::stessoValore(ora.valore(chiave, col.nome), form.testata.valore(c))) {
            piano.scontro = Stato::Modificata;
            return piano;
        }
        piano.tenuteTestata << c;
    }

    for (size_t p = 0; p < record.parti().size(); ++p) {
        const ParteDelForm &parte = p < form.parti.size() ? form.parti[p] : ParteDelForm();
        if (!parte.registrata)
            continue;
        const TabellaRecord &tp = record.parti()[p];
        if (piano.nuovo) {
            // A record never stored, or stored again: every row is added.
            for (int i = 0; i < parte.adesso.size(); ++i)
                piano.parti[p].scritte << aggiunta(tp, i);
            continue;
        }
        const int ti = record.tabellaDi(int(p));
        if ((tp.interaDelForm() && !interaInvariata(tp, base, piano.ora, int(p)))
            || !pianificaParte(tp, base.righeTabella(ti), piano.ora.righeTabella(ti), parte, piano.parti[p])) {
            RecordLetto comeOra = std::move(piano.ora);
            piano = {};
            piano.ora = std::move(comeOra);
            piano.scontro = Stato::Modificata;
            return piano;
        }
    }
    return piano;
}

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
    const TabellaRecord &t = record.testata();
    vm::db::Recordset h = db.openRecordset(selezioneChiave(t.tabella(), t.chiave()), {piano.nuovo ? std::int64_t(-1) : form.testata.chiave()});
    if (piano.nuovo) {
        h.addNew();
    } else if (h.eof()) {
        throw vm::db::DbError(vm::db::err::NoCurrentRecord, QStringLiteral("Il record è stato cancellato da un'altra postazione."));
    } else {
        h.edit();
    }
    const auto &colonne = t.colonne();
    for (int c = 0; c < int(colonne.size()); ++c)
        if ((colonne[size_t(c)].ruolo == RuoloColonna::Propria && !form.escluse.contains(colonne[size_t(c)].nome, Qt::CaseInsensitive))
            || piano.tenuteTestata.contains(c))
            h.setValue(colonne[size_t(c)].nome, form.testata.valore(c));
    if (opzioni.campi)
        opzioni.campi(h, -1, form.testata);
    const std::int64_t chiave = h.value(t.chiave()).toLong(); // numbered on adding
    // The header's columns that link child rows by their own, as the header holds them now.
    QHash<QString, vm::db::Value> legami;
    for (const TabellaRecord &tp : record.parti())
        for (const QString &colonna : tp.legami())
            legami.insert(colonna, h.value(colonna));
    h.update();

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
                vm::db::Recordset rs = db.openRecordset(sql, {s.chiave});
                if (rs.eof())
                    continue; // not stored: the plan leaves it so
                rs.edit();
                scriviColonne(rs, tp, r, s);
                if (!s.proprie && !calcolate.colonne.isEmpty())
                    scriviCalcolate(rs, calcolate.diverse(tp, r, lette, s.chiave), r);
                if (s.proprie && opzioni.campi)
                    opzioni.campi(rs, int(p), r);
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
            scriviColonne(*nuove, tp, r, s);
            if (opzioni.campi)
                opzioni.campi(*nuove, int(p), r);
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

RegistrazioneRecord::Esito RegistrazioneRecord::registra(const vm::db::Database &db, const RecordDichiarato &record,
                                                         const RecordLetto &caricato, RecordDelForm form, const Opzioni &opzioni)
{
    Esito esito;
    PianoRecord piano = pianifica(db, record, caricato, form, opzioni.politica);
    if (piano.scontro) {
        esito.scontro = piano.scontro;
        esito.ora = std::move(piano.ora);
        return esito;
    }
    if (opzioni.controlli && !opzioni.controlli(db, piano, form)) {
        esito.fermato = true;
        return esito;
    }
    esito.chiave = esegui(db, record, piano, form, opzioni);
    esito.registrato = true;
    return esito;
}

RegistrazioneRecord::Insieme RegistrazioneRecord::impostaSuElencate(const vm::db::Database &db, const RigheCaricate &elencate,
                                                                    const QString &colonna, const vm::db::Value &valore)
{
    Insieme insieme;
    const RigheCaricate ora = elencate.rileggi(db);
    if (ora.posizioni({colonna})[0] < 0)
        throw vm::db::DbError(vm::db::err::ItemNotFound,
                              QStringLiteral("Elemento '%1' non trovato in questo insieme (%2).").arg(colonna, elencate.selezione().tabella));
    const QString chiave = elencate.selezione().chiave;
    const QString sql = QStringLiteral("UPDATE ") + elencate.selezione().tabella + QStringLiteral(" SET ") + colonna
                        + QStringLiteral(" = ? WHERE ") + chiave + QStringLiteral(" = ?");
    for (const std::int64_t k : elencate.chiavi()) {
        if (!ora.contiene(k)) {
            insieme.sparite << k;
            continue;
        }
        db.execute(sql, {valore, k});
        insieme.scritte << k;
    }
    insieme.altre = elencate.aggiunte(ora);
    return insieme;
}

} // namespace vm::shared
