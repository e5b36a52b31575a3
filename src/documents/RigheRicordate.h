#pragma once

#include "documents/AliquoteIva.h"
#include "documents/ModelloDocumento.h"

#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include "db/ArchiveStamp.h"
#include "db/Value.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vm::documents {

// The body grid's lines as the last load made them from the stored lines, with what the body
// check, the totals and the save found of each while the grid holds it as made, so that a line
// nobody touched is not worked out again at every check, total, save and load of a long document.
//
// A grid line is the line remembered in its place only while each of its cells holds the very
// text remembered: the same shared text, not an equal one. Any edit of a cell gives it a text of
// its own, even one typed back to what it was, and the line is worked out again. What was found
// of a line holds for its texts, its place, its stored line (every column as read), the VAT table
// and the grid's edit mark it was found with: a load keeps a line remembered only where the
// stored line is the same in every column the grid shows (the columns the save writes and
// compares), and another VAT table or edit mark forgets it all.
class RigheRicordate
{
public:
    enum class Esito : std::int8_t { Ignoto, Si };

    // A priced line's part in the totals: its VAT slot and its net and gross amounts.
    struct Totali {
        bool senzaAliquota = false;
        int slot = 0;
        double netto = 0;
        double lordo = 0;
    };

    struct Riga {
        std::int64_t chiave = 0;            // the stored line's key
        std::span<const vm::db::Value> letti; // the stored line, every column, as read (in m_lette)
        RigaFatt testi;                     // the grid line the load made of it
        bool valida = true;                 // no wrong VAT code (the body check's finding)
        Esito numeri = Esito::Ignoto;       // its quantity, prices and discount read as numbers
        Esito controllo = Esito::Ignoto;    // the body check leaves its texts as they are
        Esito calcolo = Esito::Ignoto;      // the totals leave its texts as they are
        Totali totali;                      // ... and take this from it
        Esito salvata = Esito::Ignoto;      // the save's line equals the stored one in every declared column
        shared::RigaRecord tipizzata;       // the stored line as the save's typed row, once made (no table: not yet)
    };

    // Whether two cells hold one text: the same shared characters, or both empty alike (null or not).
    static bool stessoTesto(const QString &a, const QString &b);
    // Whether two cells read the same: equal texts, both null or neither.
    static bool ugualeTesto(const QString &a, const QString &b);

    // What was found with another VAT table or another edit mark is forgotten.
    void impostazioni(const AliquoteIva::Tabella &aliquote, const QString &marca);
    void dimentica();

    // The line remembered for grid line r while the grid holds it as made; null otherwise.
    Riga *intatta(const std::vector<RigaFatt> &griglia, std::size_t r);

    // One operation whose passes over the grid (a save's checks, totals and writing) run with
    // nothing else editing the grid between them: which lines the grid holds as made is worked
    // out once, at its start, for all of them. A pass that rewrites a cell of a line tells it
    // (`riscritta`); anything that may hand the grid to someone else (a question to the operator,
    // a caller's hook) ends it first (`sciogli`); so does the operation's end, and so does any
    // move of `attese`, a count that moves whenever other events may have run meanwhile (the
    // error routine's waits, which run clicks and keys outside a write).
    class Operazione
    {
    public:
        Operazione(RigheRicordate &ricordate, const std::vector<RigaFatt> &griglia, const std::int32_t &attese)
            : m_ricordate(ricordate)
        {
            ricordate.fissa(griglia, attese);
        }
        ~Operazione() { m_ricordate.sciogli(); }
        Operazione(const Operazione &) = delete;
        Operazione &operator=(const Operazione &) = delete;

    private:
        RigheRicordate &m_ricordate;
    };
    void fissa(const std::vector<RigaFatt> &griglia, const std::int32_t &attese);
    void sciogli();
    // Grid line r was rewritten by a pass, which did not give it back the remembered texts.
    void riscritta(std::size_t r);
    // The line remembered in place r for a stored line read again: kept only when each of
    // `colonne` (places in the line read; -1 for one not read) reads as remembered. They are the
    // columns the grid shows, which are those the save writes and compares.
    Riga *stessaLetta(std::size_t r, std::int64_t chiave, std::span<const vm::db::Value> letti, const std::vector<int> &colonne);

    // The lines of a new load of `n` lines, made in place, in the grid's order: until `nuova`
    // makes place r anew, it holds the line remembered there (which `stessaLetta` finds), and
    // `letta` closes the load, the stored values of every line being those of `lette`, the grid's
    // columns at `colonne` of each.
    // `momento` is a stamp at which the archive stored the lines as they are read (none: not
    // known), kept with the lines remembered: a load whose lines are known stored at the very
    // stamp the lines remembered were finds nothing written anywhere in between, and a line read
    // again in its place with its key is the line remembered without its values being compared.
    void inLettura(std::size_t n, const vm::db::ArchiveStamp &momento = {});
    void nuova(std::size_t r, std::int64_t chiave, std::span<const vm::db::Value> letti, const RigaFatt &testi, bool valida);
    void letta(const shared::RigheCaricate &lette, const std::vector<int> &colonne, const vm::db::ArchiveStamp &momento = {});
    // The stored lines of `chiavi` (a set of lines in its order) as typed rows, taken from the
    // lines remembered: true only where each key is the line remembered in its place, with the
    // very values of its row in `lette` (the reading the lines are part of). A line read again
    // as remembered keeps its typed row (it reads the same in every column); the few without
    // one get it from `tipizza` (the typed row of a key) and keep it.
    bool righeTipizzate(const QList<std::int64_t> &chiavi, const shared::RigheCaricate &lette,
                        const std::function<shared::RigaRecord(std::int64_t)> &tipizza, QList<shared::RigaRecord> &righe);
    // The typed rows made of the stored lines (RecordLetto::righe of `lette`), kept by the lines they were made of.
    void tipizzate(const QList<shared::RigaRecord> &righe, const shared::RigheCaricate &lette);
    // Forgets the lines when a reading's columns stand elsewhere (the table changed meanwhile).
    void perColonne(const std::vector<int> &colonne);

    // After a step that may rewrite the cells of line r (the check, the totals): when the line
    // was the one remembered before it and the step left it reading the same, it gets the
    // remembered texts back, so that it stays the line remembered; the finding `esito` is kept.
    // Returns whether it did.
    static bool riprendi(RigaFatt &riga, const Riga &ricordata);

private:
    std::vector<Riga> m_righe;
    shared::RigheCaricate m_lette; // the reading the lines' stored values are part of (shared, never changed)
    std::vector<int> m_colonne;    // where the grid's columns stand in it
    // Where the archive stood when the stored lines were those remembered (none: not known), and
    // whether the load under way reads them at that very stamp.
    vm::db::ArchiveStamp m_momento;
    bool m_comeArchiviate = false;
    AliquoteIva::Tabella m_aliquote{};
    QString m_marca;
    // While an operation lasts: the grid's lines (where they lie) and, for each, the line
    // remembered that it held as made at the start and no pass rewrote since (null: none).
    const RigaFatt *m_fissata = nullptr;
    std::vector<Riga *> m_intatte;
    const std::int32_t *m_attese = nullptr;
    std::int32_t m_atteseAllInizio = 0;
};

} // namespace vm::documents
