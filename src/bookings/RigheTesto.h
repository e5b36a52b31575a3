#pragma once

#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vm::bookings {

// The lines of a grid of the booking form as data: rows of text cells under a fixed number of
// columns, numbered from 0 (the grid shows row r as its row r + 1, under the title row). A cell
// outside the lines reads as empty and writing it does nothing, as the grids behave.
class RigheTesto
{
public:
    // Where lines loaded from a reading take their texts: a line's texts are worked out when they
    // are first asked for, and kept only once one of its cells is written with a text other than
    // the one it shows. Shared by the copies.
    class Fonte
    {
    public:
        virtual ~Fonte() = default;
        // The text of column `colonna` of the fonte's line `linea`.
        virtual QString cella(int linea, int colonna) const = 0;
        // The key of the stored row behind line `linea`; 0 where the fonte does not know it.
        virtual std::int64_t chiave(int /*linea*/) const { return 0; }
        // The stored value column `colonna` of line `linea` shows; nothing where it is no stored
        // value the fonte knows.
        virtual std::optional<vm::db::Value> valore(int /*linea*/, int /*colonna*/) const { return std::nullopt; }
    };

    explicit RigheTesto(int colonne) : m_colonne(colonne) {}

    int colonne() const { return m_colonne; }
    int righe() const { return int(m_righe.size()); }
    bool vuota() const { return m_righe.empty(); }

    QString cella(int riga, int colonna) const;
    void setCella(int riga, int colonna, const QString &testo);
    QStringList riga(int riga) const;

    // A line at `posizione` (0..righe()), its cells from `valori` (missing ones empty).
    void inserisci(int posizione, const QStringList &valori = {});
    void inserisci(int posizione, QStringList &&valori);
    void aggiungi(const QStringList &valori = {}) { inserisci(righe(), valori); }
    void aggiungi(QStringList &&valori) { inserisci(righe(), std::move(valori)); }
    // The lines 0..quante-1 of `fonte` appended, their texts worked out when asked for.
    void aggiungiDa(std::shared_ptr<const Fonte> fonte, int quante);
    void rimuovi(int riga);
    void svuota() { m_righe.clear(); }

    // Writes 1..n into the column, from the first line.
    void rinumera(int colonna);

    // Whether line `r` holds the texts of line `rAltra` of `altra` (the same line of one reading,
    // untouched in both, without working its texts out).
    bool stessaRiga(int r, const RigheTesto &altra, int rAltra) const;
    // The key of the stored row line `r` still stands for as its fonte gave it; 0 for a line with
    // texts of its own, or whose fonte does not know it.
    std::int64_t chiaveLetta(int r) const;
    // The stored value cell (r, colonna) shows while line `r` is as its fonte gave it; nothing for
    // a line with texts of its own.
    std::optional<vm::db::Value> valoreLetto(int r, int colonna) const;
    bool operator==(const RigheTesto &altra) const;

private:
    // A line's own texts, or (`daFonte` >= 0) the fonte's line it stands for.
    struct Linea {
        QStringList testi;
        int daFonte = -1;
    };
    void tieniTesti(Linea &linea) const;

    int m_colonne;
    std::shared_ptr<const Fonte> m_fonte;
    std::vector<Linea> m_righe;
};

} // namespace vm::bookings
