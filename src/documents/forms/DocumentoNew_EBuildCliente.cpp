// The document form's customer frame: the customer, payment and bank data, the print flags, and
// below its closed height the transport panel; and the preview of the company's bank coordinates.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/forms/CostruzioneControlli.h"

namespace vm::documents {

using namespace costruzione;

// Builds the left half of Frame3 and has to run before buildPagamento and buildTrasporto, since
// both hang their controls on the Frame3 created here. The handlers are not attached here:
// collegaCliente and collega connect them and need these pointers already set. The t() rectangles
// of controls inside Frame3 count from the frame's own corner, not from the form's. Rows step by
// 330 and the full-width ones share a left edge of 1260 and a right edge of 5220, for example 1260
// + 3960 for the name and 4580 + 640 for the province.
void DocumentoNew_E::buildCliente()
{
    Frame3 = cornice(this, "Frame3", QString(), t(120, 1050, 15315, 2450));
    // Without its own fill a Qt child widget lets what lies behind it show through.
    Frame3->setAutoFillBackground(true);
    etichetta(Frame3, "LabelTitolo", QStringLiteral("Intestazione:"), t(120, 240, 1130, 240));
    Titolo = combo(Frame3, "Titolo", t(1260, 210, 1200, 315));
    // The two code boxes stay hidden in normal use. RagSociale_Click fills them from the registry,
    // RagSociale_Change empties them, and TipoDoc_KeyDown shows them while F8 has the service
    // columns on.
    CodCliFor = casella(Frame3, "CodCliFor", t(2520, 210, 1200, 315));
    CodiceCliente = combo(Frame3, "CodiceCliente", t(3780, 210, 1440, 315));
    CodCliFor->hide();
    CodiceCliente->hide();
    etichetta(Frame3, "LabelRagSociale", QStringLiteral("Rag. Sociale:"), t(120, 570, 1130, 240));
    RagSociale = combo(Frame3, "RagSociale", t(1260, 540, 3960, 315));
    // A starting text only. Set before collegaCliente connects editTextChanged, it does not run
    // RagSociale_Change, so no search of the registry starts from it.
    RagSociale->setEditText(QStringLiteral("RagSociale"));
    // The list opens on at most eight names and scrolls for the rest. Its entries are replaced by
    // RagSociale_Change each time the operator alters the name.
    RagSociale->setMaxVisibleItems(8);
    etichetta(Frame3, "LabelIndirizzo", QStringLiteral("Indirizzo:"), t(120, 900, 1130, 240));
    Indirizzo = casella(Frame3, "Indirizzo", t(1260, 870, 3960, 315), 50);
    SNcomuni = etichetta(Frame3, "SNcomuni", QStringLiteral("Cap-Citta-Pr.:"), t(120, 1230, 1130, 240));
    // This tooltip matches the label's plain, not underlined font. SNcomuni_Click reads the state
    // back from the underline, so font and tooltip must be changed together.
    SNcomuni->setToolTip(QStringLiteral("FUNZIONE AIUTO ABILITATA"));
    Cap = casella(Frame3, "Cap", t(1260, 1200, 580, 315), 5);
    Citta = casella(Frame3, "Citta", t(1860, 1200, 2700, 315), 50);
    Provincia = casella(Frame3, "Provincia", t(4580, 1200, 640, 315), 4);
    etichetta(Frame3, "LabelPiva", QStringLiteral("PIva-CF:"), t(120, 1560, 1130, 240));
    Piva = casella(Frame3, "Piva", t(1260, 1530, 1680, 315), 20);
    CodFis = casella(Frame3, "CodFis", t(2960, 1530, 2260, 315), 30);
    // An empty rectangle and hide() keep this box off the screen. It still counts as customer
    // data: RagSociale_Change clears it together with the address and tax fields.
    CliForVar1 = casella(Frame3, "CliForVar1", t(0, 0, 0, 0));
    CliForVar1->hide();
    etichetta(Frame3, "LabelAnnotazioni", QStringLiteral("Annotazioni:"), t(120, 1890, 1130, 240));
    Annotazioni = casella(Frame3, "Annotazioni", t(1260, 1860, 2680, 315), 200);
    Command8 = bottone(Frame3, "Command8", QStringLiteral("<"), t(3960, 1860, 260, 315));
    cliente = bottone(Frame3, "cliente", QStringLiteral("DATI Cliente >"), t(0, 0, 0, 0));
    cliente->hide();
    // ApriBolla and ChiudiBolla occupy the same rectangle, so just one of them may be visible at a
    // time. The form starts with the transport panel closed, hence ChiudiBolla is the hidden one.
    ApriBolla = bottone(Frame3, "ApriBolla", QStringLiteral(" Dati Accomp. >>"), t(4260, 2040, 1875, 315));
    ChiudiBolla = bottone(Frame3, "ChiudiBolla", QStringLiteral("<< Chiudi"), t(4260, 2040, 1875, 315));
    ChiudiBolla->hide();
    // Created without a caption, so the button stays blank until some text is set on it.
    ConvertiInFattura = bottone(Frame3, "ConvertiInFattura", QString(), t(6300, 2100, 3000, 300));
}

// Builds the middle and right part of Frame3, from x 5400 on, then the separate preview frame.
// Frame3 must exist already. Everything placed in Frame3 here ends above its height of 2450, the
// lowest being scMerce at 1770 + 645 = 2415; a taller block would be cut off while the transport
// panel is closed.
void DocumentoNew_E::buildPagamento()
{
    Label7 = etichetta(Frame3, "Label7", QStringLiteral("Pagamenti:"), t(5400, 240, 1380, 240));
    // The hand marks the label as something to click. A QLabel has no clicked signal, so its mouse
    // events reach the form through the filter that collegaCliente installs on it.
    Label7->setCursor(Qt::PointingHandCursor);
    Pagamento = combo(Frame3, "Pagamento", t(6780, 210, 2400, 315));
    Pagato = spunta(Frame3, "Pagato", QStringLiteral("Pagato"), t(9240, 240, 1000, 240));
    etichetta(Frame3, "LabelBanca", QStringLiteral("Banca:"), t(5400, 570, 1380, 240));
    Banca = casella(Frame3, "Banca", t(6780, 540, 3000, 315), 50);
    // Besides its click, this button has mouse tracking and an event filter set in collega, so the
    // form also sees the pointer moving over it.
    Command7 = bottone(Frame3, "Command7", QStringLiteral("<"), t(9800, 540, 260, 315));
    Command7->setToolTip(QStringLiteral("Inserimento veloce coordinate bancarie"));
    etichetta(Frame3, "LabelCab", QStringLiteral("Cab/Abi/Cin/CC:"), t(5400, 900, 1380, 240));
    // Four boxes answer to one label, so their order from left to right must stay that of the
    // caption: Cab, Abi, Cin, CC. The row ends at 8540 + 1520 = 10060, the same edge as the Iban
    // box below it.
    Cab = casella(Frame3, "Cab", t(6780, 870, 700, 315), 50);
    abi = casella(Frame3, "abi", t(7500, 870, 700, 315), 50);
    Cin = casella(Frame3, "Cin", t(8220, 870, 300, 315), 1);
    NroCC = casella(Frame3, "NroCC", t(8540, 870, 1520, 315), 20);
    etichetta(Frame3, "LabelIban", QStringLiteral("Iban:"), t(5400, 1230, 1380, 240));
    Iban = casella(Frame3, "Iban", t(6780, 1200, 3280, 315), 50);
    etichetta(Frame3, "LabelAgenzia", QStringLiteral("Agenzia:"), t(5400, 1560, 1380, 240));
    Agenzia = casella(Frame3, "Agenzia", t(6780, 1530, 3280, 315), 50);
    Label21 = etichetta(Frame3, "Label21", QStringLiteral("Sconto Documento I%"), t(5400, 1890, 1780, 240));
    // Both document discounts are passed to PuntoInVirgola in collegaCliente, so a typed point
    // becomes the decimal comma. A further discount box would need the same call.
    ScontoPerc = casella(Frame3, "ScontoPerc", t(7200, 1860, 600, 315));
    Label32 = etichetta(Frame3, "Label32", QStringLiteral("II%"), t(7860, 1890, 360, 240));
    ScontoPerc2 = casella(Frame3, "ScontoPerc2", t(8240, 1860, 600, 315));

    NonStampareQuantitaDoc = spunta(Frame3, "NonStampareQuantitaDoc", QStringLiteral("Non Stampare Q.ta"), t(10400, 210, 1700, 240));
    NonStamparePrezziDoc = spunta(Frame3, "NonStamparePrezziDoc", QStringLiteral("Non Stampare Prezzi"), t(12150, 210, 1900, 240));
    // StampaTotaleQta and StampaPrezziSuDDT have the same rectangle. Whoever shows one has to hide
    // the other, otherwise the one created later lies on top and takes the clicks.
    StampaTotaleQta = spunta(Frame3, "StampaTotaleQta", QStringLiteral("Stampa Tot. Q.ta"), t(10400, 480, 1700, 240));
    StampaPrezziSuDDT = spunta(Frame3, "StampaPrezziSuDDT", QStringLiteral("Stampa Prezzi su DDT"), t(10400, 480, 1700, 240));
    StampaTotaleSuDDT = spunta(Frame3, "StampaTotaleSuDDT", QStringLiteral("Stampa Totale  sul DDT"), t(12150, 480, 2000, 240));
    StampaStatoPagamento = spunta(Frame3, "StampaStatoPagamento", QStringLiteral(" Visualizza in stampa lo stato del pagamento"),
                                  t(10400, 750, 4700, 240));
    // The paid and unpaid amounts sit in a frame of their own, so they can be shown or hidden by
    // one call on the frame. Their coordinates count from this frame: TotalePagato at 1620 appears
    // at 10400 + 1620 = 12020 in Frame3.
    FTotalePagato = cornice(Frame3, "FTotalePagato", QString(), t(10400, 990, 4800, 750));
    Label5 = etichetta(FTotalePagato, "Label5", QStringLiteral("Corrispettivo Pagato:"), t(60, 150, 1560, 240));
    TotalePagato = casella(FTotalePagato, "TotalePagato", t(1620, 120, 1200, 285));
    TotaleNonPagato = casella(FTotalePagato, "TotaleNonPagato", t(2880, 120, 1200, 285));
    Command9 = bottone(FTotalePagato, "Command9", QStringLiteral("C"), t(4140, 120, 300, 285));
    Label3 = etichetta(FTotalePagato, "Label3", QStringLiteral("(Corrispettivo non pagato / Corrispettivo pagato)"),
                       t(60, 450, 4600, 225));
    for (QLineEdit *box : {TotalePagato, TotaleNonPagato})
        box->setAlignment(Qt::AlignRight);
    scMerce = cornice(Frame3, "scMerce", QStringLiteral("Sconto / Omaggi"), t(10400, 1770, 4800, 645));
    ScontoMerceDes = combo(scMerce, "ScontoMerceDes", t(120, 255, 2600, 315), {QStringLiteral("SCONTO MERCE"), QStringLiteral("OMAGGIO!")});
    // The combo offers two descriptions but accepts other text too. The starting text is set
    // explicitly so that it does not depend on which entry is current.
    ScontoMerceDes->setEditText(QStringLiteral("SCONTO MERCE"));
    ScontoMerceVal = casella(scMerce, "ScontoMerceVal", t(2800, 255, 1200, 315));
    ScontoMerceVal->setAlignment(Qt::AlignRight);

    // The preview's parent is the form, not Frame3, because Qt clips a child to its parent and the
    // frame would cut it. Created after Frame3, it is also stacked above it, and the fill set
    // below keeps the controls underneath from showing through.
    CoordinateBanca = cornice(this, "CoordinateBanca", QStringLiteral("anteprima coordinate bancarie da inserire:"),
                              t(0, 0, 5400, 1740));
    CoordinateBanca->setAutoFillBackground(true);
    etichetta(CoordinateBanca, "LabelAnteprima", QStringLiteral("Anteprima Coordinate Bancarie da Inserire"), t(120, 240, 5100, 240));
    etichetta(CoordinateBanca, "LabelMBanca", QStringLiteral("Banca:"), t(120, 540, 1200, 240));
    // These boxes repeat, in the same order, the seven bank fields of the payment block: bank,
    // Cab, Abi, Cin, account, Iban and agency. A field added to one set needs its twin in the
    // other.
    MBanca = casella(CoordinateBanca, "MBanca", t(1380, 510, 3900, 285), 50);
    etichetta(CoordinateBanca, "LabelMCab", QStringLiteral("Cab/Abi/Cin/CC:"), t(120, 840, 1200, 240));
    MCab = casella(CoordinateBanca, "MCab", t(1380, 810, 700, 285), 50);
    MAbi = casella(CoordinateBanca, "MAbi", t(2100, 810, 700, 285), 50);
    MCin = casella(CoordinateBanca, "MCin", t(2820, 810, 300, 285), 1);
    MCC = casella(CoordinateBanca, "MCC", t(3140, 810, 2140, 285), 50);
    etichetta(CoordinateBanca, "LabelMIban", QStringLiteral("Iban:"), t(120, 1140, 1200, 240));
    MIban = casella(CoordinateBanca, "MIban", t(1380, 1110, 3900, 285), 50);
    etichetta(CoordinateBanca, "LabelMAgenzia", QStringLiteral("Agenzia:"), t(120, 1440, 1200, 240));
    MAgenzia = casella(CoordinateBanca, "MAgenzia", t(1380, 1410, 3900, 285), 50);
    // The preview is for reading only. Read-only stops typing, and NoFocus keeps Tab and mouse
    // clicks from taking the focus away from the field the operator is working in; the grey ground
    // marks the difference from the editable boxes.
    for (QLineEdit *box : {MBanca, MCab, MAbi, MCin, MCC, MIban, MAgenzia}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QStringLiteral("background-color: rgb(242, 242, 244);"));
    }
    // Hiding the frame hides its children as well, so none of them needs a hide() of its own.
    CoordinateBanca->hide();
}

// Builds the three transport frames inside Frame3 from y 2610 down. Frame3 is created 2450 high,
// so Qt clips them away without any hide(). To show them whole the frame must grow to at least
// 5275, which is 2610 + 2665 for the goods data and 4020 + 1255 for the carrier; moving a frame
// lower means raising that height too.
void DocumentoNew_E::buildTrasporto()
{
    fDatiAcc = cornice(Frame3, "fDatiAcc", QStringLiteral("Dati acconpagnatori:"), t(120, 2610, 5295, 2665));
    etichetta(fDatiAcc, "LabelCausale", QStringLiteral("Causale:"), t(120, 300, 700, 240));
    BoCausale = casella(fDatiAcc, "BoCausale", t(840, 270, 2400, 285), 50);
    // The captions of the reason buttons are not the text they write: collegaCliente holds that
    // separately, so "conto lavoraz." puts CONTO LAVORAZIONE in BoCausale. Renaming a button
    // leaves the written reason as it was.
    Command10 = bottone(fDatiAcc, "Command10", QStringLiteral("vendita"), t(3300, 270, 900, 285));
    Command3 = bottone(fDatiAcc, "Command3", QStringLiteral("reso"), t(4230, 270, 900, 285));
    Command11 = bottone(fDatiAcc, "Command11", QStringLiteral("conto riparazione"), t(840, 570, 1800, 285));
    Command13 = bottone(fDatiAcc, "Command13", QStringLiteral("conto lavoraz."), t(2670, 570, 1500, 285));
    etichetta(fDatiAcc, "LabelTrasporto", QStringLiteral("Data-Ora (Inizio Trasporto):"), t(120, 900, 2100, 240));
    BoDataTrasporto = casella(fDatiAcc, "BoDataTrasporto", t(2280, 870, 1200, 285), 10);
    BoOraTrasporto = casella(fDatiAcc, "BoOraTrasporto", t(3540, 870, 800, 285), 10);
    BoDataTrasporto->setAlignment(Qt::AlignCenter);
    BoOraTrasporto->setAlignment(Qt::AlignCenter);
    etichetta(fDatiAcc, "LabelAspetto", QStringLiteral("Aspetto Beni :"), t(120, 1200, 1200, 240));
    BoAspetto = casella(fDatiAcc, "BoAspetto", t(1380, 1170, 3780, 285), 50);
    etichetta(fDatiAcc, "LabelColli", QStringLiteral("N.Colli-Peso :"), t(120, 1500, 1200, 240));
    BoNrColli = casella(fDatiAcc, "BoNrColli", t(1380, 1470, 900, 285), 50);
    BoPeso = casella(fDatiAcc, "BoPeso", t(2340, 1470, 1300, 285), 50);
    CalcolaPesoOAltro = bottone(fDatiAcc, "CalcolaPesoOAltro", QStringLiteral("< calcola peso          "), t(3690, 1470, 1470, 285));
    etichetta(fDatiAcc, "LabelPorto", QStringLiteral("Porto :"), t(120, 1800, 1200, 240));
    BoPorto = casella(fDatiAcc, "BoPorto", t(1380, 1770, 1800, 285), 50);
    // These two buttons fill BoPorto with "Franco" or "Assegnato", again through texts fixed in
    // collegaCliente. The box remains free for other wording.
    Command4 = bottone(fDatiAcc, "Command4", QStringLiteral("franco"), t(3240, 1770, 900, 285));
    Command5 = bottone(fDatiAcc, "Command5", QStringLiteral("assegnato"), t(4170, 1770, 990, 285));
    etichetta(fDatiAcc, "LabelMezzo", QStringLiteral("Trasporto a mezzo di:"), t(120, 2100, 1600, 240));
    BoTrasportoaMezzo = combo(fDatiAcc, "BoTrasportoaMezzo", t(1740, 2070, 1800, 285),
                              {QStringLiteral("Cedente"), QStringLiteral("Cessionario"), QStringLiteral("Vettore")});
    // Setting the text from code does not emit activated, so BoTrasportoaMezzo_Click does not run
    // for this default, only for an entry the operator picks.
    BoTrasportoaMezzo->setEditText(QStringLiteral("Cedente"));
    // The text is a placeholder from construction; red sets the message apart from the field
    // labels.
    Messaggio = etichetta(fDatiAcc, "Messaggio", QStringLiteral("messaggio"), t(120, 2370, 5000, 240));
    Messaggio->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));

    FrDestinazione = cornice(Frame3, "FrDestinazione", QStringLiteral("Luogo di destinazione:"), t(5460, 2610, 6225, 1485));
    etichetta(FrDestinazione, "LabelDestRagSociale", QStringLiteral("Rag. Sociale:"), t(120, 300, 1100, 240));
    // Name and address of the destination are both lists, and each has its own handler for a
    // picked entry. For the carrier below only the name is a list and the address is a plain box.
    BoDestRagSociale = combo(FrDestinazione, "BoDestRagSociale", t(1260, 270, 4830, 285));
    etichetta(FrDestinazione, "LabelDestIndirizzo", QStringLiteral("Indirizzo:"), t(120, 615, 1100, 240));
    BoDestIndirizzo = combo(FrDestinazione, "BoDestIndirizzo", t(1260, 585, 4830, 285));
    etichetta(FrDestinazione, "LabelDestCap", QStringLiteral("Cap-Citta-Pr.:"), t(120, 930, 1100, 240));
    BoDestCap = casella(FrDestinazione, "BoDestCap", t(1260, 900, 700, 285), 5);
    BoDestCitta = casella(FrDestinazione, "BoDestCitta", t(2000, 900, 2600, 285), 50);
    BoDestPr = casella(FrDestinazione, "BoDestPr", t(4640, 900, 500, 285), 4);
    CaricaDest = bottone(FrDestinazione, "CaricaDest", QStringLiteral("stesso dell'intestazione"), t(1260, 1200, 2200, 255));
    c = bottone(FrDestinazione, "c", QStringLiteral("CL"), t(3500, 1200, 420, 255));
    c->setToolTip(QStringLiteral("Cancella Campi e Valorizza Liste Destinazioni"));

    FrVettore = cornice(Frame3, "FrVettore", QStringLiteral("Vettore:"), t(5460, 4020, 6225, 1255));
    etichetta(FrVettore, "LabelVettRagSociale", QStringLiteral("Rag. Sociale:"), t(120, 300, 1100, 240));
    // Two handlers follow this combo: one for each change of its text, one for an entry picked.
    // RagSociale_Change empties it with the other carrier fields when a registry customer is
    // replaced.
    BoVettRagSociale = combo(FrVettore, "BoVettRagSociale", t(1260, 270, 4830, 285));
    etichetta(FrVettore, "LabelVettIndirizzo", QStringLiteral("Indirizzo:"), t(120, 615, 1100, 240));
    BoVettIndirizzo = casella(FrVettore, "BoVettIndirizzo", t(1260, 585, 4830, 285), 50);
    etichetta(FrVettore, "LabelVettCap", QStringLiteral("Cap-Citta-Pr.:"), t(120, 930, 1100, 240));
    BoVettCap = casella(FrVettore, "BoVettCap", t(1260, 900, 700, 285), 5);
    BoVettCitta = casella(FrVettore, "BoVettCitta", t(2000, 900, 2600, 285), 50);
    BoVettPr = casella(FrVettore, "BoVettPr", t(4640, 900, 500, 285), 4);
}

} // namespace vm::documents
