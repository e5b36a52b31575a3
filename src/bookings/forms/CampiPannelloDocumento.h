#pragma once

#include "bookings/PannelloDocumentoPrenotazione.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

// The type, date and number boxes of a booking's panel that creates its invoice or receipt, and
// what the panels of the bookings do alike with them.
struct CampiPannelloDocumento {
    QComboBox *NewDocumento = nullptr;
    QLineEdit *NewData = nullptr;
    QLineEdit *NewNroDoc = nullptr;

    // Where the boxes stand in their panel, in twips: their top, and each box's left edge and width.
    struct Posizione {
        int alto;
        int tipo, larghezzaTipo;
        int data, larghezzaData;
        int numero, larghezzaNumero;
    };

    // The three boxes in a row within `pannello` (a hall or beach booking's panel): the type,
    // chosen from its list, and the date are watched by `filtro` (eventiPannelloDocumento).
    static CampiPannelloDocumento crea(QWidget *pannello, QObject *filtro, const Posizione &posizione);

    // The number proposed for the type and date shown: the next of the type's numbering (its
    // company included) in the date's year; "?" while the date is none.
    static void proponiNumero(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, const QComboBox *tipo,
                              const QLineEdit *data, QLineEdit *numero);

    // The room booking panel's types for the company `azienda` ("Ricevuta Fiscale\02", "Fattura\02"),
    // the one of kind `genere` ("Fattura", "Ricevuta Fiscale") shown.
    static void tipiDellAzienda(QComboBox *tipo, const QString &azienda, const QString &genere);

    // The panel closed when open; else opened in front with today's date, and `proponi` run.
    static void apriChiudi(QWidget &pannello, QLineEdit *data, const std::function<void()> &proponi);

    // After a document was asked for: a check refused moves the focus to its box within `pannello`;
    // a document stored is shown by the document form (`apriDocumento`). True when it was stored.
    static bool creato(const EsitoDocumentoPrenotazione &esito, QWidget &pannello, const std::function<void()> &apriDocumento);
};

} // namespace vm::bookings
