#pragma once

#include <QString>

namespace vm::shared {
class Variabili;
}

namespace vm::bookings {

// The booking form's remembered options, as it restores them when it loads: its own (room price
// list, price mode, notes on the booking sheet) and those of the guests and documents panels that
// share the form. Each option is written by its own control.
struct OpzioniScheda {
    static constexpr const char *ListinoCamere = "F_Prenotazione_ListinoCamere";
    static constexpr const char *ListinoTrattamenti = "F_Prenotazione_ListinoTrattamenti";
    static constexpr const char *TipoTrattamento = "F_Prenotazione_TipoTrattamento";
    static constexpr const char *TipoDiAlloggiato = "F_Prenotazione_TipoDiAlloggiato";
    static constexpr const char *StampaNote = "F_Prenotazione_StampaNote";
    static constexpr const char *TipoStampaSchedaNotifica = "F_Prenotazione_TipoStampaSchedaNotifica";
    static constexpr const char *NonModificareDatiCliente = "F_Prenotazione_NonModificareDatiCliente";
    static constexpr const char *ConAnagrafiche = "F_Prenotazione_ConAnagrafiche";
    static constexpr const char *DocumentoDettagliato = "F_Prenotazione_DocumentoDettagliato";
    static constexpr const char *DocumentoDettagliatoAcconti = "F_Prenotazione_DocumentoDettagliatoAcconti";
    static constexpr const char *Singolo = "F_Prenotazione_Singolo";
    static constexpr const char *Duplice = "F_Prenotazione_Duplice";
    static constexpr const char *PrezziACamera = "F_Prenotazione_PrezziACamera";
    static constexpr const char *PrezziAPersona = "F_Prenotazione_PrezziAPersona";

    QString listinoCamere;
    QString listinoTrattamenti;
    QString tipoTrattamento;
    QString tipoDiAlloggiato;            // "OSPITE SINGOLO" when none is stored
    bool stampaNote = false;             // the stored number rounded: 0 unticked, else ticked
    QString tipoStampaSchedaNotifica;    // "Scheda di notifica singola" when none is stored
    bool nonModificareDatiCliente = false;
    bool conAnagrafiche = false;
    bool documentoDettagliato = false;
    bool documentoDettagliatoAcconti = false;
    bool singolo = false;
    bool duplice = true;                 // chosen when neither is
    bool prezziACamera = true;           // chosen when neither is
    bool prezziAPersona = false;

    // Reads them in the form's order, with their fall-backs.
    static OpzioniScheda leggi(shared::Variabili &variabili);
};

} // namespace vm::bookings
