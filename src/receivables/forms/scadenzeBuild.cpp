// The receivables window's list, totals, list face and commands, and their places.
#include "receivables/forms/scadenze.h"

#include "documents/forms/CostruzioneControlli.h"

#include "ui/FlexGrid.h"

namespace vm::receivables {

using namespace vm::documents::costruzione;

namespace {

// Works on a copy that keeps the family and size, so the caller has to set the result on the
// widget.
QFont inGrassetto(QFont font)
{
    font.setBold(true);
    return font;
}

// A combo whose entry is picked from its list: every typed key is discarded.
QComboBox *sceltaDaElenco(QWidget *parent, const char *nome, const QRect &twips, const QStringList &voci = {})
{
    QComboBox *box = combo(parent, nome, twips, voci);
    // The combo keeps its line edit, so code can still set or empty the text, as Form_Load does
    // with setEditText for CodiceAzienda; a plain non-editable combo would not allow that.
    box->lineEdit()->setReadOnly(true);
    return box;
}

// The small button beside a selection box. Without a focus policy, clicking it leaves the focus
// where it was, and the Tab key passes it by.
QPushButton *bottoneCancella(QWidget *parent, const char *nome, const QRect &twips, const char *testo = "c")
{
    QPushButton *b = bottone(parent, nome, QString::fromLatin1(testo), twips);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Creates the controls and gives them their places, working from the list at the top down to the
// two faces and the buttons at the right. Places are fixed rectangles in twips, 1440 to the inch,
// so moving or widening one control means checking its neighbours by hand.
void scadenze::build()
{
    setObjectName(QStringLiteral("scadenze"));
    setWindowTitle(QStringLiteral("Gestione Crediti / Debiti"));
    setFixedSize(vm::ui::Twips::size(15720, 11040));

    Label1 = etichetta(this, "Label1", QStringLiteral("CREDITI  -   DEBITI"), t(120, 60, 3000, 300));
    Label1->setFont(inGrassetto(Label1->font()));
    messaggio = casella(this, "messaggio", t(3240, 60, 12240, 300));
    // The text is ready from the start, but the box is hidden below, since it concerns partial
    // settlements only.
    messaggio->setText(QStringLiteral(" X SALDO PARZIALE: CLICCARE SULLA BANDA GRIGIA"));
    messaggio->setReadOnly(true);
    messaggio->setFocusPolicy(Qt::NoFocus);
    messaggio->hide();

    RigheArt = nominato(new vm::ui::FlexGrid(this), "RigheArt", t(120, 420, 15360, 5400));
    // Aggiorna_Click writes cells by colonna number up to Numero, so the grid needs that many
    // columns.
    RigheArt->setCols(colonna::Numero);
    // The heading row alone; Aggiorna_Click sets the real number of rows after each reading.
    RigheArt->setRows(1);
    RigheArt->setFixedRows(1);
    RigheArt->setFixedCols(0);
    RigheArt->setHighlight(vm::ui::FlexGrid::Highlight::Never); // the marks are painted instead

    FTotali = cornice(this, "FTotali", QString(), t(120, 5880, 15360, 600));
    // Puts a caption at x and its box 1400 further right. For x = 3600 the caption ends at 4980
    // and the box runs from 5000 to 6800, so the next pair at 7080 stays clear of it.
    const auto totale = [this](const char *nome, const char *etichettaNome, const QString &testo, int x) {
        etichetta(FTotali, etichettaNome, testo, t(x, 210, 1380, 255));
        QLineEdit *box = casella(FTotali, nome, t(x + 1400, 180, 1800, 315));
        // The figure comes from calcolatotali(), so the operator can't type over it.
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        return box;
    };
    TotaleDebito = totale("TotaleDebito", "Label5", QStringLiteral("Totale Debiti"), 120);
    TotaleCredito = totale("TotaleCredito", "Label6", QStringLiteral("Totale Crediti"), 3600);
    TotaleResiduo = totale("TotaleResiduo", "Label7", QStringLiteral("Totale Residuo"), 7080);

    // The list face and the manual face share this same rectangle, so only one of them should be
    // visible at a time. The frame has to exist before buildSelezione() and buildComandi() put
    // their controls into it.
    FPrincipale = cornice(this, "FPrincipale", QString(), t(120, 6600, 12480, 4320));
    buildSelezione();
    buildComandi();
    FManuale = cornice(this, "FManuale", QString(), t(120, 6600, 12480, 4320));
    buildManuale();
    // Being created later, this frame would lie on top of FPrincipale and cover it; hidden, it
    // lets the window start on the list face.
    FManuale->hide();

    // The right-hand column starts at 12720, 120 beyond the faces, which end at 12600, and its
    // right edge at 15480 lines up with the list's. Its buttons belong to the window, so they stay
    // visible whichever face is shown.
    Aggiorna = bottone(this, "Aggiorna", QStringLiteral("Aggiorna"), t(12720, 6660, 2760, 555));
    SelezioneFun = bottone(this, "SelezioneFun", QStringLiteral("Immissione Manuale Credito ..."), t(12720, 7320, 2760, 555));
    // No member holds this frame: its parent window owns it. Its lower edge, 9060 + 1860 = 10920,
    // matches that of the two faces.
    QGroupBox *uscita = cornice(this, "Frame5", QString(), t(12720, 9060, 2760, 1860));
    TabPag = bottone(uscita, "TabPag", QStringLiteral("Configura Tabella Pagamenti"), t(120, 240, 2520, 555));
    Command1 = bottone(uscita, "Command1", QStringLiteral("Esci"), t(120, 1080, 2520, 555));
    DimensionaGriglia = bottone(this, "DimensionaGriglia", QStringLiteral("DimensionaGriglia"), t(0, 0, 0, 0));
    DimensionaGriglia->hide();
}

// Places here count from the corner of FPrincipale. A box and its clearing button touch: Indice
// starts at 120 and is 1020 wide, so Command5 stands at 1140 and ends at 1395, just before
// RagSociale at 1440.
void scadenze::buildSelezione()
{
    QLabel *titolo = etichetta(FPrincipale, "Label9", QStringLiteral("PARAMETRI  DI  SELEZIONE"), t(120, 240, 5700, 255));
    titolo->setFont(inGrassetto(titolo->font()));
    etichetta(FPrincipale, "Label10", QStringLiteral(" Scheda N.ro"), t(120, 540, 1020, 255));
    etichetta(FPrincipale, "Label11", QStringLiteral("Ragione Sociale"), t(1440, 540, 3180, 255));
    etichetta(FPrincipale, "Label12", QStringLiteral("Pr."), t(4920, 540, 720, 255));
    // Stays open to typing. filtro() reads the text as a number, and a text that is none counts as
    // code 0.
    Indice = combo(FPrincipale, "Indice", t(120, 810, 1020, 315));
    Indice->setToolTip(QStringLiteral("Numero Scheda in Contatti  (codice cliente)"));
    Command5 = bottoneCancella(FPrincipale, "Command5", t(1140, 810, 255, 315));
    RagSociale = combo(FPrincipale, "RagSociale", t(1440, 810, 3180, 315));
    RagSociale->setToolTip(QStringLiteral("Per effettuare la ricerca indicando tutta o parte della Ragione Sociale"));
    Tutti = bottoneCancella(FPrincipale, "Tutti", t(4620, 810, 255, 315));
    ProSel = combo(FPrincipale, "ProSel", t(4920, 810, 720, 315));
    Command8 = bottoneCancella(FPrincipale, "Command8", t(5640, 810, 255, 315));

    etichetta(FPrincipale, "Label13", QStringLiteral("Cliente/Fornitore"), t(120, 1230, 1600, 255));
    // These two words go into the filter exactly as written here, so changing one alters what is
    // searched for, not just what is shown.
    TipoCliFor = sceltaDaElenco(FPrincipale, "TipoCliFor", t(1740, 1200, 1800, 315),
                                {QStringLiteral("CLIENTE"), QStringLiteral("FORNITORE")});
    TipoCliFor->setToolTip(QStringLiteral("Cliente per i Crediti / Fornitore per i Debiti"));
    Command10 = bottoneCancella(FPrincipale, "Command10", t(3540, 1200, 255, 315));
    etichetta(FPrincipale, "Label14", QStringLiteral("da Data Doc.: ........."), t(120, 1620, 2000, 255));
    // A free text box: while its content can't be read as a date, the list has no lower date
    // limit. The same holds for aDataDoc and the upper one.
    daDataDoc = casella(FPrincipale, "daDataDoc", t(2160, 1590, 1200, 315));
    Command6 = bottoneCancella(FPrincipale, "Command6", t(3360, 1590, 255, 315));
    etichetta(FPrincipale, "Label16", QStringLiteral("a Data Doc.: ..........."), t(120, 2010, 2000, 255));
    aDataDoc = casella(FPrincipale, "aDataDoc", t(2160, 1980, 1200, 315));
    Command7 = bottoneCancella(FPrincipale, "Command7", t(3360, 1980, 255, 315));
    // The date beside it limits the list only while this box is ticked.
    CMaturati = spunta(FPrincipale, "CMaturati", QStringLiteral("Solo Crediti maturati in Data:"), t(120, 2400, 2700, 285));
    DataScadenze = casella(FPrincipale, "DataScadenze", t(2880, 2370, 1200, 315));
    Command2 = bottone(FPrincipale, "Command2", QStringLiteral("-"), t(4080, 2370, 300, 315));
    piu = bottone(FPrincipale, "piu", QStringLiteral("+"), t(4380, 2370, 300, 315));
    CSaldati = spunta(FPrincipale, "CSaldati", QStringLiteral("Solo Crediti/Fatture da Saldare"), t(120, 2790, 3600, 285));
    // The first reading in Form_Load already goes through filtro(), so the window opens on what is
    // still to be settled.
    CSaldati->setChecked(true);
    CTutti = spunta(FPrincipale, "CTutti", QStringLiteral("Dettagli Movimenti intermedi"), t(120, 3150, 3600, 285));

    // Lies inside FPrincipale and so disappears with the list face.
    FMultiAzienda = cornice(FPrincipale, "FMultiAzienda", QStringLiteral("Selezione Azienda"), t(120, 3510, 5760, 690));
    etichetta(FMultiAzienda, "Label17", QStringLiteral(" Azienda"), t(120, 300, 800, 255));
    CodiceAzienda = sceltaDaElenco(FMultiAzienda, "CodiceAzienda", t(960, 270, 2400, 315));
    CAzienda = bottoneCancella(FMultiAzienda, "CAzienda", t(3360, 270, 255, 315), "C");
    // Form_Load shows it in multi-company mode; otherwise it stays hidden and the filter ignores
    // its combo.
    FMultiAzienda->hide();
}

// Builds the four tick boxes for the ways of working with the rows, the registration date, and the
// two buttons that store the marks. Places count from the corner of FComandi.
void scadenze::buildComandi()
{
    FComandi = cornice(FPrincipale, "FComandi", QStringLiteral("COMANDI DISPONIBILI:"), t(6120, 240, 6240, 3960));
    const QString tip = QStringLiteral(".. poi cliccare sulla riga contenente il pagamento per selezionarlo");
    SoloVisualizzazione = spunta(FComandi, "SoloVisualizzazione",
                                 QStringLiteral("PERMETTI >  Solo la Visualizzazione dei Crediti / Debiti"), t(120, 360, 6000, 285));
    SoloVisualizzazione->setToolTip(tip);
    // View only is the starting mode, in keeping with the two storing buttons disabled below.
    SoloVisualizzazione->setChecked(true);
    ModificaNote = spunta(FComandi, "ModificaNote", QStringLiteral("PERMETTI >   Modifica  Descrizione Pagamento"),
                          t(120, 720, 6000, 285));
    // The caption ends with "Data Registrazione": it takes the whole line, and the date it names
    // stands under those words.
    SaldaDoc = spunta(FComandi, "SaldaDoc", QStringLiteral("PERMETTI >  Saldo Parziale/Totale            Data Registrazione"),
                      t(120, 1080, 6000, 285));
    SaldaDoc->setToolTip(QStringLiteral("..poi cliccare sulla riga contenente il pagamento per selezionarlo"));
    // Box and buttons join edge to edge: 4380 + 1140 = 5520 and 5520 + 300 = 5820, ending at 6120
    // like the tick boxes above.
    DataSaldo = casella(FComandi, "DataSaldo", t(4380, 1395, 1140, 315));
    Command3 = bottone(FComandi, "Command3", QStringLiteral("-"), t(5520, 1395, 300, 315));
    Command4 = bottone(FComandi, "Command4", QStringLiteral("+"), t(5820, 1395, 300, 315));
    CencellazionePagamenti = spunta(FComandi, "CencellazionePagamenti",
                                    QStringLiteral("PERMETTI  >  Cancellazione Pagamenti Registrati"), t(120, 1800, 6000, 285));
    CencellazionePagamenti->setToolTip(tip);
    SaldaTutto = bottone(FComandi, "SaldaTutto", QStringLiteral("Registra Crediti / Debiti"), t(120, 2280, 2940, 555));
    CancellaSel = bottone(FComandi, "CancellaSel", QStringLiteral("Cancella Pagamenti Selezionati"), t(3180, 2280, 2940, 555));
    // With nothing marked yet there is nothing to store. SettaPermessiUtente() can disable these
    // buttons but doesn't enable them, so they start disabled for users who may write as well.
    SaldaTutto->setEnabled(false);
    CancellaSel->setEnabled(false);
}

} // namespace vm::receivables
