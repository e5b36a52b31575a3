#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vm::bookings {

// The lines of a grid of the booking form as data: rows of text cells under a fixed number of
// columns, numbered from 0 (the grid shows row r as its row r + 1, under the title row). A cell
// outside the lines reads as empty and writing it does nothing, as the grids behave.
class RigheTesto
{
public:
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
    void rimuovi(int riga);
    void svuota() { m_righe.clear(); }

    // Writes 1..n into the column, from the first line.
    void rinumera(int colonna);

    bool operator==(const RigheTesto &) const = default;

private:
    int m_colonne;
    std::vector<QStringList> m_righe;
};

} // namespace vm::bookings
