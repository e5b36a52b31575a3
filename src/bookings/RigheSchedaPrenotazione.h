#pragma once

#include "bookings/RigaStampa2.h"
#include "bookings/SchedaPrenotazione.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vm::bookings {

// The lines of the booking sheet ("StampaPrenotazione.rpt"), made from the booking as the form
// shows it (edits not saved yet included): a blank line; the guests; a blank line; per room, the
// board supplements; the booked rooms; the extras; on request the notes; each section only when it
// has lines, each followed by a blank line. Cells are padded to fixed widths counted in
// characters and closed by "|", for a fixed-pitch font.
//
// A booking priced per room lists each guest's code and each room's price and VAT rate; one priced
// per person lists each guest's board price instead, and the rooms without prices.
class RigheSchedaPrenotazione
{
public:
    static constexpr int LarghezzaRiga = 90; // titles and note lines

    // `indice`: the booking's key (0 for one not saved); `scheda`: the grids' lines as shown and the
    // notes with their lines ended by carriage return and line feed, as the notes box holds them;
    // `totalePrezzoTrattamento`: the board total as the form shows it; `stampaNote`: the box
    // "Stampa note insieme alla scheda di prenotazione".
    RigheSchedaPrenotazione(std::int32_t indice, const SchedaPrenotazione &scheda, const QString &totalePrezzoTrattamento,
                            bool stampaNote);

    // PreparaStampa: the sheet of a booking priced per room.
    QList<RigaStampa2> PreparaStampa() const;
    // PreparaStampaPrezziAPersona: the sheet of a booking priced per person.
    QList<RigaStampa2> PreparaStampaPrezziAPersona() const;

    // The three forms of a cell of `larghezza` characters, followed by "|". A text longer than the
    // width is kept whole in the padded and right-aligned forms, so that no amount, date or code
    // ever prints shortened; the cut form keeps its first `larghezza` characters.
    static QString sinistra(const QString &testo, int larghezza);
    static QString destra(const QString &testo, int larghezza);
    static QString tagliata(const QString &testo, int larghezza);

    // The notes as lines of at most 90 characters, broken after blanks: a word keeps the blank
    // that follows it, a carriage return ends the line, a line feed is dropped, empty lines give
    // none, and a run of more than 90 characters without a blank is broken every 90.
    static QStringList AvvolgiNote(const QString &note);

private:
    enum class Prezzi { ACamera, APersona };

    QList<RigaStampa2> prepara(Prezzi prezzi) const;
    void ospiti(QList<RigaStampa2> &righe, Prezzi prezzi) const;
    void trattamenti(QList<RigaStampa2> &righe) const;
    void camere(QList<RigaStampa2> &righe, Prezzi prezzi) const;
    void accessori(QList<RigaStampa2> &righe) const;
    void note(QList<RigaStampa2> &righe) const;

    RigaStampa2 vuota() const;
    RigaStampa2 titolo(const QString &parole) const;
    RigaStampa2 celle(const QStringList &testi, std::int32_t grassetto) const;
    RigaStampa2 testo(const QString &des1) const;

    std::int32_t m_indice;
    const SchedaPrenotazione &m_scheda;
    QString m_totalePrezzoTrattamento;
    bool m_stampaNote;
};

} // namespace vm::bookings
