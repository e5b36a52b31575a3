#pragma once

#include "db/Database.h"
#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::authorities {

// One printed line of the room situation: its text and whether it prints in bold.
struct RigaSituazione {
    bool grassetto = false;
    QString testo;

    bool operator==(const RigaSituazione &) const = default;
};

// The room situation over a period, day by day: for every day on which a room line of a booking is
// current, a heading, optionally the free rooms by type, and the room lines opening, in progress
// and closing that day, each optionally followed by its guests and the notes of its booking. Every
// room and room line takes part, closed bookings and every company included. Lines and guests come
// in the order they were stored; a line longer than a row of Stampa2 holds (250 characters) goes on
// in the next row.
class SituazioneCamere
{
public:
    static constexpr int LarghezzaRiga = 250;
    static constexpr int LarghezzaNote = 100;

    // A room of TabellaStrutturaCamere.
    struct Camera {
        QString numero;
        QString tipologia; // a missing code reads as the empty text
    };
    // A room line of a booking (Tipo "PrenotazioneCamera").
    struct RigaCamera {
        std::int32_t prenotazione = 0;
        QString camera;
        vm::DateTime dal;
        vm::DateTime al;
    };
    // A guest of a booking's room.
    struct Ospite {
        QString nome;
        std::optional<vm::DateTime> arrivo;
        std::optional<vm::DateTime> partenza;
        bool arrivato = false;
        std::int32_t nroArrivo = 0;
        QString trattamento;
    };
    // Where the fill is: day `giorno` of `giorni`.
    using Avanzamento = std::function<void(int giorno, int giorni)>;

    SituazioneCamere(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi);

    // The texts of the printed lines.
    static QString intestazioneGiorno(const vm::DateTime &giorno);
    static QString rigaCamera(const RigaCamera &riga, const QString &tipologia);
    static QString rigaOspite(const Ospite &ospite);
    static QString rigaTrattamento(const QString &trattamento);
    static QStringList pezziNote(const QString &note);
    // The free rooms of a day by type, " (n)code" for each code in ascending order ("Altro" for
    // rooms without a code, which come first); a room is free unless one of the lines holds it
    // the night of the day (arrival day on, departure day off).
    static QString camereLibere(const QList<Camera> &camere, const QList<RigaCamera> &righe, const vm::DateTime &giorno);
    // Lines longer than LarghezzaRiga cut into rows of that length, each keeping its boldness.
    static QList<RigaSituazione> aCapo(const QList<RigaSituazione> &righe);

    // TrovaCamereLibere: the free-room text of a day. Throws the archive's failure.
    QString TrovaCamereLibere(const vm::db::Database &archivio, const vm::DateTime &giorno) const;
    // The printed lines of the period (none when `dal` is after `al`). Throws the archive's failure.
    QList<RigaSituazione> righe(const vm::db::Database &archivio, const vm::DateTime &dal, const vm::DateTime &al, bool dettagliata,
                                bool note, const Avanzamento &avanzamento = {}) const;
    // PreparaStampa: the period's lines into Stampa2 (Grassetto and Des1) in one operation. False
    // when nothing was written (the operator has been told).
    bool PreparaStampa(const vm::db::Database &archivio, const vm::DateTime &dal, const vm::DateTime &al, bool dettagliata,
                       bool note, const Avanzamento &avanzamento = {}) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
};

} // namespace vm::authorities
