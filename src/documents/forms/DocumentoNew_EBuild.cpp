// The document form's controls and their places: the key, the commands, the body with its
// reference, conversion panel and article list, and the totals.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/ElenchiDocumento.h"
#include "documents/forms/CostruzioneControlli.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace vm::documents {

using namespace costruzione;

// Creates the document form's widgets, gives them their starting texts and places, and hides those
// that appear only on demand. build sets the window size and font, then runs one builder per area;
// each stores its widgets in the form's members, which the event handlers then use. Positions are
// relative to the parent frame, so a frame has to exist before its contents: buildTotali places
// its controls in the Frame1 made by buildCorpo. The article list and its panel are children of
// the form itself, which lets them lie over the other frames.
void DocumentoNew_E::build()
{
    setObjectName(QStringLiteral("DocumentoNew_E"));
    setWindowTitle(QStringLiteral("Documenti"));
    // The size is fixed because the controls are placed by coordinates, not by layouts that could
    // follow a resize.
    setFixedSize(vm::ui::Twips::size(15570, 9240));
    // The form was drawn for a small 8-point face; its labels are sized for it.
    QFont carattere = font();
    carattere.setPointSize(8);
    setFont(carattere);
    buildChiave();
    buildComandi();
    buildCliente();
    buildPagamento();
    buildTrasporto();
    // Has to run before buildTotali, which uses Frame1 as a parent.
    buildCorpo();
    buildArticoli();
    buildTotali();
}

void DocumentoNew_E::buildChiave()
{
    // Also the anchor of the article list: DimensionaGrigliaHelp_Click takes its position from
    // this frame.
    Frame2 = cornice(this, "Frame2", QString(), t(120, 0, 7680, 1020));
    auto *tipo = etichetta(Frame2, "TipoDocLabel", QStringLiteral("TIPO DI DOCUMENTO "), t(120, 150, 2900, 240));
    // The index is kept twice, as a property on the widget and as the key in TipoDocLabel; the two
    // have to agree.
    tipo->setProperty("Index", 0);
    TipoDocLabel.set(0, tipo);
    TipoDoc = combo(Frame2, "TipoDoc", t(120, 390, 3000, 315), ElenchiDocumento::TipiBase());
    TipoDoc->setEditText(QStringLiteral("Fattura"));
    LabelData = etichetta(Frame2, "LabelData", QStringLiteral("DATA"), t(3240, 150, 1200, 240));
    DataDoc = casella(Frame2, "DataDoc", t(3240, 390, 1200, 315));
    DataDoc->setAlignment(Qt::AlignCenter);
    LabelNro = etichetta(Frame2, "LabelNro", QStringLiteral("N.RO"), t(4560, 150, 900, 240));
    NroDoc = casella(Frame2, "NroDoc", t(4560, 390, 900, 315));
    NroDoc->setAlignment(Qt::AlignCenter);
    LeggiDaNro = bottone(Frame2, "LeggiDaNro", QStringLiteral("!"), t(5490, 390, 300, 315));
    LabelScorri = etichetta(Frame2, "LabelScorri", QStringLiteral("Scorri Doc"), t(5880, 150, 900, 240));
    giu = bottone(Frame2, "giu", QStringLiteral("<"), t(5880, 390, 420, 315));
    su = bottone(Frame2, "su", QStringLiteral(">"), t(6330, 390, 420, 315));
    Trova = bottone(Frame2, "Trova", QStringLiteral("Cerca"), t(6840, 90, 720, 285));
    Aggiorna = bottone(Frame2, "Aggiorna", QStringLiteral("Carica"), t(6840, 390, 720, 315));
    TipoDocAzienda = casella(Frame2, "TipoDocAzienda", t(120, 735, 2200, 255));
    CodiceAzienda = casella(Frame2, "CodiceAzienda", t(2340, 735, 780, 255));
    // Read-only but still able to take the focus, unlike the totals, which are left out of it.
    for (QLineEdit *box : {TipoDocAzienda, CodiceAzienda})
        box->setReadOnly(true);
    VisualizzazioneAvanzata = spunta(Frame2, "VisualizzazioneAvanzata", QStringLiteral(" Visualizzazione Avanzata"),
                                     t(3240, 735, 2580, 255));
    Utility = bottone(Frame2, "Utility", QStringLiteral("Utility"), t(5880, 720, 870, 270));
    tabpag = bottone(Frame2, "tabpag", QString(), t(6840, 720, 300, 270));
    tabpag->setToolTip(QStringLiteral("Tabella Documenti"));
}

void DocumentoNew_E::buildComandi()
{
    // Starts 120 twips after Frame2 ends (120 + 7680 + 120 = 7920) and ends at 15435, the same
    // right edge as Frame1.
    Frame4 = cornice(this, "Frame4", QString(), t(7920, 0, 7515, 1020));
    // The buttons in this row stand 30 twips apart: 120 + 840 + 30 gives 990 for the next.
    // Widening one means moving those after it.
    Nuovo = bottone(Frame4, "Nuovo", QStringLiteral("Nuovo"), t(120, 150, 840, 375));
    Registra = bottone(Frame4, "Registra", QStringLiteral("Registra"), t(990, 150, 840, 375));
    Cancella = bottone(Frame4, "Cancella", QStringLiteral("Cancella"), t(1860, 150, 840, 375));
    Anteprima = bottone(Frame4, "Anteprima", QStringLiteral("Stampa"), t(2730, 150, 840, 375));
    Command6 = bottone(Frame4, "Command6", QStringLiteral("Statistiche"), t(3600, 150, 960, 375));
    Fine = bottone(Frame4, "Fine", QStringLiteral("Esci"), t(4590, 150, 840, 375));
    ConAnteprima = spunta(Frame4, "ConAnteprima", QStringLiteral("Anteprima"), t(120, 600, 1200, 240));
    ModuloPreimpostato = opzione(Frame4, "ModuloPreimpostato", QStringLiteral("Modulo Preimpostato"), t(1350, 570, 2200, 225));
    ModuloPreimpostatoA5 =
        opzione(Frame4, "ModuloPreimpostatoA5", QStringLiteral("Modulo Preimpostato A5"), t(1350, 780, 2400, 225));
    ModuloPersonalizzato =
        opzione(Frame4, "ModuloPersonalizzato", QStringLiteral("Modulo Personalizzato"), t(3720, 570, 2390, 225));
    LabelCopie = etichetta(Frame4, "LabelCopie", QStringLiteral("Nro Copie"), t(3780, 795, 800, 210));
    NumeroCopie = casella(Frame4, "NumeroCopie", t(4620, 765, 420, 240));
    Command17 = bottone(Frame4, "Command17", QStringLiteral("S"), t(5070, 765, 255, 240));
    Command17->setToolTip(QStringLiteral("Selezione Stampante"));
    StampaDiretta = bottone(Frame4, "StampaDiretta", QString(), t(5520, 150, 1800, 375));
    StampaDiretta->hide(); // it has no action
    StampaPdf = cornice(Frame4, "StampaPdf", QStringLiteral("PDF"), t(6120, 540, 1200, 450));
    AbilitaStampaPdf = spunta(StampaPdf, "AbilitaStampaPdf", QString(), t(90, 195, 240, 210));
    Picture1 = etichetta(StampaPdf, "Picture1", QStringLiteral("PDF"), t(360, 195, 600, 210));
    // Hiding the frame hides the check box and label inside it too, so showing it again is enough
    // to bring them back.
    StampaPdf->hide();
}

void DocumentoNew_E::buildCorpo()
{
    Frame1 = cornice(this, "Frame1", QStringLiteral("Corpo Documento"), t(120, 3570, 15315, 5550));
    // The title doubles as the headings of the three fields below; its spaces line the words up
    // with them, so moving a field means respacing the title.
    Frame5 = cornice(Frame1, "Frame5", QStringLiteral("Riferimento             Data                N.ro"), t(120, 210, 5300, 660));
    RifTipoDoc = combo(Frame5, "RifTipoDoc", t(120, 270, 2400, 315),
                       {QStringLiteral("Fattura"), QStringLiteral("Fattura Acc."), QStringLiteral("D.D.T."),
                        QStringLiteral("Nota Credito"), QStringLiteral("Nota Debito")});
    RifDataDoc = casella(Frame5, "RifDataDoc", t(2580, 270, 1300, 315));
    RifNroDoc = casella(Frame5, "RifNroDoc", t(3940, 270, 1200, 315));
    ListaArticoli = bottone(Frame1, "ListaArticoli", QStringLiteral("Listino Accessori >>"), t(5600, 420, 2000, 375));
    RicStr = spunta(Frame1, "RicStr", QStringLiteral("Ricerca articoli da strighe"), t(7740, 450, 2600, 315));
    ProponiPrezzi = spunta(Frame1, "ProponiPrezzi", QStringLiteral(" Proponi Articoli e Prezzi"), t(10440, 450, 2600, 315));

    RigheFatt = nominato(new vm::ui::FlexGrid(Frame1), "RigheFatt", t(120, 960, 13080, 3600));
    RigheFatt->setCols(NumeroColonne);
    // The single row is the header. Code that looks for document lines therefore tests for fewer
    // than 2 rows, as helpArt_DblClick does before adding one.
    RigheFatt->setRows(1);
    RigheFatt->setFixedRows(1);
    RigheFatt->setFixedCols(1);
    // The grid has to accept the focus, since closing the article list or taking an article from
    // it sends the focus here.
    RigheFatt->setFocusPolicy(Qt::StrongFocus);
    RigheFatt->setHighlight(vm::ui::FlexGrid::Highlight::Never);

    FrameRighe = cornice(Frame1, "FrameRighe", QStringLiteral("Righe:"), t(13260, 900, 1935, 3660));
    editor = casella(FrameRighe, "editor", t(90, 240, 1755, 315));
    QFont fisso(QStringLiteral("Monospace"));
    // The hint makes Qt choose a typewriter-style face where no "Monospace" family is installed.
    fisso.setStyleHint(QFont::TypeWriter);
    editor->setFont(fisso);
    AggiungiRiga = bottone(FrameRighe, "AggiungiRiga", QStringLiteral("Aggiungi"), t(90, 660, 1755, 375));
    Command1 = bottone(FrameRighe, "Command1", QStringLiteral("Cancella"), t(90, 1080, 1755, 375));
    InserisciRiga = bottone(FrameRighe, "InserisciRiga", QStringLiteral("Inserisci"), t(90, 1500, 1755, 375));
    altro = bottone(FrameRighe, "altro", QStringLiteral("ind"), t(90, 1920, 840, 315));
    ImmMatricola = bottone(FrameRighe, "ImmMatricola", QStringLiteral("Matricola"), t(960, 1920, 885, 315));
    DimensionaGriglia = bottone(FrameRighe, "DimensionaGriglia", QStringLiteral("DimensionaGriglia"), t(90, 2340, 1755, 315));
    DimensionaGrigliaHelp =
        bottone(FrameRighe, "DimensionaGrigliaHelp", QStringLiteral("DimensionaGrigliaHelp"), t(90, 2700, 1755, 315));
    // The buttons stay hidden, but the sizing code behind the second is still used: CercaArticolo
    // calls DimensionaGrigliaHelp_Click directly.
    for (QWidget *nascosto : {static_cast<QWidget *>(DimensionaGriglia), static_cast<QWidget *>(DimensionaGrigliaHelp)})
        nascosto->hide();
    agg_descrizione = bottone(Frame1, "agg_descrizione", QStringLiteral("+"), t(7600, 1010, 255, 225));
    // Without a focus policy, a click on the button leaves the focus where it was, for example in
    // the grid.
    agg_descrizione->setFocusPolicy(Qt::NoFocus);
    // Occupies the same rectangle as agg_descrizione, so only one of the two should be visible at
    // a time; the plus is the one shown at the start.
    pmeno = bottone(Frame1, "pmeno", QStringLiteral("-"), t(7600, 1010, 255, 225));
    pmeno->setFocusPolicy(Qt::NoFocus);
    pmeno->hide();
    // Lies over the grid, starting 240 twips below its top. It is created after the grid, so Qt
    // stacks it above when it is shown.
    BoxDescrizioneLunga = nominato(new QPlainTextEdit(Frame1), "BoxDescrizioneLunga", t(120, 1200, 7900, 1785));
    BoxDescrizioneLunga->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
    BoxDescrizioneLunga->hide();

    // As wide as Frame1 and 900 twips high, the panel covers the reference frame, which ends at
    // 210 + 660 = 870, and stops short of the grid at 960.
    confattin = cornice(Frame1, "confattin", QString(), t(0, 0, 15315, 900));
    // Without a filled background, the controls beneath would show through the panel.
    confattin->setAutoFillBackground(true);
    NDocumento = etichetta(confattin, "NDocumento", QString(), t(120, 390, 4200, 240));
    NewDocumento = combo(confattin, "NewDocumento", t(4380, 360, 3000, 315));
    // One label heads two boxes, the date and the number, by means of the spaces between the
    // words.
    ld = etichetta(confattin, "ld", QStringLiteral("data                 n.ro"), t(7440, 120, 2400, 225));
    NewData = casella(confattin, "NewData", t(7440, 360, 1200, 315));
    NewNroDoc = casella(confattin, "NewNroDoc", t(8700, 360, 900, 315));
    Command2 = bottone(confattin, "Command2", QStringLiteral("Trasforma in ..."), t(9720, 330, 2000, 375));
    confattin->hide();
}

void DocumentoNew_E::buildArticoli()
{
    // The same place that DimensionaGrigliaHelp_Click works out at each search: with Frame2 at
    // 120, 0 the list goes to 120, 150.
    helpArt = nominato(new vm::ui::FlexGrid(this), "helpArt", t(120, 150, 12050, 3670));
    // CercaArticolo fills exactly five columns and DimensionaGrigliaHelp_Click describes five, so
    // all three places have to change together.
    helpArt->setCols(5);
    helpArt->setRows(1);
    helpArt->setFixedRows(1);
    // No fixed column here: column 0 holds article data and is hidden by a zero width instead.
    helpArt->setFixedCols(0);
    helpArt->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    helpArt->setFocusPolicy(Qt::StrongFocus);
    helpArt->hide();
    // Begins where the list ends (120 + 12050 = 12170). Its width of 3300 is the one measure that
    // DimensionaGrigliaHelp_Click keeps rather than recomputes.
    CarArtPz = cornice(this, "CarArtPz", QString(), t(12170, 50, 3300, 3770));
    CarArtPz->setAutoFillBackground(true);
    etichetta(CarArtPz, "LabelTipoArt", QStringLiteral("Tipo:"), t(120, 240, 600, 240));
    TipoArt = combo(CarArtPz, "TipoArt", t(120, 480, 2640, 315));
    cma = bottone(CarArtPz, "cma", QStringLiteral("c"), t(2820, 480, 300, 315));
    etichetta(CarArtPz, "LabelQtaIns", QStringLiteral("Qtà:"), t(120, 960, 600, 240));
    QtaIns = casella(CarArtPz, "QtaIns", t(720, 930, 900, 315));
    // helpArt_DblClick copies this text unchecked into the quantity of an appended line, so the
    // box starts with a usable value.
    QtaIns->setText(QStringLiteral("1"));
    MatrIns = casella(CarArtPz, "MatrIns", t(120, 1380, 3000, 315));
    // Must match the text helpArt_DblClick compares with; otherwise the placeholder itself would
    // be written into the line as a serial number.
    MatrIns->setText(QStringLiteral("MATRICOLA"));
    MatrIns->hide();
    // This caption lasts only until ListaArticoli_Click, CaricaPz1_Click or an insertion replaces
    // it.
    CaricaPz1 = bottone(CarArtPz, "CaricaPz1", QStringLiteral("Inserisci articolo in doc."), t(120, 1860, 3000, 495));
    esciList = bottone(CarArtPz, "esciList", QStringLiteral("<< Chiudi lista"), t(120, 2460, 3000, 495));
    // Shown and hidden together with helpArt, by CercaArticolo and esciList_Click.
    CarArtPz->hide();
}

void DocumentoNew_E::buildTotali()
{
    // Created with no width and hidden, so it has to be given a size as well as shown before it
    // can be seen.
    Aliquote = nominato(new vm::ui::FlexGrid(Frame1), "Aliquote", t(TabellaAliquote::BordoDestro, 4680, 0, 780));
    Aliquote->setRows(3);
    Aliquote->setCols(9);
    Aliquote->setFixedRows(1);
    Aliquote->setFixedCols(0);
    // Kept out of the tab order and without scroll bars: cells beyond its size cannot be reached
    // by scrolling, so it has to be sized to its contents.
    Aliquote->setFocusPolicy(Qt::NoFocus);
    Aliquote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Aliquote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Aliquote->hide();
    LPrezziIvaInclusa = etichetta(Frame1, "LPrezziIvaInclusa", QStringLiteral(" PREZZI IVA INCLUSA"), t(120, 4680, 2400, 240));
    FrameTotali = cornice(Frame1, "FrameTotali", QStringLiteral("IMPONIBILE      TOTALE"), t(12360, 4560, 2880, 660));
    txtImponibile = casella(FrameTotali, "txtImponibile", t(60, 270, 1320, 315));
    txtTotale = casella(FrameTotali, "txtTotale", t(1440, 270, 1380, 315));
    // Starting from the box's own font keeps its face and size and changes only the weight.
    QFont grassetto = txtTotale->font();
    grassetto.setBold(true);
    txtTotale->setFont(grassetto);
    // The document discounts as amounts, without and with VAT: shown, worked out by the totals.
    FrameSconto = cornice(Frame1, "FrameSconto", QStringLiteral(" Sconto"), t(120, 4900, 2580, 620));
    ScontoVal = casella(FrameSconto, "ScontoVal", t(60, 240, 1200, 315));
    ScontoValIvato = casella(FrameSconto, "ScontoValIvato", t(1320, 240, 1200, 315));
    // These boxes only display results: they cannot be typed in, and the Tab key passes over them.
    for (QLineEdit *box : {txtImponibile, txtTotale, ScontoVal, ScontoValIvato}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setFocusPolicy(Qt::NoFocus);
    }
    // Nine pairs of boxes, slots 0 to 8, start hidden and without size. Boxes of a kind share one
    // object name, so the Index property is what tells them apart; it equals the key used in
    // txtIva and txtImp.
    for (int slot = 0; slot < 9; ++slot) {
        auto *iva = casella(Frame1, "txtIva", t(0, 0, 0, 0));
        auto *imp = casella(Frame1, "txtImp", t(0, 0, 0, 0));
        for (QLineEdit *box : {iva, imp}) {
            box->setProperty("Index", slot);
            box->hide();
        }
        txtIva.set(slot, iva);
        txtImp.set(slot, imp);
    }
    // Owned by the form, which deletes it along with its other children.
    TimerBanca = new QTimer(this);
    TimerBanca->setObjectName(QStringLiteral("TimerBanca"));
    // The bank preview closes a quarter of a second after the last pointer move over the button,
    // since each start() in Command7_MouseMove begins the count again. The timer repeats by
    // default, which is why TimerBanca_Timer stops it.
    TimerBanca->setInterval(250);
}

} // namespace vm::documents
