#pragma once

#include "bookings/MovimentiDocumento.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace vm::bookings {

// One line of a booking's document as it is written: its kind (CodArt: "PrenotazioneCamera",
// "Accessori", "Acconto" or empty), its text, its unit price VAT included, its VAT rate and its
// quantity. A line of quantity 0 only informs: it adds nothing to the document.
struct RigaDocumento {
    QString codArt;
    QString descrizione;
    double prezzo = 0;
    double iva = 0;
    double qta = 0;

    bool operator==(const RigaDocumento &) const = default;
};

// The lines of the documents of a room booking, in the order they are written: the closing
// document of a booking priced per room (rooms with their guests, board supplements, extras,
// discount, deposits) or per person (the guests' boards in place of the rooms), and the deposit
// document (the deposits not invoiced yet). Rooms, guests of the grid, the board total, the
// discount and the booking's number and date are taken as the form shows them; extras, deposits
// and, per person, the guests' boards as the booking is stored. The extras come from the archive
// in both forms, in detail or by kind, whatever the extras grid shows.
class RigheDocumentoPrenotazione
{
public:
    struct Opzioni {
        bool dettagliata = false;      // "Dettagliata": extras in detail, per person one line per guest
        bool dettaglioAcconti = false; // "Dettaglio Acconti": deposits one by one under a heading
        bool conAnagrafiche = false;   // "Con Anagrafiche": the guests named
    };

    struct Dati {
        QString numeroPrenotazione;
        QString dataPrenotazione;
        RigheCamere camere;
        RigheAnagrafiche ospitiGriglia;
        QString totalePrezzoTrattamento;
        QString abbuono;
        QList<MovimentiDocumento::Acconto> acconti;
        QList<MovimentiDocumento::Accessorio> accessori;
        QList<MovimentiDocumento::Ospite> ospiti;
        double ivaPrenotazioni = 0;
        double ivaAbbuono = 0;
    };

    RigheDocumentoPrenotazione(const Dati &dati, const Opzioni &opzioni) : m_dati(dati), m_opzioni(opzioni) {}

    QList<RigaDocumento> CreaDocumentoPrezziACamera() const;
    QList<RigaDocumento> CreaDocumentoPrezziAPersona() const;
    QList<RigaDocumento> CreaDocumentoAcconto() const;
    // The deposits the deposit document bills: those not invoiced yet.
    QList<std::int32_t> accontiDaFatturare() const;

    // "Acconto Prenotazione N° 12 del 01/07/2025".
    QString titoloAcconti() const;
    // Whether a line's text is a deposit's: the deposits' total or heading, or one deposit (" - "
    // followed by its day). A document of such lines alone bills the deposits only.
    static bool rigaDiAcconto(const QString &descrizione);

private:
    void camere(QList<RigaDocumento> &righe) const;
    void ospitiCamera(QList<RigaDocumento> &righe, int camera) const;
    void trattamentiAggiuntivi(QList<RigaDocumento> &righe) const;
    void trattamenti(QList<RigaDocumento> &righe) const;
    void accessori(QList<RigaDocumento> &righe) const;
    void abbuono(QList<RigaDocumento> &righe) const;
    void accontiFatturati(QList<RigaDocumento> &righe) const;
    // What follows the stay in both closing documents: extras, discount and deposits billed.
    void chiusura(QList<RigaDocumento> &righe) const;
    static RigaDocumento vuota() { return {}; }

    const Dati &m_dati;
    Opzioni m_opzioni;
};

} // namespace vm::bookings
