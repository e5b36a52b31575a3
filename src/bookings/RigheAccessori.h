#pragma once

#include "bookings/RigheTesto.h"

#include "rooms/Rifiuto.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vm::bookings {

// The extras of a booking as the grid RigheArt holds them: one line per charge, eleven text
// columns, and the Indice of every stored line the last load brought in (IndiciAccessoriCaricati).
// A line keeps the Indice of its stored row in column 0 while it is shown, taken out for editing
// and put back, so that a save changes the stored line in place and whatever points to it (a
// restaurant charge) still finds it.
class RigheAccessori
{
public:
    enum Colonna {
        Indice = 0,                      // the stored line's Indice; empty for a new line
        IndiceRiga = 1,                  // position
        IndicePrenotazioneAssociata = 2, // the booking, as loaded
        IndiceAccessorio = 3,            // the price-list row, "0" when none
        Data = 4,
        Tipo = 5,
        Descrizione = 6,
        Qta = 7,
        Prezzo = 8,                      // amount of the line
        Iva = 9,
        NroCamera = 10,                  // "N.C."
        Colonne = 11
    };

    // An extra as the entry row holds it.
    struct Voce {
        QString indiceMovimento; // IndiceMovimentoAccessori: the stored line taken out, "" for a new one
        QString indiceRiga;      // the position it goes back to, "" for a new line
        QString indiceAccessorio;
        QString data;
        QString tipo;
        QString descrizione;
        QString qta;
        QString prezzo;
        QString iva;
        QString nroCamera;
    };

    RigheTesto &righe() { return m_righe; }
    const RigheTesto &righe() const { return m_righe; }
    int conteggio() const { return m_righe.righe(); }
    QString cella(int riga, Colonna colonna) const { return m_righe.cella(riga, colonna); }

    QList<std::int32_t> &caricati() { return m_caricati; }
    const QList<std::int32_t> &caricati() const { return m_caricati; }

    // The checks of ">>" in order: the date, the rate not below 0, a quantity other than 0.
    // `descrizioneImposta` is the long tax label ("Iva" or "Imposta").
    static std::optional<rooms::Rifiuto> controlla(const Voce &voce, const QString &descrizioneImposta);

    // Ins: the line at its old position (capped to the end) or last, its numbers written as plain
    // numbers; then every line numbered again. Returns the line's index.
    int inserisci(const Voce &voce);
    // Takes a line out into the entry row; the lines left are numbered again.
    Voce togli(int riga);
    // A line taken out and given up back at its place with the cells it had (`celle`, as riga()
    // gave them before togli()); the lines numbered again.
    void rimetti(const QStringList &celle);
    // After a reload of the grid while the stored line `indice` is out in the entry row: the line
    // stays out (shown again, it would be stored beside the edited one) and counts as loaded, so
    // that put back it replaces its stored row, and left out it is deleted by the save.
    void tieniFuori(std::int32_t indice);

    // FormattaGrigliaAccessori: every amount that reads as a number rewritten as an amount; the
    // sum of the amounts of the lines shown.
    double formatta();
    // The same rewriting without the sum, for a load that does not show it.
    void formattaPrezzi();
    double totale() const;

    // The stored Indice of a line, 0 when it has none.
    std::int32_t indiceMovimento(int riga) const;

private:
    RigheTesto m_righe{Colonne};
    QList<std::int32_t> m_caricati;
};

} // namespace vm::bookings
