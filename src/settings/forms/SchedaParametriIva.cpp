// The tab "Parametri - IVA": its frames and controls.
#include "settings/forms/SchedaParametriIva.h"

#include "settings/forms/ControlliScheda.h"
#include "settings/forms/EventiControlli.h"
#include "settings/forms/FirmeSchedaDiNotifica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace vm::settings {

namespace {

using controlli::titolo;
using controlli::nominato;

// Makes a named line edit no wider than the given number of pixels. The default of 70 suits the
// short rates and times; the callers with tighter or longer values pass 55 or 100.
QLineEdit *campo(const char *nome, QWidget *parent, int larghezza = 70)
{
    auto *box = nominato(new QLineEdit(parent), nome);
    box->setMaximumWidth(larghezza);
    return box;
}

// The object name and the visible caption are separate arguments, so a caption can be reworded
// without touching the name.
QCheckBox *casella(const char *nome, const QString &didascalia, QWidget *parent)
{
    return nominato(new QCheckBox(didascalia, parent), nome);
}

// Makes an empty combo that also takes free text of up to 250 characters. NoInsert keeps typed
// text from being added to the list.
QComboBox *combo(const char *nome, QWidget *parent)
{
    auto *c = nominato(new QComboBox(parent), nome);
    // Must come first, because lineEdit() is null until the combo is editable.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(250);
    return c;
}

} // namespace

// Lays the groups out in three columns over rows 0 to 3. Groups with a row span of 2 stand beside
// two shorter ones: the VAT rates in column 1 cover the height of the messages and the printers in
// column 0. The group methods create the fields as they are called, so none may be used before its
// group is built.
SchedaParametriIva::SchedaParametriIva(SettingsContext &ctx, EventiControlli &eventi, QWidget *parent)
    : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("SchedaParametriIva"));
    auto *griglia = new QGridLayout(this);
    griglia->addWidget(gruppoMessaggi(), 0, 0);
    griglia->addWidget(gruppoStampanti(), 1, 0);
    griglia->addWidget(gruppoSchedaNotifica(), 2, 0, 2, 1);
    griglia->addWidget(gruppoAliquote(), 0, 1, 2, 1);
    NascondiDataEdOraDiStampa = casella("NascondiDataEdOraDiStampa", QStringLiteral("Nascondi data ed ora di stampa"), this);
    griglia->addWidget(NascondiDataEdOraDiStampa, 2, 1);
    griglia->addWidget(gruppoSaleRistorante(), 3, 1);
    griglia->addWidget(gruppoTrattamenti(), 0, 2);
    griglia->addWidget(gruppoSpiaggia(), 1, 2);
    griglia->addWidget(gruppoArriviPartenze(), 2, 2, 2, 1);
    // Row 4 is empty and takes the spare height, so the groups stay at the top.
    griglia->setRowStretch(4, 1);
    // Called last because by then the controls of the groups exist.
    collegaEventi(eventi);
}

// The text and the check box are independent here: clearing the box does not empty or disable the
// message.
QGroupBox *SchedaParametriIva::gruppoMessaggi()
{
    Frame3 = nominato(new QGroupBox(this), "Frame3");
    auto *l = new QVBoxLayout(Frame3);
    l->addWidget(titolo(QStringLiteral("MESSAGGIO FINE DOCUMENTI"), Frame3));
    MessaggioFineDoc = nominato(new QPlainTextEdit(Frame3), "MessaggioFineDoc");
    MessaggioFineDoc->setMaximumHeight(70);
    l->addWidget(MessaggioFineDoc);
    MostraMessaggioFineDoc =
        casella("MostraMessaggioFineDoc", QStringLiteral("Mostra in stampa messaggio fine documenti"), Frame3);
    l->addWidget(MostraMessaggioFineDoc);
    return Frame3;
}

// One frame holds three printer choices, each on its own tab page so that they take the space of
// one.
QGroupBox *SchedaParametriIva::gruppoStampanti()
{
    Frame6 = nominato(new QGroupBox(this), "Frame6");
    auto *l = new QVBoxLayout(Frame6);
    l->addWidget(titolo(QStringLiteral("STAMPANTI"), Frame6));
    SSTab2 = nominato(new QTabWidget(Frame6), "SSTab2");
    // Builds one tab page with a combo at its top. The combo pointer is taken by reference because
    // the lambda fills in the member itself; passed by value, prnDocs and the other two would stay
    // unset. SSTab2 must exist already, since it is the parent of the page.
    const auto pagina = [this](const QString &didascalia, QComboBox *&c, const char *nome) {
        auto *p = new QWidget(SSTab2);
        auto *pl = new QVBoxLayout(p);
        c = combo(nome, p);
        pl->addWidget(c);
        pl->addStretch();
        SSTab2->addTab(p, didascalia);
    };
    pagina(QStringLiteral("Predefinita"), prnDocs, "prnDocs");
    pagina(QStringLiteral("Predefinita PDF"), prnPdf, "prnPdf");
    pagina(QStringLiteral("Predefinita Documenti"), prnDocumenti, "prnDocumenti");
    l->addWidget(SSTab2);
    return Frame6;
}

// Uses a grid of six columns for two purposes: three pairs of label and box for the rate slots in
// rows 1 to 3, then two halves of three columns for the wording buttons and the hotel rates.
QGroupBox *SchedaParametriIva::gruppoAliquote()
{
    Frame12 = nominato(new QGroupBox(this), "Frame12");
    auto *l = new QGridLayout(Frame12);
    l->addWidget(titolo(QStringLiteral("ALIQUOTE  IVA  UTILIZZATE"), Frame12), 0, 0, 1, 6);
    for (int slot = 0; slot < 9; ++slot) {
        auto *box = new QLineEdit(Frame12);
        // The names run from Iva0 to Iva8 and match the index in the Iva array.
        box->setObjectName(QStringLiteral("Iva%1").arg(slot));
        box->setMaximumWidth(55);
        Iva[size_t(slot)] = box;
        // Fills the grid row by row, three slots to a row, with two columns per slot for the label
        // and the box. Slot 5 gives row 1 + 5 / 3 = 2 and column (5 % 3) * 2 = 4, so its label is
        // in column 4 and its box in column 5.
        const int riga = 1 + slot / 3;
        const int colonna = (slot % 3) * 2;
        l->addWidget(new QLabel(QStringLiteral("%1:").arg(slot), Frame12), riga, colonna, Qt::AlignRight);
        l->addWidget(box, riga, colonna + 1);
    }
    // The first state, before the load empties and fills them.
    const char *iniziali[] = {"0", "20", "10", "4", "21"};
    // Only slots 0 to 4 get a starting rate; 5 to 8 stay blank. The bound has to match the number
    // of entries in the array above.
    for (int slot = 0; slot < 5; ++slot)
        Iva[size_t(slot)]->setText(QString::fromLatin1(iniziali[slot]));
    // Disabling stops the user from editing the box, but code can still set its text.
    Iva[0]->setEnabled(false); // slot 0 is the rate 0
    UsaIva = nominato(new QRadioButton(QStringLiteral("Utilizza dicitura IVA"), Frame12), "UsaIva");
    UsaImposta = nominato(new QRadioButton(QStringLiteral("Utilizza dicitura IMPOSTA"), Frame12), "UsaImposta");
    // The two buttons share the parent Frame12, so Qt makes them exclusive: checking one clears
    // the other. Checking one here means the pair never starts with no choice.
    UsaIva->setChecked(true);
    l->addWidget(UsaIva, 4, 0, 1, 3);
    l->addWidget(UsaImposta, 4, 3, 1, 3);
    l->addWidget(titolo(QStringLiteral("PARAMETRI HOTEL"), Frame12), 5, 0, 1, 6);
    // Places a label over two columns and its box in the third. Column 0 puts the box in column 2
    // and column 3 puts it in column 5, so two rates fit in one row of the six columns. The box is
    // returned for the caller to store in its member.
    const auto aliquota = [this, l](const char *nome, const QString &etichetta, int riga, int colonna) {
        l->addWidget(new QLabel(etichetta, Frame12), riga, colonna, 1, 2);
        QLineEdit *box = campo(nome, Frame12, 55);
        l->addWidget(box, riga, colonna + 2);
        return box;
    };
    IvaPrenotazioni = aliquota("IvaPrenotazioni", QStringLiteral("Iva  Affitto camere"), 6, 0);
    IvaAbbuono = aliquota("IvaAbbuono", QStringLiteral("Iva Abbuono"), 6, 3);
    IvaCentralino = aliquota("IvaCentralino", QStringLiteral("Iva Centralino"), 7, 0);
    IvaSky = aliquota("IvaSky", QStringLiteral("Iva Sky"), 7, 3);
    AbilitaDiagnosticaErrori = casella("AbilitaDiagnosticaErrori", QStringLiteral("Abilita Diagnostica Errori"), Frame12);
    // This box and the next are in no layout. Without hide() they would appear with the frame, on
    // top of its other controls; as children of Frame12 they still exist for code that uses them
    // and are deleted with it.
    AbilitaDiagnosticaErrori->hide();
    NascondiSitoFornitore = casella("NascondiSitoFornitore", QStringLiteral("Nascondi sito web del fornitore"), Frame12);
    NascondiSitoFornitore->hide();
    return Frame12;
}

// Stacks the message, its print option and the signatures widget, which is a class of its own and
// is reached through Firme.
QGroupBox *SchedaParametriIva::gruppoSchedaNotifica()
{
    Frame13 = nominato(new QGroupBox(this), "Frame13");
    auto *l = new QVBoxLayout(Frame13);
    l->addWidget(titolo(QStringLiteral("MESSAGGIO SCHEDA DI NOTIFICA"), Frame13));
    MessaggioModuloArrivo = nominato(new QPlainTextEdit(Frame13), "MessaggioModuloArrivo");
    MessaggioModuloArrivo->setMaximumHeight(70);
    l->addWidget(MessaggioModuloArrivo);
    MostraMessaggioModuloArrivo = casella("MostraMessaggioModuloArrivo", QStringLiteral("Mostra in stampa"), Frame13);
    l->addWidget(MostraMessaggioModuloArrivo);
    Firme = new FirmeSchedaDiNotifica(Frame13);
    l->addWidget(Firme);
    StampaModuloArrivoInDupliceCopia = casella("StampaModuloArrivoInDupliceCopia",
                                               QStringLiteral("Stampa modulo Arrivo in duplice copia"), Frame13);
    // Left out of the layout and hidden, so the option exists as a control but takes no room on
    // the page.
    StampaModuloArrivoInDupliceCopia->hide();
    return Frame13;
}

// The fields are assigned within the calls to riga, so each member is set at the moment its row is
// placed.
QGroupBox *SchedaParametriIva::gruppoSaleRistorante()
{
    Frame10 = nominato(new QGroupBox(this), "Frame10");
    auto *l = new QGridLayout(Frame10);
    l->addWidget(titolo(QStringLiteral("PARAMETRI SALE / RISTORANTE"), Frame10), 0, 0, 1, 2);
    // Takes any widget, not just a line edit, because the last row holds a combo. The row number
    // is given by the caller and starts at 1, below the title.
    const auto riga = [this, l](QWidget *w, const QString &etichetta, int r) {
        l->addWidget(new QLabel(etichetta, Frame10), r, 0);
        l->addWidget(w, r, 1);
    };
    riga(OraPropostaColazione = campo("OraPropostaColazione", Frame10), QStringLiteral("Ora Proposta Colazione"), 1);
    riga(OraPropostaPranzo = campo("OraPropostaPranzo", Frame10), QStringLiteral("Ora Proposta Pranzo"), 2);
    riga(OraPropostaCena = campo("OraPropostaCena", Frame10), QStringLiteral("Ora Proposta Cena"), 3);
    riga(IvaRistorante = campo("IvaRistorante", Frame10), QStringLiteral("Iva Ristorante"), 4);
    riga(IvaPrenotazioniSale = campo("IvaPrenotazioniSale", Frame10), QStringLiteral("Iva Affitto Sale"), 5);
    IntervalloSale = combo("IntervalloSale", Frame10);
    IntervalloSale->addItems({QStringLiteral("15 Min."), QStringLiteral("30 Min."), QStringLiteral("1 Ora"),
                              QStringLiteral("3 Ore"), QStringLiteral("6 Ore"), QStringLiteral("12 Ore"),
                              QStringLiteral("24 Ore")});
    // Clears the selection of the first item that addItems makes, so no interval is shown until
    // one is loaded or picked.
    IntervalloSale->setCurrentIndex(-1);
    riga(IntervalloSale, QStringLiteral("  Intervallo Affitto Sale"), 6);
    return Frame10;
}

// The beach has its own rate and its own rebate rate, kept apart from the hotel fields
// IvaPrenotazioni and IvaAbbuono in gruppoAliquote.
QGroupBox *SchedaParametriIva::gruppoSpiaggia()
{
    Frame23 = nominato(new QGroupBox(this), "Frame23");
    auto *l = new QGridLayout(Frame23);
    l->addWidget(titolo(QStringLiteral("PARAMETRI SPIAGGIA"), Frame23), 0, 0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Iva Spiaggia"), Frame23), 1, 0);
    l->addWidget(IvaSpiaggia = campo("IvaSpiaggia", Frame23), 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Iva Abbuono Spiaggia"), Frame23), 2, 0);
    l->addWidget(IvaAbbuonoSpiaggia = campo("IvaAbbuonoSpiaggia", Frame23), 2, 1);
    return Frame23;
}

// One surcharge box for each of the four board types, from the overnight stay alone to full board.
QGroupBox *SchedaParametriIva::gruppoTrattamenti()
{
    Frame7 = nominato(new QGroupBox(this), "Frame7");
    auto *l = new QGridLayout(Frame7);
    l->addWidget(titolo(QStringLiteral("PREZZI AGGIUNTIVI TRATTAMENTI"), Frame7), 0, 0, 1, 3);
    // Builds a row of label, amount and euro sign. The amount is aligned right so that the figures
    // line up next to the sign, which is a separate label and not part of the text of the box.
    const auto riga = [this, l](const char *nome, const QString &etichetta, int r) {
        l->addWidget(new QLabel(etichetta, Frame7), r, 0);
        QLineEdit *box = campo(nome, Frame7, 100);
        box->setAlignment(Qt::AlignRight);
        l->addWidget(box, r, 1);
        l->addWidget(new QLabel(QStringLiteral("€"), Frame7), r, 2);
        return box;
    };
    PrezzoAggiuntivoPernottamento = riga("PrezzoAggiuntivoPernottamento", QStringLiteral("Pernottamento"), 1);
    PrezzoAggiuntivoPernottamentoeColazione =
        riga("PrezzoAggiuntivoPernottamentoeColazione", QStringLiteral("Pernottamento e Colazione"), 2);
    PrezzoAggiuntivoMezzaPensione = riga("PrezzoAggiuntivoMezzaPensione", QStringLiteral("Mezza Pensione"), 3);
    PrezzoAggiuntivoPensioneCompleta = riga("PrezzoAggiuntivoPensioneCompleta", QStringLiteral("Pensione Completa"), 4);
    return Frame7;
}

// Both times are plain text boxes, so whoever reads them gets the text as typed.
QGroupBox *SchedaParametriIva::gruppoArriviPartenze()
{
    Frame28 = nominato(new QGroupBox(this), "Frame28");
    auto *l = new QGridLayout(Frame28);
    l->addWidget(titolo(QStringLiteral("ARRIVI  E  PARTENZE"), Frame28), 0, 0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Check-In dalle ore:"), Frame28), 1, 0);
    l->addWidget(CheckInDalleOre = campo("CheckInDalleOre", Frame28), 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Check-Out entro le ore:"), Frame28), 2, 0);
    l->addWidget(CheckOutEntroLeOre = campo("CheckOutEntroLeOre", Frame28), 2, 1);
    // The frame spans two rows of the page and can be taller than its two fields; the empty row 3
    // takes the extra height and keeps them under the title.
    l->setRowStretch(3, 1);
    return Frame28;
}

} // namespace vm::settings
