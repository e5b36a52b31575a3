#pragma once

#include "db/Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace vm::shared {

class RigheCaricate;

// What a declared column holds, as a record carries it from its form to its save: numbers, days
// and keys as themselves, never as the texts a form shows.
// A picture (Binario) is compared as the bytes stored, and written by the area's own hook.
enum class TipoValore { Testo, Intero, Numero, Data, SiNo, Binario };

// What a column is to the save that writes the record.
enum class RuoloColonna {
    Propria,   // the form's own: written, and compared with what another workstation wrote since the load
    DalForm,   // kept by other windows (a reference, a flag): written only when changed on this form; changed
               // here and there to another value is a clash
    Calcolata, // kept by other windows and worked out by the area (a total, a flag derived from other rows):
               // written where it differs from what is stored, never compared
    Posizione, // a child row's place among its set (IndiceRiga): written only where the row stands as loaded
};

struct ColonnaRecord {
    QString nome;
    TipoValore tipo = TipoValore::Testo;
    RuoloColonna ruolo = RuoloColonna::Propria;
};

// One table of a record that another workstation may change: the header, or one set of its child
// rows. A set is picked among the rows of its table linked to the header's key by equal values
// (Tipo = 'Accessori'); those values and the link are written on every row the save adds. The
// columns are declared once, each with its kind and what the save does with it.
class TabellaRecord
{
public:
    TabellaRecord() = default;
    explicit TabellaRecord(QString tabella, QString chiave = QStringLiteral("Indice"));

    // A set of child rows: linked to the header's key by `colonna`.
    TabellaRecord &legata(const QString &colonna);
    // A set of child rows linked to the header by columns both hold, equal to the header's as
    // stored (a document's lines by its type, day and number); a column the header declares as
    // a day matches by its day. The header must declare them.
    TabellaRecord &legataDa(std::initializer_list<const char *> colonne);
    // A set the form owns whole, as it owns the header's own columns (a document's lines, which
    // its totals are worked out from): any row of it changed, deleted or added elsewhere since the
    // load is a change of the record.
    TabellaRecord &intera();
    // Among the linked rows, those whose `colonna` holds `valore` (compared as the archive compares).
    TabellaRecord &dove(const QString &colonna, vm::db::Value valore);
    TabellaRecord &colonne(RuoloColonna ruolo, TipoValore tipo, std::initializer_list<const char *> nomi);
    TabellaRecord &proprie(TipoValore tipo, std::initializer_list<const char *> nomi)
    {
        return colonne(RuoloColonna::Propria, tipo, nomi);
    }
    TabellaRecord &posizione(const QString &colonna);

    const QString &tabella() const { return m_tabella; }
    const QString &chiave() const { return m_chiave; }
    const QString &legame() const { return m_legame; }
    const QStringList &legami() const { return m_legami; }
    bool interaDelForm() const { return m_intera; }
    const QList<std::pair<QString, vm::db::Value>> &scelta() const { return m_scelta; }
    const std::vector<ColonnaRecord> &colonne() const { return m_colonne; }
    // The position column's place among the columns; -1 when the set has none.
    int posizione() const { return m_posizione; }
    // Where a column is declared; -1 when it is not.
    int indice(const QString &nome) const;
    // The same for a column the caller knows to be declared: an undeclared name is an error at once
    // (db::DbError ItemNotFound), never a value silently dropped.
    int colonna(const QString &nome) const;
    // Whether a row whose column values `valore` gives belongs to the set.
    template <typename Valore>
    bool sceglie(const Valore &valore) const
    {
        for (const auto &[colonna, atteso] : m_scelta)
            if (!stessoValore(valore(colonna), atteso))
                return false;
        return true;
    }

    // Two values of one column as one stored value: numbers by their value, days by day and
    // time, texts as the archive compares them (letter case and trailing blanks aside); NULL only
    // as NULL.
    static bool stessoValore(const vm::db::Value &a, const vm::db::Value &b);
    // A value as the kind of its column carries it (NULL stays NULL).
    static vm::db::Value comeTipo(TipoValore tipo, const vm::db::Value &v);

private:
    QString m_tabella;
    QString m_chiave;
    QString m_legame;
    QStringList m_legami;
    bool m_intera = false;
    QList<std::pair<QString, vm::db::Value>> m_scelta;
    std::vector<ColonnaRecord> m_colonne;
    QHash<QString, int> m_indici;  // by the name in lower case
    QHash<QString, int> m_esatti;  // by the name as declared
    int m_posizione = -1;
};

// A record declared once: its header and its sets of child rows. Every load, save, delete and
// write-back of it goes through the shared piece that reads this declaration.
class RecordDichiarato
{
public:
    RecordDichiarato(TabellaRecord testata, std::vector<TabellaRecord> parti);

    const TabellaRecord &testata() const { return m_testata; }
    const std::vector<TabellaRecord> &parti() const { return m_parti; }

    // A table of child rows, with its link: each is read once, whole, for all its sets, and a
    // delete deletes every row of it linked to the header.
    struct TabellaFiglia {
        QString tabella;
        QString chiave;
        QString legame;
        QStringList legami;
    };
    const std::vector<TabellaFiglia> &tabelleFiglie() const { return m_figlie; }
    // What picks the rows of the child table `figlia` that go with the header `chiave`, whose
    // row `testata` holds as read: an SQL condition, "?" for each of its values. Linked by columns
    // to a header `testata` does not hold, it picks none.
    std::pair<QString, vm::db::Params> condizioneFiglia(int figlia, std::int64_t chiave, const RigheCaricate &testata) const;
    // The child table of the set `parte`.
    int tabellaDi(int parte) const { return m_tabellaDi[size_t(parte)]; }

private:
    TabellaRecord m_testata;
    std::vector<TabellaRecord> m_parti;
    std::vector<TabellaFiglia> m_figlie;
    std::vector<int> m_tabellaDi;
};

// One row of a declared table as typed values, one for each declared column, with its key (0 for
// a row the form adds). Copies share their values until one of them is set.
class RigaRecord
{
public:
    RigaRecord() = default;
    explicit RigaRecord(const TabellaRecord &tabella, std::int64_t chiave = 0);
    // A row with every declared column set: column c from `valori[dove[c]]` (a row as read).
    static RigaRecord daValori(const TabellaRecord &tabella, std::int64_t chiave, std::span<const vm::db::Value> valori,
                               const std::vector<int> &dove);
    // The same for many rows read: row i keyed `chiavi[i]`, its values `valori(i)`. The rows'
    // values lie in one block made once for them all.
    static QList<RigaRecord> daValori(const TabellaRecord &tabella, const QList<std::int64_t> &chiavi,
                                      const std::function<std::span<const vm::db::Value>(qsizetype)> &valori,
                                      const std::vector<int> &dove);

    const TabellaRecord *tabella() const { return m_tabella; }
    std::int64_t chiave() const { return m_chiave; }
    void setChiave(std::int64_t chiave) { m_chiave = chiave; }

    const vm::db::Value &operator[](const QString &colonna) const { return m_dati->valori[size_t(m_tabella->colonna(colonna))]; }
    const vm::db::Value &valore(int colonna) const { return m_dati->valori[size_t(colonna)]; }
    // Sets a declared column, its value taken as the column's kind.
    RigaRecord &imposta(const QString &colonna, vm::db::Value valore);
    RigaRecord &imposta(int colonna, vm::db::Value valore);
    // Whether the column was set: one never set is no value the row holds (a field the form
    // does not have), and a write-back leaves it as stored.
    bool impostata(int colonna) const { return m_dati->impostate.empty() || m_dati->impostate[size_t(colonna)]; }

    // Whether the column holds one stored value in both rows.
    bool stessa(const RigaRecord &altra, int colonna) const;

private:
    // The values are those of `proprie`, or, for a row made among many (daValori), its place in
    // the block of all of them, which the row shares.
    struct Dati {
        vm::db::Value *valori = nullptr;
        std::vector<vm::db::Value> proprie;
        std::vector<bool> impostate; // none: every column set
    };
    static std::shared_ptr<Dati> propri(std::vector<vm::db::Value> valori, std::vector<bool> impostate);

    const TabellaRecord *m_tabella = nullptr;
    std::int64_t m_chiave = 0;
    std::shared_ptr<Dati> m_dati;
};

} // namespace vm::shared
