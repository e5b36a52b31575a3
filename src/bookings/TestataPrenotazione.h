#pragma once

#include <QString>

namespace vm::bookings {

// The header of a booking as the form's header fields hold it, every value as shown or typed; the
// save reads each one as its field asks (Prenotazioni), the load writes them back.
struct TestataPrenotazione {
    QString indice; // the hidden key box: empty or 0 for a booking not saved yet
    QString numeroPrenotazione;
    QString dataPrenotazione;
    QString notePrenotazione;
    QString listinoCamere;
    QString totaleAcconto;
    QString totale;
    QString abbuono;
    QString stato;
    bool saldato = false;
    QString riferimentoDoc;
    QString riferimentoData;
    QString riferimentoNumero;
    QString codiceTourOperator;
    QString tourOperator;
    bool prezziACamera = true;
    bool prezziAPersona = false;
    bool prenotazioneChiusa = false;
    QString codiceAzienda;

    bool operator==(const TestataPrenotazione &) const = default;
};

} // namespace vm::bookings
