/*
 * Lists the stays of one guest in a grid and offers a button for the booking behind the row
 * clicked. The hidden box IndicePrenotazione holds the choice: a click writes the booking key into
 * it, a reload or Escape empties it, and its textChanged signal shows or hides the button and
 * resizes the grid. The constructor only lays out an empty grid; AggiornaGriglia_Click loads the
 * rows for whichever guest `cliente` returns at that moment.
 */
#include "guests/forms/StoricoArrivi.h"

#include "guests/RegistroAnagrafiche.h"
#include "guests/StoricoPrenotazioni.h"
#include "guests/forms/GrigliaElenco.h"

#include "shared/StatoGlobale.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace vm::guests {

using ui::Twips;

// `ctx` and `ricordato` are kept as references, so both must outlive this widget.
StoricoArrivi::StoricoArrivi(GuestsContext &ctx, std::function<std::int32_t()> cliente, int &ricordato, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_cliente(std::move(cliente)), m_ricordato(ricordato)
{
    setObjectName(QStringLiteral("Frame1"));
    GrigliaAnagrafiche = new ui::FlexGrid(this);
    GrigliaAnagrafiche->setObjectName(QStringLiteral("GrigliaAnagrafiche"));
    GrigliaAnagrafiche->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    GrigliaAnagrafiche->setGeometry(Twips::rect(60, 60, 7400, AltezzaSenzaPulsante));
    CaricaPrenotazione = new QPushButton(QStringLiteral("Carica Prenotazione Associata"), this);
    CaricaPrenotazione->setObjectName(QStringLiteral("CaricaPrenotazione"));
    // The button's top is at 60 + 8325 + 60 = 8445 twips. The short grid ends at 8385, just above
    // it, while the tall one ends at 8895 and takes over the button's place.
    CaricaPrenotazione->setGeometry(Twips::rect(60, 60 + AltezzaConPulsante + 60, 7400, 420));
    CaricaPrenotazione->hide();
    IndicePrenotazione = new QLineEdit(this);
    IndicePrenotazione->setObjectName(QStringLiteral("IndicePrenotazione"));
    IndicePrenotazione->hide();

    connect(GrigliaAnagrafiche, &ui::FlexGrid::click, this, &StoricoArrivi::GrigliaAnagrafiche_Click);
    connect(GrigliaAnagrafiche, &ui::FlexGrid::keyPress, this, &StoricoArrivi::GrigliaAnagrafiche_KeyPress);
    connect(IndicePrenotazione, &QLineEdit::textChanged, this, &StoricoArrivi::IndicePrenotazione_Change);
    connect(CaricaPrenotazione, &QPushButton::clicked, this, &StoricoArrivi::CaricaPrenotazione_Click);
    DimensionaGriglia_Click();
}

void StoricoArrivi::AggiornaGriglia_Click()
{
    // Emptied before the reload, so that a booking chosen for the previous guest cannot be opened
    // from the new list.
    IndicePrenotazione->clear();
    const auto righe = StoricoPrenotazioni(m_ctx.stato, m_ctx.errori).Soggiorni(m_cliente());
    // The column order matters: the click handler reads the booking key from column 1, and the
    // widths and headings go by position.
    GrigliaElenco::riempi(GrigliaAnagrafiche,
                          {QStringLiteral("Indice"), QStringLiteral("IndicePrenotazioneAssociata"), QStringLiteral("DataArrivo"),
                           QStringLiteral("DataPartenza"), QStringLiteral("NroArrivo"), QStringLiteral("NroCameraCliente"),
                           QStringLiteral("TipoTrattamento")},
                          righe);
    // Row 0 holds the headings, so with five stays (rows 1 to 5) rows 2 and 4 get the band.
    for (int r = 2; r < GrigliaAnagrafiche->rows(); r += 2)
        ColoraRiga(r);
    DimensionaGriglia_Click();
}

void StoricoArrivi::DimensionaGriglia_Click()
{
    static const QStringList titoli{QStringLiteral("Indice"),     QStringLiteral("IndicePrenotazioneAssociata"),
                                    QStringLiteral("Data Arrivo"), QStringLiteral("Data Part."),
                                    QStringLiteral("Nro Arrivo"),  QStringLiteral("N° Camera"),
                                    QStringLiteral("Tipo Trattamento")};
    // Refilling drops the rows, so it is done only while the grid lacks its seven columns; after a
    // load the count matches and the data stay.
    if (GrigliaAnagrafiche->cols() != titoli.size())
        GrigliaElenco::riempi(GrigliaAnagrafiche, titoli, {});
    for (int c = 0; c < titoli.size(); ++c)
        GrigliaAnagrafiche->setTextMatrix(0, c, titoli[c]);
    // Width 0 hides the two key columns, whose text can still be read. The others add up to 7050
    // of the grid's 7400 twips.
    GrigliaElenco::larghezze(GrigliaAnagrafiche, {0, 0, 1200, 1200, 900, 1200, 2550});
    GrigliaAnagrafiche->setColAlignment(5, Qt::AlignRight | Qt::AlignBottom);
}

void StoricoArrivi::ColoraRiga(int riga)
{
    GrigliaElenco::coloraRiga(GrigliaAnagrafiche, riga, GrigliaElenco::ColoreBanda);
}

void StoricoArrivi::GrigliaAnagrafiche_Click()
{
    if (!GrigliaElenco::evidenzia(GrigliaAnagrafiche, m_ctx.stato.griglia, m_ricordato, GrigliaElenco::ColoreEvidenza))
        return;
    const std::int32_t indice = RegistroAnagrafiche::indiceDaTesto(GrigliaAnagrafiche->textMatrix(GrigliaAnagrafiche->row(), 1));
    // Setting the text runs IndicePrenotazione_Change when it differs from the current one; a stay
    // with key 0 leaves the button hidden.
    IndicePrenotazione->setText(QString::number(indice));
}

void StoricoArrivi::GrigliaAnagrafiche_KeyPress(int tasto)
{
    // 27 is Escape; other keys change nothing here.
    if (tasto != 27)
        return;
    PulisciGriglia();
    IndicePrenotazione->clear();
}

void StoricoArrivi::PulisciGriglia()
{
    if (GrigliaElenco::rigaDati(GrigliaAnagrafiche))
        GrigliaElenco::coloraRiga(GrigliaAnagrafiche, GrigliaAnagrafiche->row(), ui::Colours::WindowBackground);
}

void StoricoArrivi::IndicePrenotazione_Change()
{
    const bool scelta = RegistroAnagrafiche::indiceDaTesto(IndicePrenotazione->text()) != 0;
    // Without the room booking form in the program there is nothing to open.
    CaricaPrenotazione->setVisible(scelta && m_ctx.apriPrenotazione);
    GrigliaAnagrafiche->resize(GrigliaAnagrafiche->width(), Twips::toPixels(scelta ? AltezzaConPulsante : AltezzaSenzaPulsante));
}

void StoricoArrivi::CaricaPrenotazione_Click()
{
    const std::int32_t indice = RegistroAnagrafiche::indiceDaTesto(IndicePrenotazione->text());
    if (indice == 0 || !m_ctx.apriPrenotazione)
        return;
    // The opener takes no argument, so the key must be in the shared state before the call.
    m_ctx.stato.consegne.IndicePrenotazioneDaAprire = indice;
    m_ctx.apriPrenotazione();
}

} // namespace vm::guests
