// The booking form's controls, as designed: the header with the number, date, state, company, tour
// operator, price mode and totals; the two tabs; the command row. Geometry in twips.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/forms/ControlliOspiti.h"
#include "bookings/forms/PannelloClienti.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "ui/Twips.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <tuple>

namespace vm::bookings {

using controlli::casella;
using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;

namespace {

// Makes the money boxes of the header, so that Abbuono, TotaleAcconto and Totale line up their
// figures on the right alike.
QLineEdit *importo(QWidget *parent, const char *name, int left, int top, int width)
{
    QLineEdit *e = casella(parent, name, left, top, width, 30);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

} // namespace

// Creates the controls in an order that matters: the header before the guest panel, which is
// handed the form, and the notes frame after the tabs it has to cover.
void F_Prenotazione::build()
{
    setObjectName(QStringLiteral("F_Prenotazione"));
    setWindowTitle(QStringLiteral("Scheda di Prenotazione"));
    // At 15 twips to the pixel, as on a 96 dpi screen, this is 1024 by 680 pixels. Nothing resizes
    // with the window, so each position below has to fit within these limits.
    setFixedSize(Twips::size(15360, 10200));
    buildTestata();

    SSTab2 = make<QTabWidget>(this, "SSTab2", 60, 1620, 15240, 7860);
    // Receives the form when only the header and the tab widget have been built: its constructor
    // cannot count on the room boxes or the command row. It is created without a parent because
    // addTab gives it to SSTab2, which then owns it.
    Clienti = new PannelloClienti(m_ctx, *this);
    SSTab2->addTab(Clienti, QStringLiteral("     DATI CLIENTI     "));
    auto *camere = new QWidget;
    camere->setObjectName(QStringLiteral("SchedaCamere"));
    SSTab2->addTab(camere, QStringLiteral("     CAMERE PRENOTATE e SERVIZI AGGIUNTIVI     "));
    // Rooms and extras share this one page, so the two builders must keep to separate areas of it.
    buildCamere(camere);
    buildAccessori(camere);

    // The buttons on the left stand 80 twips apart: this one ends at 120 + 1300 = 1420 and the
    // next starts at 1500. A changed width moves the ones after it.
    Registra = make<QPushButton>(this, "Registra", QStringLiteral("Registra"), 120, 9600, 1300, 435);
    Cancella = make<QPushButton>(this, "Cancella", QStringLiteral("Elimina"), 1500, 9600, 1300, 435);
    CalcolaTotale = make<QPushButton>(this, "CalcolaTotale", QStringLiteral("Calcola Totale"), 2880, 9600, 1500, 435);
    Command11 = make<QPushButton>(this, "Command11", QStringLiteral("Planning"), 4460, 9600, 1215, 435);
    Command17 = make<QPushButton>(this, "Command17", QStringLiteral("S"), 5755, 9600, 435, 435);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 13920, 9600, 1300, 435);
    buildStampa();

    // Lies over the tabs, covering 6540 to 9240 where they run from 1620 to 9480. Qt stacks a
    // later sibling above an earlier one, so it is created after SSTab2.
    FrameNote = make<QFrame>(this, "FrameNote", 60, 6540, 7800, 2700);
    FrameNote->setFrameShape(QFrame::Box);
    // Without a filled background the tab page beneath would show through the frame.
    FrameNote->setAutoFillBackground(true);
    label(FrameNote, "LabelNote", QStringLiteral("NOTE PRENOTAZIONE"), 120, 60, 4000);
    NotePrenotazione = make<QPlainTextEdit>(FrameNote, "NotePrenotazione", 120, 360, 7560, 1860);
    StampaNote = make<QCheckBox>(FrameNote, "StampaNote", QStringLiteral("Stampa note insieme alla scheda di prenotazione"), 120,
                                 2280, 6000, 300);
    FrameNote->hide();

    m_tasti = new rooms::TastiCampi(this);
}

// Lays out the header in three rows, at about 120, 600 and 1080 twips from the top. The controls
// placed at 0, 0 are hidden and take no room in it.
void F_Prenotazione::buildTestata()
{
    Indice = make<QComboBox>(this, "Indice", 0, 0, 600, 315);
    Indice->setEditable(true);
    Indice->hide();
    LabelNumero = label(this, "LabelNumero", QStringLiteral("N.ro"), 120, 180, 450);
    NumeroPrenotazione = casella(this, "NumeroPrenotazione", 600, 120, 900, 12);
    NumeroPrenotazione->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UpDown1 = make<vm::ui::UpDown>(this, "UpDown1", 1520, 120, 300, 315);
    // The range runs as far below zero as above it, so the arrows can step in both directions.
    UpDown1->setRange(-1000000, 1000000);
    LabelData = label(this, "LabelData", QStringLiteral("Del"), 1920, 180, 360);
    DataPrenotazione = casella(this, "DataPrenotazione", 2300, 120, 1300, 10);
    LabelStato = label(this, "LabelStato", QStringLiteral("Stato"), 3760, 180, 500);
    Stato = make<QComboBox>(this, "Stato", 4300, 120, 2400, 315);
    // Comes before the line edit is used: a combo box that is not editable has none, and
    // lineEdit() would return null.
    Stato->setEditable(true);
    // Free text is accepted, but Enter does not add it to the list; with the completer removed as
    // well, Qt does not finish the typed text with an item.
    Stato->setInsertPolicy(QComboBox::NoInsert);
    Stato->lineEdit()->setMaxLength(50);
    Stato->setCompleter(nullptr);
    LCodiceAzienda = label(this, "LCodiceAzienda", QStringLiteral("Azienda"), 6820, 180, 700);
    CodiceAzienda = casella(this, "CodiceAzienda", 7560, 120, 1200, 50);
    // Hidden, the box still gives its text: Command7_Click and AggiungiCamera_Click read the
    // company from it when MultiAzienda() is true.
    LCodiceAzienda->hide();
    CodiceAzienda->hide();
    Label38 = label(this, "Label38", QStringLiteral("Tour Operator"), 8940, 180, 1300);
    Label38->setCursor(Qt::PointingHandCursor);
    TourOperator = make<QComboBox>(this, "TourOperator", 10260, 120, 2600, 315);
    TourOperator->setEditable(true); // chosen from the list, never typed
    // Read-only stops typing, while an editable combo can still be given a text by code that is
    // not among its items, which a plain one could not show.
    TourOperator->lineEdit()->setReadOnly(true);
    TourOperator->setInsertPolicy(QComboBox::NoInsert);
    TourOperator->setCompleter(nullptr);
    CodiceTourOperator = make<QComboBox>(this, "CodiceTourOperator", 0, 0, 600, 315);
    CodiceTourOperator->setEditable(true);
    CodiceTourOperator->hide();
    PrenotazioneChiusa = make<QCheckBox>(this, "PrenotazioneChiusa", QStringLiteral("Prenotazione Chiusa"), 12980, 150, 2320, 300);

    // Qt keeps radio buttons with the same parent exclusive, so these two need no group. Neither
    // is checked here; the room grid's price column and the pricing of rooms from the board depend
    // on PrezziACamera.
    PrezziACamera = make<QRadioButton>(this, "PrezziACamera", QStringLiteral("PREZZI A CAMERA"), 120, 600, 2000, 315);
    PrezziAPersona = make<QRadioButton>(this, "PrezziAPersona", QStringLiteral("PREZZI A PERSONA"), 2200, 600, 2100, 315);
    LabelListinoCamere = label(this, "LabelListinoCamere", QStringLiteral("Listino Utilizzato:"), 4400, 640, 1600);
    ListinoCamere = make<QComboBox>(this, "ListinoCamere", 6020, 600, 2200, 315);
    ListinoCamere->setEditable(true); // its text is chosen from the list or cleared, never typed
    ListinoCamere->lineEdit()->setReadOnly(true);
    ListinoCamere->setInsertPolicy(QComboBox::NoInsert);
    ListinoCamere->setCompleter(nullptr);
    AggiornaPrezzi = make<QPushButton>(this, "AggiornaPrezzi", QStringLiteral("Aggiorna Prezzi  >>"), 8300, 580, 2000, 360);
    // The warning, whole on two lines in the room beside "Aggiorna Prezzi".
    Label10 = make<QLabel>(this, "Label10", QStringLiteral("ATTENZIONE! - IL LISTINO PREZZI NON E' COMPLETO PER IL PERIODO SELEZIONATO"),
                           10400, 580, 4900, 430);
    Label10->setWordWrap(true);
    // Changed on a copy and set back, since font() gives read-only access to the label's own.
    QFont avviso = Label10->font();
    avviso.setBold(true);
    avviso.setPointSizeF(7);
    Label10->setFont(avviso);
    Label10->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    // Starts hidden, as the warning holds only for a price list with gaps in the chosen period.
    Label10->hide();

    Command5 = make<QPushButton>(this, "Command5", QStringLiteral("Note Prenotazione"), 120, 1080, 2000, 400);
    label(this, "LabelRiferimento", QStringLiteral("Rif. Doc."), 2220, 1140, 800);
    RiferimentoDoc = casella(this, "RiferimentoDoc", 3020, 1080, 1500);
    RiferimentoNumero = casella(this, "RiferimentoNumero", 4540, 1080, 900);
    RiferimentoData = casella(this, "RiferimentoData", 5460, 1080, 1100, 10);
    // The reference's headings, small, just above its boxes.
    for (const auto &[nome, testo, sinistra] : {std::tuple{"LabelRiferimentoDoc", "Documento", 3020},
                                                std::tuple{"LabelRiferimentoNumero", "N.ro", 4540},
                                                std::tuple{"LabelRiferimentoData", "Data", 5460}}) {
        // Each heading starts at the left edge of its box and ends where the box begins, 915 + 165
        // = 1080. A box that is moved needs its number in the list above changed too.
        QLabel *titolo = label(this, nome, QString::fromLatin1(testo), sinistra, 915, 900, 165);
        QFont piccolo = titolo->font();
        // The heading is 165 twips high, which is 8.25 points at 20 twips to the point: 6.5 points
        // fit, a usual font size would be cut.
        piccolo.setPointSizeF(6.5);
        titolo->setFont(piccolo);
    }
    Saldato = make<QCheckBox>(this, "Saldato", QStringLiteral("    Saldato"), 6640, 1080, 1200, 360);
    Saldato->setAutoFillBackground(true);
    label(this, "LabelAbbuono", QStringLiteral("Abbuono: €"), 7900, 1140, 1160);
    Abbuono = importo(this, "Abbuono", 9080, 1080, 980);
    label(this, "LabelTotaleAcconto", QStringLiteral("Tot. Acconti: €"), 10120, 1140, 1320);
    TotaleAcconto = importo(this, "TotaleAcconto", 11460, 1080, 1100);
    Shape15 = make<QFrame>(this, "Shape15", 12620, 1020, 2680, 440);
    Shape15->setAutoFillBackground(true);
    label(Shape15, "LabelTotale", QStringLiteral("Totale: €"), 60, 120, 900);
    // Its parent is Shape15, so the position counts from the frame: 1020 + 60 puts it at 1080 on
    // the form, level with Abbuono and TotaleAcconto.
    Totale = importo(Shape15, "Totale", 980, 60, 1620);
}

} // namespace vm::bookings
