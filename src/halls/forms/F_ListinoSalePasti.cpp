// The frame "LISTINO PASTI SALE" of the hall price list: the meal prices of the events by list.
#include "halls/forms/F_ListinoSale.h"

#include "halls/forms/HallsContext.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/ComandiListino.h"
#include "rooms/forms/RigaSceltaDaElenco.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::halls {

using rooms::LetturaCampi;

// Needs both the controls and m_tasti from build(), as it uses them without a check.
void F_ListinoSale::connectPasti()
{
    using F = rooms::TastiCampi::AlFocus;
    connect(InsPasti, &QPushButton::clicked, this, &F_ListinoSale::InsPasti_Click);
    connect(Command2, &QPushButton::clicked, this, &F_ListinoSale::Command2_Click);
    connect(GrigliaPasti, &vm::ui::FlexGrid::click, this, &F_ListinoSale::GrigliaPasti_Click);
    // Escape first asks about unsaved changes; if the operator stays on the row, neither the
    // highlight nor the boxes are touched.
    m_tasti->escape(GrigliaPasti, [this] {
        if (!lasciaVoce(m_pasti, &F_ListinoSale::InsPasti_Click))
            return;
        PulisciGrigliaPasti();
        PulisciCampiPasti();
    });
    rooms::ComandiListino::invioAlSuccessivo(*m_tasti, {ListinoPasti, EventoPasti, Colazione, Pranzo, Cena});
    // Cena is the last box of the chain above, so Enter there saves the row instead of moving on.
    m_tasti->invio(Cena, [this] { InsPasti_Click(); });
    for (QWidget *w : std::initializer_list<QWidget *>{Colazione, Pranzo, Cena})
        m_tasti->alFocus(w, F::SelezionaTutto);
}

// The one call returns the texts for the grid and fills m_elencoPasti with the rows as read, so
// the two match until the next reading. mostraRigaPasti() relies on that.
void F_ListinoSale::AggiornaPasti_Click()
{
    // The search's hall type does not filter the meal prices.
    const QList<QStringList> righe = m_listino.righePasti(ListinoRic->currentText(), EventoRic->currentText(), &m_elencoPasti);
    rooms::ComandiListino::riempiGriglia(*GrigliaPasti, righe, 6);
    DimensionaGrigliaPasti_Click();
}

void F_ListinoSale::DimensionaGrigliaPasti_Click()
{
    // The entries follow the grid's six columns. Column 0 has neither a box nor a title; adding a
    // column means extending both arrays and the count given to riempiGriglia().
    const QWidget *campi[] = {nullptr, Listino, Evento, Colazione, Pranzo, Cena};
    const QString titoli[] = {QString(),
                              QStringLiteral("Listino"),
                              QStringLiteral("Evento"),
                              QStringLiteral("Colazione"),
                              QStringLiteral("Pranzo"),
                              QStringLiteral("Cena")};
    rooms::ComandiListino::dimensionaColonne(*GrigliaPasti, campi, titoli);
    // Columns 3 to 5 are the three prices, aligned right like their boxes.
    for (int c = 3; c < 6; ++c)
        GrigliaPasti->setColAlignment(c, Qt::AlignRight | Qt::AlignBottom);
}

void F_ListinoSale::GrigliaPasti_Click()
{
    // The question about unsaved changes is handed over as a function, and the result is the row
    // to show; anything below 1 leaves the entry row as it is.
    const int r =
        shared::RigaScelta(m_pasti, [this] { return lasciaVoce(m_pasti, &F_ListinoSale::InsPasti_Click); }, *GrigliaPasti, GrigliaPasti->row());
    if (r < 1)
        return; // the title row, or the row shown stays
    mostraRigaPasti(r);
}

// The order matters. The row's values go into the boxes first, then the index just written finds
// the row as read, and fissa() comes last so that filling the boxes does not count as a change by
// the operator.
void F_ListinoSale::mostraRigaPasti(int r)
{
    rooms::ComandiListino(m_ctx).scegliRiga(*GrigliaPasti, r, *IndicePasti, {ListinoPasti, EventoPasti, Colazione, Pranzo, Cena});
    m_caricataPasti = m_elencoPasti.riga(LetturaCampi::indice(IndicePasti->text()));
    m_pasti.fissa();
}

// Serves for a new row and for a changed one. Each step that refuses returns before the boxes are
// emptied, so what was typed is still there to correct.
void F_ListinoSale::InsPasti_Click()
{
    if (!rooms::ComandiListino(m_ctx).scritturaConsentita())
        return;
    // The row as read travels with the typed values, so that a save can be compared with what the
    // operator had seen.
    RigaPastiSale riga{LetturaCampi::indice(IndicePasti->text()), ListinoPasti->currentText(), EventoPasti->currentText(),
                       Colazione->text(), Pranzo->text(), Cena->text(), m_caricataPasti};
    if (const std::optional<rooms::Rifiuto> rifiuto = ListinoSale::controlla(riga)) {
        rifiuta(*rifiuto);
        return;
    }
    // The confirmation is asked just for an index already in the list; a new row is saved without
    // it.
    if (m_listino.esistePasti(riga.indice) && !rooms::ComandiListino(m_ctx).confermaAggiornamento())
        return;
    const auto salva = [this](auto &r, auto *scontro) { return m_listino.salva(r, scontro); };
    // The index is copied into the reload function, which therefore does not depend on the row
    // object handed to the save.
    if (!rooms::RigaSceltaDaElenco::salvaRiga(m_ctx.dialogs, riga, salva, [this, indice = riga.indice] { ricaricaPasti(indice); }))
        return;
    PulisciCampiPasti();
    AggiornaPasti_Click();
    CaricaListini_Click();
    CaricaEventi_Click();
    // PulisciCampiPasti() keeps the price list chosen, so the next row of the same list can start
    // from its event.
    EventoPasti->setFocus();
}

// Gives the shared reload its three steps for this grid: read the list again, show a row, or empty
// the highlight and the entry row.
void F_ListinoSale::ricaricaPasti(std::int32_t indice)
{
    rooms::RigaSceltaDaElenco::ricarica(*GrigliaPasti, indice, [this] { AggiornaPasti_Click(); }, [this](int r) { mostraRigaPasti(r); },
                                        [this] {
                                            PulisciGrigliaPasti();
                                            PulisciCampiPasti();
                                        });
}

void F_ListinoSale::Command2_Click()
{
    if (!rooms::ComandiListino(m_ctx).scritturaConsentita())
        return;
    const rooms::ComandiListino comandi(m_ctx);
    const std::int32_t indice = comandi.rigaDaCancellare(*IndicePasti);
    // Index 0 means there is nothing to delete, and the test stops there before the delete is
    // tried. The row as read goes along so that a conflict can be reported.
    if (indice == 0
        || !rooms::RigaSceltaDaElenco::cancella(
            m_ctx.dialogs, [&](auto &conflitto) { return m_listino.cancellaPasti(indice, m_caricataPasti, &conflitto); },
            [this, indice] { ricaricaPasti(indice); }))
        return;
    PulisciCampiPasti();
    CaricaListini_Click();
    CaricaEventi_Click();
    AggiornaPasti_Click();
    comandi.operazioneEffettuata();
}

// Dropping the index and the row as read detaches the boxes from the row shown before, so the next
// save does not refer to it. fissa() comes last, making the emptied boxes the new starting point
// for hasUnsavedChanges().
void F_ListinoSale::PulisciCampiPasti()
{
    IndicePasti->clear();
    m_caricataPasti = {};
    EventoPasti->setEditText(QString()); // the list keeps its text
    for (QLineEdit *e : {Colazione, Pranzo, Cena})
        e->clear();
    m_pasti.fissa();
}

void F_ListinoSale::PulisciGrigliaPasti()
{
    // Removes just the highlight; the rows stay in the grid.
    shared::PulisciEvidenziazione(*GrigliaPasti);
}

} // namespace vm::halls
