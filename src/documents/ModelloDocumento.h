#pragma once

#include "documents/RighePagamenti.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vm::documents {

// The 19 columns of the body grid RigheFatt, in the order of the fields of Righe that fill them.
enum ColonnaRighe : int {
    ColNroDoc = 0,
    ColDataDoc = 1,
    ColTipoDoc = 2,
    ColRigaDoc = 3,
    ColCodProdotto = 4,
    ColCodArt = 5,
    ColDescrizione = 6,
    ColQta = 7,
    ColPrezzo = 8,
    ColPrezzoIvaInclusa = 9,
    ColIva = 10,
    ColScontoArt = 11,
    ColTotale = 12,
    ColTotaleIvato = 13,
    ColMatricola = 14,
    ColChiMovimenta = 15,
    ColGruppo = 16,
    ColReparto = 17,
    ColNroStampe = 18,
    NumeroColonne = 19,
};

// One line of the body grid: the texts of its cells.
using RigaFatt = std::array<QString, NumeroColonne>;

// The VAT summary grid Aliquote: one column per VAT slot, its heading, the slot's VAT and its
// taxable amount. A column that is not shown keeps the texts of an earlier run. Sizes in twips.
struct TabellaAliquote {
    static constexpr int LarghezzaColonna = 1200;
    static constexpr int BordoDestro = 12300;
    static constexpr int ColoreIntestazione = 14858161; // red 177, green 183, blue 226

    std::array<QString, 9> Intestazione; // row 0, e.g. "Iva 20%"
    std::array<QString, 9> Iva;          // row 1
    std::array<QString, 9> Imponibile;   // row 2, never seen: the print reads it
    std::array<int, 9> Larghezza{};      // 0 for a hidden column; column 0 is always hidden
    int Width = 0;
    int Left = BordoDestro;
    bool Visible = false;
};

// The document form's state without its widgets: the texts of the header boxes and of the body
// grid's cells, the check boxes, the VAT summary and the form variables that the document
// procedures share. Each member carries the name of the control or variable it stands for, so
// that the form binds each control to its member. Amounts are texts as the boxes show them; the
// engine reads them with ConvertiInNumero.
struct ModelloDocumento {
    // The key.
    QString TipoDoc;
    QString DataDoc;
    QString NroDoc;
    QString CodiceAzienda; // the company of a multi-company type

    // Customer.
    QString CodCliFor;
    QString CodiceCliente;
    QString Titolo;
    QString RagSociale;
    QString Indirizzo;
    QString Cap;
    QString Citta;
    QString Provincia;
    QString Piva;
    QString CliForVar1;
    QString CodFis;

    QString Pagamento;

    // Bank.
    QString Banca;
    QString Agenzia;
    QString Cab;
    QString Abi;
    QString Cin;
    QString NroCC;
    QString Iban;

    QString Annotazioni;

    // Totals.
    QString txtImponibile;
    QString txtTotale;
    QString TotalePagato;
    QString TotaleNonPagato;
    std::array<QString, 9> txtIva; // txtIva0 .. txtIva8
    std::array<QString, 9> txtImp; // txtImp0 .. txtImp8

    // The document this one refers to.
    QString RifTipoDoc;
    QString RifDataDoc;
    QString RifNroDoc;

    // Transport.
    QString BoTrasportoaMezzo;
    QString BoDataTrasporto;
    QString BoOraTrasporto;
    QString BoCausale;
    QString BoDestRagSociale;
    QString BoDestIndirizzo;
    QString BoDestCap;
    QString BoDestCitta;
    QString BoDestPr;
    QString BoVettRagSociale;
    QString BoVettIndirizzo;
    QString BoVettCap;
    QString BoVettCitta;
    QString BoVettPr;
    QString BoAspetto;
    QString BoNrColli;
    QString BoPeso;
    QString BoPorto;

    // Print options stored with the document.
    bool NonStamparePrezziDoc = false;
    bool StampaTotaleSuDDT = false;
    bool StampaPrezziSuDDT = false;
    bool NonStampareQuantitaDoc = false;
    bool StampaTotaleQta = false;

    // Discounts.
    QString ScontoMerceVal;
    QString ScontoMerceDes = QStringLiteral("SCONTO MERCE");
    QString ScontoPerc;
    QString ScontoPerc2;
    QString ScontoVal;
    QString ScontoValIvato;

    bool Pagato = false;
    bool StampaStatoPagamento = false; // the remembered option: the paid amount follows the total

    QString editor;    // the body grid's cell editor
    QString Messaggio; // the transport message label

    std::vector<RigaFatt> RigheFatt; // the lines, grid rows 1 on
    TabellaAliquote Aliquote;

    // The record the document came from (a booking, a work order): kept from the load to the save.
    std::int32_t IndiceDocumentoCollegato = 0;

    // A document handed over, already stored, by the form that made it (a booking's invoice): the
    // document shown is the stored one, so the operator's first save of it does not ask whether to
    // update a document that exists. Its key as handed over; gone with the next load.
    std::optional<ChiaveDocumento> ChiaveConsegnata;

    // Form variables.
    bool DocumentoModificato = false;
    bool ConMessaggi = true;
    std::int32_t NumeroNuovoDocumento = 0;
    QString MarcaCella = QString(QChar(171));
    bool NumeroDoppioNelGruppo = false;
    bool DatiPagamentoModificati = false;
    bool CorpoDocumentoValido = true;

    // What the last load or save found, for the form to show.
    QString MessaggioNumeroNelGruppo; // the clash within the numbering group, the type label's tooltip
    bool PagatoAbilitato = true;      // the paid box may change: no settlement recorded elsewhere
    bool PagamentoInTabella = false;  // the payment term is one of TabellaPagamenti
    bool DestinazioneOrdine = false;  // an order with a destination: the transport button stands out
    bool NroDocRipreso = false;       // the save took the next free number: NroDoc shows light yellow

    // Empties the form before a document is loaded into it (pulisci_campi): the key, the company,
    // the paid box, the print option and the form variables stay.
    void pulisci_campi();
};

} // namespace vm::documents
