/*
 * Shows the beach bookings of one guest with their totals, and the details of the booking chosen.
 * The hidden box IndicePrenotazioneSpiaggia holds the choice: a click on the upper grid writes the
 * booking key there, and its textChanged signal sets the button and refreshes the customer list
 * and the general data. The totals depend on the guest, not on the choice, so they are recomputed
 * only on a reload. AggiornaGrigliaSpiaggia_Click loads the rows; the constructor only lays out
 * empty grids.
 */
#include "guests/forms/StoricoSpiaggia.h"

#include "guests/RegistroAnagrafiche.h"
#include "guests/StoricoPrenotazioni.h"
#include "guests/forms/GrigliaElenco.h"

#include "shared/StatoGlobale.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::guests {

using ui::Twips;

namespace {

// Makes a read-only box with its label to the left, both owned by `parent`, whose coordinates they
// use. The box starts `spazioEtichetta` twips after `x` and the label stops 50 short of it: with x
// = 60 and the default 1700, the label spans 60 to 1710 and the box begins at 1760.
QLineEdit *casella(QWidget *parent, const char *nome, const QString &etichetta, int x, int y, int larghezza,
                   int spazioEtichetta = 1700)
{
    auto *label = new QLabel(etichetta, parent);
    label->setGeometry(Twips::rect(x, y + 40, spazioEtichetta - 50, 285));
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(nome));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setGeometry(Twips::rect(x + spazioEtichetta, y, larghezza, 315));
    return box;
}

} // namespace

// `ctx` and `ricordato` are held by reference and must outlive the widget. `cliente` is called
// again at each load, so the tab follows the guest shown in the form.
StoricoSpiaggia::StoricoSpiaggia(GuestsContext &ctx, std::function<std::int32_t()> cliente, int &ricordato, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_cliente(std::move(cliente)), m_ricordato(ricordato)
{
    setObjectName(QStringLiteral("Frame5"));
    GrigliaSpiaggia = new ui::FlexGrid(this);
    GrigliaSpiaggia->setObjectName(QStringLiteral("GrigliaSpiaggia"));
    GrigliaSpiaggia->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    GrigliaSpiaggia->setGeometry(Twips::rect(60, 60, 7400, 3600));

    // The three boxes are 360 twips apart and 315 high, which leaves a gap of 45 between them.
    Totale = casella(this, "Totale", QStringLiteral("TOTALE:"), 60, 3720, 1500);
    Incassato = casella(this, "Incassato", QStringLiteral("INCASSATO:"), 60, 4080, 1500);
    DaIncassare = casella(this, "DaIncassare", QStringLiteral("DA INCASSARE:"), 60, 4440, 1500);
    CaricaPrenotazioneSpiaggia = new QPushButton(QStringLiteral("Carica Prenotazione Associata"), this);
    CaricaPrenotazioneSpiaggia->setObjectName(QStringLiteral("CaricaPrenotazioneSpiaggia"));
    CaricaPrenotazioneSpiaggia->setGeometry(Twips::rect(3700, 3720, 3760, 420));
    // The button stays visible here and is only enabled or disabled, so the grid above keeps its
    // height.
    CaricaPrenotazioneSpiaggia->setEnabled(false);

    auto *frame7 = new QGroupBox(QStringLiteral("DATI GENERICI"), this);
    frame7->setObjectName(QStringLiteral("Frame7"));
    frame7->setGeometry(Twips::rect(60, 4860, 7400, 1150));
    // These two boxes are children of the group box, so their positions count from its corner. The
    // wider label space of 2350 puts both boxes at 120 + 2350 = 2470.
    Abbuono = casella(frame7, "Abbuono", QStringLiteral("Abbuono:"), 120, 300, 1500, 2350);
    FatturatoAddebitato = casella(frame7, "FatturatoAddebitato", QStringLiteral("Fatturato / Addebitato:"), 120, 680, 4800,
                                   2350);
    // This box shows a reference text rather than an amount, so the right alignment set by casella
    // is replaced.
    FatturatoAddebitato->setAlignment(Qt::AlignLeft);

    auto *clienti = new QLabel(QStringLiteral("ELENCO CLIENTI ASSOCIATI PRENOTAZIONE"), this);
    clienti->setGeometry(Twips::rect(60, 6060, 7400, 285));
    GrigliaAssociataPrenotazioneSpiaggia = new ui::FlexGrid(this);
    GrigliaAssociataPrenotazioneSpiaggia->setObjectName(QStringLiteral("GrigliaAssociataPrenotazioneSpiaggia"));
    GrigliaAssociataPrenotazioneSpiaggia->setGeometry(Twips::rect(60, 6360, 7400, 2535));
    IndicePrenotazioneSpiaggia = new QLineEdit(this);
    IndicePrenotazioneSpiaggia->setObjectName(QStringLiteral("IndicePrenotazioneSpiaggia"));
    IndicePrenotazioneSpiaggia->hide();

    connect(GrigliaSpiaggia, &ui::FlexGrid::click, this, &StoricoSpiaggia::GrigliaSpiaggia_Click);
    connect(GrigliaSpiaggia, &ui::FlexGrid::keyPress, this, &StoricoSpiaggia::GrigliaSpiaggia_KeyPress);
    connect(IndicePrenotazioneSpiaggia, &QLineEdit::textChanged, this, &StoricoSpiaggia::IndicePrenotazioneSpiaggia_Change);
    connect(CaricaPrenotazioneSpiaggia, &QPushButton::clicked, this, &StoricoSpiaggia::CaricaPrenotazioneSpiaggia_Click);
    // Both grids get their columns and headings now, before any guest is loaded.
    DimensionaGrigliaSpiaggia_Click();
    DimensionaGrigliaAssociataPrenotazioneSpiaggia_Click();
}

// Key of the booking chosen, parsed from the hidden box; 0 stands for no choice, and the callers
// test for it.
std::int32_t StoricoSpiaggia::prenotazioneScelta() const
{
    return RegistroAnagrafiche::indiceDaTesto(IndicePrenotazioneSpiaggia->text());
}

// Reloads the tab for the current guest. The old choice is dropped first, then come the rows, the
// band colours, the totals and the headings, and last the details, which are empty because nothing
// is chosen any more.
void StoricoSpiaggia::AggiornaGrigliaSpiaggia_Click()
{
    // QLineEdit emits textChanged only when the text really changes, so clear() on an empty box
    // would not run the handler.
    if (IndicePrenotazioneSpiaggia->text().isEmpty())
        IndicePrenotazioneSpiaggia_Change(); // an empty box still empties the detail
    IndicePrenotazioneSpiaggia->clear();
    const auto righe = StoricoPrenotazioni(m_ctx.stato, m_ctx.errori).PrenotazioniSpiaggia(m_cliente());
    GrigliaElenco::riempi(GrigliaSpiaggia, {QStringLiteral("IndiceCliente"), QStringLiteral("Indice"), QStringLiteral("NumeroPrenotazione"),
                                            QStringLiteral("DataPrenotazione"), QStringLiteral("Stato"), QStringLiteral("TotaleAcconto"),
                                            QStringLiteral("Totale"), QStringLiteral("Saldato")},
                          righe);
    // Bands every second data row, starting from row 2, since row 0 is the heading.
    for (int r = 2; r < GrigliaSpiaggia->rows(); r += 2)
        ColoraRigaSpiaggia(r);
    CalcolaTotaliSpiaggia();
    DimensionaGrigliaSpiaggia_Click();
    AggiornaGrigliaAssociataPrenotazioneSpiaggia_Click();
}

// Writes the headings over the field names left by a load and sets the widths. It can be repeated
// safely on a filled grid, because the refill that drops the rows runs only when the column count
// is not eight.
void StoricoSpiaggia::DimensionaGrigliaSpiaggia_Click()
{
    static const QStringList titoli{QStringLiteral("Indice Cliente"), QStringLiteral("Indice prenotazione"), QStringLiteral("Numero"),
                                    QStringLiteral("Data"),           QStringLiteral("Stato"),               QStringLiteral("Acconto"),
                                    QStringLiteral("Totale"),         QStringLiteral("Saldato")};
    if (GrigliaSpiaggia->cols() != titoli.size())
        GrigliaElenco::riempi(GrigliaSpiaggia, titoli, {});
    for (int c = 0; c < titoli.size(); ++c)
        GrigliaSpiaggia->setTextMatrix(0, c, titoli[c]);
    // The customer key and the booking key are hidden by width 0; the visible columns take 7100 of
    // the 7400 twips.
    GrigliaElenco::larghezze(GrigliaSpiaggia, {0, 0, 800, 1200, 1800, 1200, 1200, 900});
    GrigliaSpiaggia->setColAlignment(7, Qt::AlignLeft | Qt::AlignVCenter);
}

void StoricoSpiaggia::ColoraRigaSpiaggia(int riga)
{
    GrigliaElenco::coloraRiga(GrigliaSpiaggia, riga, GrigliaElenco::ColoreBanda);
}

void StoricoSpiaggia::GrigliaSpiaggia_Click()
{
    // Without a row to highlight the current choice stays as it is.
    if (!GrigliaElenco::evidenzia(GrigliaSpiaggia, m_ctx.stato.griglia, m_ricordato, GrigliaElenco::ColoreEvidenza))
        return;
    // Column 1 is the booking key; column 0 holds the customer key and must not be used here.
    const std::int32_t indice = RegistroAnagrafiche::indiceDaTesto(GrigliaSpiaggia->textMatrix(GrigliaSpiaggia->row(), 1));
    IndicePrenotazioneSpiaggia->setText(QString::number(indice));
}

void StoricoSpiaggia::GrigliaSpiaggia_KeyPress(int tasto)
{
    // Only Escape (27) is handled: it removes the highlight and the choice, and emptying the box
    // also clears the details.
    if (tasto != 27)
        return;
    PulisciGrigliaSpiaggia();
    IndicePrenotazioneSpiaggia->clear();
}

void StoricoSpiaggia::PulisciGrigliaSpiaggia()
{
    // The check keeps the heading row, or a grid without data, from being repainted.
    if (GrigliaElenco::rigaDati(GrigliaSpiaggia))
        GrigliaElenco::coloraRiga(GrigliaSpiaggia, GrigliaSpiaggia->row(), ui::Colours::WindowBackground);
}

void StoricoSpiaggia::IndicePrenotazioneSpiaggia_Change()
{
    // Without the beach booking form in the program there is nothing to open.
    CaricaPrenotazioneSpiaggia->setEnabled(prenotazioneScelta() != 0 && m_ctx.apriPrenotazioneSpiaggia);
    // This runs for key 0 too, so that dropping the choice empties the details as well.
    AggiornaGrigliaAssociataPrenotazioneSpiaggia_Click();
}

void StoricoSpiaggia::CaricaPrenotazioneSpiaggia_Click()
{
    // The key is tested again because this public method can be called without the button, whose
    // enabled state would otherwise guard it.
    const std::int32_t indice = prenotazioneScelta();
    if (indice == 0 || !m_ctx.apriPrenotazioneSpiaggia)
        return;
    // The key is handed over through the shared state, so it must be stored before the form is
    // opened.
    m_ctx.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
    m_ctx.apriPrenotazioneSpiaggia();
}

void StoricoSpiaggia::CalcolaTotaliSpiaggia()
{
    // Asks for the totals by guest key; the three results arrive as text and are shown unchanged.
    const auto totali = StoricoPrenotazioni(m_ctx.stato, m_ctx.errori).TotaliSpiaggia(m_cliente());
    Totale->setText(totali.totale);
    DaIncassare->setText(totali.daIncassare);
    Incassato->setText(totali.incassato);
}

void StoricoSpiaggia::AggiornaGrigliaAssociataPrenotazioneSpiaggia_Click()
{
    const std::int32_t prenotazione = prenotazioneScelta();
    // With no booking chosen the query is skipped and the grid is refilled with no rows, which
    // removes the previous customers.
    const auto righe = prenotazione == 0 ? QList<QStringList>()
                                         : StoricoPrenotazioni(m_ctx.stato, m_ctx.errori).ClientiPrenotazioneSpiaggia(prenotazione);
    GrigliaElenco::riempi(GrigliaAssociataPrenotazioneSpiaggia,
                          {QStringLiteral("Indice"), QStringLiteral("IndiceRiga"), QStringLiteral("IndicePrenotazioneAssociata"),
                           QStringLiteral("CodiceAnagrafica"), QStringLiteral("RagSociale"), QStringLiteral("Cellulare"),
                           QStringLiteral("Telefono")},
                          righe);
    DimensionaGrigliaAssociataPrenotazioneSpiaggia_Click();
    // The general data are refreshed from here, so the list and the boxes always refer to the same
    // booking.
    CaricaDatiGenericiPrenotazione();
}

void StoricoSpiaggia::DimensionaGrigliaAssociataPrenotazioneSpiaggia_Click()
{
    auto *g = GrigliaAssociataPrenotazioneSpiaggia;
    // A new grid gets seven columns with blank headings; one already filled has seven and keeps
    // its rows.
    if (g->cols() < 7)
        GrigliaElenco::riempi(g, QStringList(7, QString()), {});
    const char *titoli[] = {"Codice", "Rag.Sociale", "Cellulare", "Telefono"};
    // The titles start at column 3: c = 3 takes titoli[0], "Codice", and c = 6 takes titoli[3],
    // "Telefono". The three columns before them are hidden keys and need no title.
    for (int c = 3; c < 7; ++c)
        g->setTextMatrix(0, c, QString::fromLatin1(titoli[c - 3]));
    GrigliaElenco::larghezze(g, {0, 0, 0, 950, 2500, 1800, 1800});
}

void StoricoSpiaggia::CaricaDatiGenericiPrenotazione()
{
    const std::int32_t prenotazione = prenotazioneScelta();
    // An empty result, whether from key 0 or from the lookup, blanks both boxes, so no values of
    // an earlier booking remain.
    const auto dati = prenotazione == 0 ? std::nullopt
                                        : StoricoPrenotazioni(m_ctx.stato, m_ctx.errori).DatiPrenotazioneSpiaggia(prenotazione);
    Abbuono->setText(dati ? dati->abbuono : QString());
    FatturatoAddebitato->setText(dati ? dati->riferimento : QString());
}

} // namespace vm::guests
