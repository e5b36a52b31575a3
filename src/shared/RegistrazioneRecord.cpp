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

// Each stored row the form loaded by its first place among those loaded. Where the form holds
// the rows loaded at their places, and their keys ascend (none twice), each row's place is its
// own and no key is looked up.
class PostiCaricati
{
public:
    explicit PostiCaricati(const ParteDelForm &form)
    {
        const QList<RigaRecord> &caricate = form.caricate;
        m_inPosto = caricate.size() == form.adesso.size();
        for (int i = 0; i < caricate.size() && m_inPosto; ++i) {
            const std::int64_t k = caricate[i].chiave();
            m_inPosto = k != 0 && form.adesso[i].chiave() == k && (i == 0 || caricate[i - 1].chiave() < k);
        }
        if (m_inPosto)
            return;
        m_posti.reserve(caricate.size());
        for (int i = 0; i < caricate.size(); ++i)
            if (caricate[i].chiave() != 0 && !m_posti.contains(caricate[i].chiave()))
                m_posti.insert(caricate[i].chiave(), i);
    }
    // The place of the stored row `chiave` held at place `i` of the form now; -1 for none.
    int posto(int i, std::int64_t chiave) const
    {
        if (m_inPosto)
            return i;
        const auto dove = chiave == 0 ? m_posti.cend() : m_posti.constFind(chiave);
        return dove == m_posti.cend() ? -1 : *dove;
    }
    // The first place of the loaded row `chiave` at place `i` (a key among those loaded).
    int primo(int i, std::int64_t chiave) const { return m_inPosto ? i : m_posti.value(chiave); }

private:
    bool m_inPosto = false;
    QHash<std::int64_t, int> m_posti;
};

// The plan of one set of child rows; false on a clash.
bool pianificaParte(const TabellaRecord &t, const RigheCaricate &prima, const RigheCaricate &ora, const ParteDelForm &form,
                    PianoRecord::Parte &piano)
{
    // What is compared, worked out once for all the rows and only when a row needs it (the rows
    // the form left alone need none): the form's own columns, the position, each kept column.
    const auto &colonne = t.colonne();
    std::optional<std::vector<int>> proprie, sullaPosizione;
    std::vector<std::optional<std::vector<int>>> tenute(colonne.size());
    const auto suProprie = [&]() -> const std::vector<int> & {
        if (!proprie)
            proprie = prima.confrontoSu(ora, nomiCon(t, RuoloColonna::Propria));
        return *proprie;
    };
    const auto suPosizione = [&]() -> const std::vector<int> & {
        if (!sullaPosizione)
            sullaPosizione = prima.confrontoSu(ora, {colonne[size_t(t.posizione())].nome});
        return *sullaPosizione;
    };
    const auto suTenuta = [&](int c) -> const std::vector<int> & {
        if (!tenute[size_t(c)])
            tenute[size_t(c)] = prima.confrontoSu(ora, {colonne[size_t(c)].nome});
        return *tenute[size_t(c)];
    };
    // Each stored row by its first place among those loaded; whether the form holds it now.
    const PostiCaricati caricata(form);
    std::vector<char> vista(size_t(form.caricate.size()), 0);
    for (int i = 0; i < form.adesso.size(); ++i) {
        const RigaRecord &r = form.adesso[i];
        const std::int64_t k = r.chiave();
        const int dove = caricata.posto(i, k);
        // A row without a key, or a second one naming one stored row, is a new one.
        if (dove < 0 || vista[size_t(dove)]) {
            piano.scritte << aggiunta(t, i);
            continue;
        }
        vista[size_t(dove)] = 1;
        const RigaRecord &comeEra = form.caricate[dove];
        // A row the form holds as it loaded it (one row's values in both) differs in no column.
        const bool comeCaricata = colonne.empty() || &r.valore(0) == &comeEra.valore(0);
        bool qui = false;
        for (int c = 0; c < int(colonne.size()) && !qui && !comeCaricata; ++c)
            qui = colonne[size_t(c)].ruolo == RuoloColonna::Propria && !r.stessa(comeEra, c);
        PianoRecord::Scrittura s{i, k, false, false, {}};
        // How the row stands elsewhere is compared only where the form changed it; a row the
        // operator left alone needs only to be still stored.
        if (qui) {
            if (AltraPostazione::scegli(true, statoSuColonne(prima, ora, k, suProprie())) == AltraPostazione::Scelta::Rifiuta)
                return false;
            s.proprie = s.posizione = true;
        } else if (!ora.contiene(k)) {
            continue; // deleted elsewhere: not added again
        } else if (t.posizione() >= 0 && !r.stessa(comeEra, t.posizione()) && statoSuColonne(prima, ora, k, suProprie()) == Stato::Invariata
                   && statoSuColonne(prima, ora, k, suPosizione()) == Stato::Invariata) {
            s.posizione = true; // moved on the form only: where it still stands as loaded
        }
        for (int c = 0; c < int(colonne.size()) && !comeCaricata; ++c) {
            const ColonnaRecord &col = colonne[size_t(c)];
            if (col.ruolo != RuoloColonna::DalForm || r.stessa(comeEra, c))
                continue;
            const bool altrove = prima.contiene(k) && prima.statoCon(ora, k, suTenuta(c)) != Stato::Invariata;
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
    for (int i = 0; i < form.caricate.size(); ++i) {
        const std::int64_t k = form.caricate[i].chiave();
        if (k == 0 || vista[size_t(caricata.primo(i, k))] || piano.cancellate.contains(k))
            continue;
        const Stato stato = statoSuColonne(prima, ora, k, suProprie());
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
    if (a.stessaLettura(b) && prima.chiavi(parte) == ora.chiavi(parte))
        return true; // the reading itself: every row as read
    QStringList nomi;
    for (const ColonnaRecord &c : t.colonne())
        nomi << c.nome;
    const std::vector<int> confronto = a.confrontoSu(b, nomi);
    const QList<std::int64_t> lette = prima.chiavi(parte);
    for (const std::int64_t k : lette)
        if (a.statoCon(b, k, confronto) != Stato::Invariata)
            return false;
    const QList<std::int64_t> adesso = ora.chiavi(parte);
    if (adesso == lette)
        return true;
    for (const std::int64_t k : adesso)
        if (!lette.contains(k))
            return false;
    return true;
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
    piano.parti.resize(record.parti().size());
    // A stored record is saved only against what its form read of it: with no reading of it there
    // is nothing older to compare with, and what another workstation wrote would be lost.
    if (chiave != 0 && !letto) {
        piano.scontro = Stato::Modificata;
        return piano;
    }
    const RecordLetto &base = letto ? caricato : piano.ora;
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
    // Which columns the save compares, and which of them changed elsewhere, asked once for all.
    std::vector<int> confrontata(colonne.size(), -1);
    QStringList confrontate;
    for (int c = 0; c < int(colonne.size()); ++c)
        if (!form.escluse.contains(colonne[size_t(c)].nome, Qt::CaseInsensitive)) {
            confrontata[size_t(c)] = int(confrontate.size());
            confrontate << colonne[size_t(c)].nome;
        }
    const std::vector<char> cambiateAltrove = piano.nuovo ? std::vector<char>() : prima.cambiate(ora, chiave, confrontate);
    for (int c = 0; c < int(colonne.size()); ++c) {
        const ColonnaRecord &col = colonne[size_t(c)];
        if (confrontata[size_t(c)] < 0)
            continue;
        const bool qui = piano.nuovo || !conCaricata || !form.testata.stessa(form.testataCaricata, c);
        const bool altrove = !piano.nuovo && cambiateAltrove[size_t(confrontata[size_t(c)])];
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
