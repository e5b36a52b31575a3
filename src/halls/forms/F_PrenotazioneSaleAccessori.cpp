// The hall booking window's extras entry: the type lists, the description searched in the extras price list
// and picked with its price and rate, the keys of the entry line, and the highlight of a clicked row in the
// hall rows and extras grids.
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/forms/EventiCampo.h"
#include "halls/forms/HallsContext.h"

#include "bookings/ElenchiPrenotazione.h"
#include "rooms/LetturaCampi.h"
#include "rooms/ListinoAccessori.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/EvidenziaRiga.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace vm::halls {

namespace {

constexpr int VociElenco = 8;

// A combo's list replaced, the text shown kept.
void elencoAccessori(QComboBox &combo, const QStringList &voci)
{
    // Read before clear(), which also empties the edit text of an editable combo.
    const QString mostrato = combo.currentText();
    combo.clear();
    combo.addItems(voci);
    // Adding items to an empty combo makes Qt select the first one and show its text; the
    // selection is removed here and the operator's text put back next.
    combo.setCurrentIndex(-1);
    combo.setEditText(mostrato);
}

} // namespace

void F_PrenotazioneSale::connectAccessori()
{
    auto *eventi = new EventiCampo(this);
    eventi->osserva(Tipo, [this] { Tipo_GotFocus(); });
    eventi->osserva(TipoSel, [this] { TipoSel_GotFocus(); });
    eventi->osserva(Descrizione, [this] { Descrizione_Change(); });
    // Entering the field replaces an empty or unreadable date with today's; leaving it writes the
    // typed date back in normal form.
    eventi->osserva(
        Data,
        [this] {
            if (!shared::LeggiData(Data->text()))
                Data->setText(vm::core::Clock::today().toDateText());
        },
        [this] {
            QString testo = Data->text();
            Data->setText(shared::NormalizzaData(testo, m_ctx.avvisi));
        });
    eventi->doppioClic(Data, [this] { scegliData(*Data); });
    // The block on highlighting lasts until the grid is entered again; the click handlers below
    // test these two flags.
    eventi->osserva(Griglia, [this] { BloccaClickGriglia = false; });
    eventi->osserva(RigheArt, [this] { BloccaClickRigheArt = false; });
    connect(Descrizione->lineEdit(), &QLineEdit::textEdited, this, &F_PrenotazioneSale::Descrizione_Change);
    connect(Descrizione, &QComboBox::activated, this, &F_PrenotazioneSale::Descrizione_Click);
    // Fires for texts set by code as well, so a new key in this hidden box brings its unit price
    // along. Descrizione_Change blocks the signal while it refills the list.
    connect(IndiceAccessorio, &QComboBox::editTextChanged, this, [this] {
        PrezzoUnitario->setText(
            PrenotazioniSale::testoNumero(bookings::ElenchiPrenotazione(m_ctx.stato, m_ctx.errori)
                                              .prezzoAccessorio(rooms::LetturaCampi::intero(IndiceAccessorio->currentText()))));
    });
    m_tasti->alFocus(Data, rooms::TastiCampi::AlFocus::SelezionaTutto);
    m_tasti->invio(Data, [this] { Tipo->setFocus(); });
    m_tasti->invio(Tipo, [this] { Descrizione->setFocus(); });
    // Enter proposes a quantity of 1 only in an empty box: a 3 already typed stays, selected for
    // overwriting.
    m_tasti->invio(Descrizione, [this] {
        if (Qta->text().isEmpty())
            Qta->setText(QStringLiteral("1"));
        Qta->setFocus();
        Qta->selectAll();
    });
    connect(Griglia, &vm::ui::FlexGrid::click, this, [this] {
        if (!BloccaClickGriglia)
            shared::EvidenziaRiga(*Griglia, m_ctx.stato.griglia, Griglia->mouseRow());
    });
    connect(RigheArt, &vm::ui::FlexGrid::click, this, [this] {
        if (!BloccaClickRigheArt)
            shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, RigheArt->mouseRow());
    });
}

void F_PrenotazioneSale::Tipo_GotFocus()
{
    // The price list's types, then the booking's own, each group in descending order.
    QStringList listino = rooms::ListinoAccessori(m_ctx.stato, m_ctx.errori).tipi();
    QStringList propri = m_prenotazioni.tipiAccessori(indice());
    std::reverse(listino.begin(), listino.end());
    std::reverse(propri.begin(), propri.end());
    // Lists read as A, B and C, D come out as B, A, D, C. The groups are joined without merging,
    // so a type found in both would show twice.
    elencoAccessori(*Tipo, listino + propri);
}

void F_PrenotazioneSale::TipoSel_GotFocus()
{
    QStringList propri = m_prenotazioni.tipiAccessori(indice());
    std::reverse(propri.begin(), propri.end());
    // An empty list is shown empty and does not go through riempi.
    elencoAccessori(*TipoSel, propri.isEmpty() ? propri : bookings::ElenchiPrenotazione::riempi(propri, VociElenco));
}

void F_PrenotazioneSale::Descrizione_Change()
{
    if (RicercaSospesa)
        return;
    // Stops a nested call while the two lists are being refilled; it has to be reset at the end,
    // or the search would stay off.
    RicercaSospesa = true;
    const QList<bookings::ElenchiPrenotazione::Descrizione> trovate =
        bookings::ElenchiPrenotazione(m_ctx.stato, m_ctx.errori).descrizioniAccessori(Descrizione->currentText(), Tipo->currentText());
    QStringList testi;
    const QString scelta = IndiceAccessorio->currentText();
    IndiceAccessorio->blockSignals(true); // the list changes, not the link
    IndiceAccessorio->clear();
    // Descriptions and keys are added in the same reverse order, so the same position in both
    // lists means the same extra; Descrizione_Click relies on this.
    for (auto it = trovate.crbegin(); it != trovate.crend(); ++it) {
        testi << it->descrizione;
        IndiceAccessorio->addItem(QString::number(it->indice));
    }
    IndiceAccessorio->setCurrentIndex(-1);
    // The key shown before the search is put back even if the new list lacks it: typing a
    // description alone does not change the linked extra.
    IndiceAccessorio->setEditText(scelta);
    IndiceAccessorio->blockSignals(false);
    elencoAccessori(*Descrizione, testi.isEmpty() ? testi : bookings::ElenchiPrenotazione::riempi(testi, VociElenco));
    RicercaSospesa = false;
}

void F_PrenotazioneSale::Descrizione_Click(int posizione)
{
    // With three keys listed, position 1 takes the second key, while position 5 lies past them and
    // empties the link.
    IndiceAccessorio->setEditText(posizione >= 0 && posizione < IndiceAccessorio->count() ? IndiceAccessorio->itemText(posizione)
                                                                                          : QString());
    const bookings::ElenchiPrenotazione elenchi(m_ctx.stato, m_ctx.errori);
    // Looked up here too, because choosing the same key again leaves the text unchanged and
    // editTextChanged is then not emitted.
    PrezzoUnitario->setText(
        PrenotazioniSale::testoNumero(elenchi.prezzoAccessorio(rooms::LetturaCampi::intero(IndiceAccessorio->currentText()))));
    // The rate is found by description and type, not by the key that gives the price.
    Iva->setText(PrenotazioniSale::testoNumero(elenchi.ivaAccessorio(Descrizione->currentText(), Tipo->currentText())));
}

// Touches the highlight alone; no row is removed here.
void F_PrenotazioneSale::PulisciGrigliaAccessori()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_PrenotazioneSale::PulisciGrigliaSale()
{
    shared::PulisciEvidenziazione(*Griglia);
}

} // namespace vm::halls
