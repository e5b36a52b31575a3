#pragma once

#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace vm::authorities {

class CodiciPolizia;

// The regional statistics record (SITRA) of one guest present on the day: 328 characters of
// fixed-width fields, cut and padded on the Windows-1252 text. A value missing or a name the code
// tables lack gives the field's "#" marker and a fault; names, documents and the birth province
// are not sent. A control character of a text is written as a blank, with a fault naming the
// field ("Caratteri non validi nel campo: tipo di turismo"), and so is a letter Windows-1252
// cannot hold. A guest born in Italy whose town of birth has no code is a fault too, as are what
// the portal refuses of the guest: a text that starts with a blank (the names too, which the
// record does not send: the police record does), a state of birth that the born-in-Italy option
// contradicts, a birth after the arrival.
class RecordSitra
{
public:
    static constexpr int Lunghezza = 328;

    // The guest's values as stored; a value never written is Null.
    struct Ospite {
        vm::db::Value CodiceTipoDiAlloggiato, DataArrivo, DataPartenza, MaschioFemmina, DataNascita, LuogoNascita, ProvinciaDiNascita,
            StatoDiNascita, Cittadinanza, ResidenzaItaliana, Comune, Provincia, Nazione, TipoTurismo, MezzoDiTrasporto, CamereOccupate,
            NascitaItalia, NascitaEstero, Cognome, Nome;
        std::int64_t IndicePrenotazioneAssociata = 0;
        std::int64_t IndiceRiga = 0;
    };
    // A fault of a field: its message ("Codice mancante: codice stato cittadinanza").
    using Errore = std::function<void(const QString &messaggio)>;

    // The message of a value that holds nothing at all where a text or a number is read.
    static constexpr const char *ErroreNull = "ERRORE GENERICO: 94 - Uso non valido di Null";

    // The record, with the day's available rooms and beds as the rebuild computed them; each
    // fault is told to `errore` as the field is built, in the order of the fields.
    static QString record(const Ospite &ospite, const CodiciPolizia &codici, const QString &camereDisponibili,
                          const QString &lettiDisponibili, const Errore &errore);

    // Blanks followed by the value, a longer one cut to its first characters.
    static QString destra(const QString &testo, int larghezza);
    // The value followed by blanks, a longer one cut.
    static QString sinistra(const QString &testo, int larghezza);
};

} // namespace vm::authorities
