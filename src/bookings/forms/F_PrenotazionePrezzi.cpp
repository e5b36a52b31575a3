// Prices and totals: the price mode and the room price list, the price of the room being entered,
// the repricing of every room line, the guests' board prices, and the booking's totals.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/RecordPrenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/OpzioniScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/PannelloClienti.h"

#include "rooms/ListinoCamere.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings {

// Moves the whole form between room prices and per-person prices, following the PrezziACamera
// radio button. Room mode shows the list, the price and the room total, while person mode shows
// the treatment price list in the guest panel and empties the room prices. Both branches end with
// the treatments offered being loaded again, because the two modes do not offer the same ones.
void F_Prenotazione::SettaListinoPrezzi()
{
    ColoraTipoListino();
    DimensionaGrigliaCamerePrenotate_Click();
    const bool aCamera = PrezziACamera->isChecked();
    rooms::ListinoCamere listini(m_ctx.stato, m_ctx.errori);
    AggiornaPrezzi->setEnabled(aCamera);
    for (QWidget *w : {static_cast<QWidget *>(ListinoCamere), static_cast<QWidget *>(LabelListinoCamere),
                       static_cast<QWidget *>(PrezzoCamera), static_cast<QWidget *>(LabelTotaleCamere),
                       static_cast<QWidget *>(TotaleCamerePrenotate)})
        w->setVisible(aCamera);
    Clienti->ListinoTrattamenti->setVisible(!aCamera);
    Clienti->LabelListinoTrattamenti->setVisible(!aCamera);
    if (aCamera) {
        // Only a booking without a key is repriced here. A stored booking keeps the prices its
        // lines were saved with, so merely showing it changes nothing; its lines are repriced by
        // the button or by a change of list.
        if (chiave() == 0 && m_scheda.camere.soggiorni() > 0)
            AggiornaPrezzi_Click();
        Clienti->CaricaTrattamenti({});
    } else {
        Clienti->CaricaTrattamenti(listini.trattamentiAggiunti());
        Clienti->CaricaListinoTrattamenti(listini.listini(rooms::TipoListino::PrezzoAPersona));
        // The label reports a price list that did not cover all the rooms, which has no meaning
        // once rooms carry no price.
        Label10->hide();
        // The prices are emptied in the booking's own lines, not just in the grid, so a save
        // stores them empty. Going back to room mode fills them only through a repricing.
        for (int r = 0; r < m_scheda.camere.conteggio(); ++r)
            m_scheda.camere.righe().setCella(r, RigheCamere::Prezzo, QString());
        FormattaGriglia_Click();
    }
}

void F_Prenotazione::ColoraTipoListino()
{
    const QString scelto = QStringLiteral("color: rgb(192, 0, 0);");
    const QString altro = QStringLiteral("color: rgb(128, 128, 128);");
    PrezziACamera->setStyleSheet(PrezziACamera->isChecked() ? scelto : altro);
    PrezziAPersona->setStyleSheet(PrezziAPersona->isChecked() ? scelto : altro);
}

// Choosing another list reprices every room line at once, for a stored booking too. The choice is
// written as a variable first, so it is kept beyond this booking.
void F_Prenotazione::ListinoCamere_Click()
{
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileStringa(QString::fromLatin1(OpzioniScheda::ListinoCamere), ListinoCamere->currentText());
    AggiornaPrezzi_Click();
}

// Fills the price and VAT of the room in the entry row from the chosen list. The price needs both
// dates to be readable; without them the box stays as it is.
void F_Prenotazione::TrovaPrezzoCamera()
{
    const auto arrivo = CampiScheda::data(Arrivo->text());
    const auto partenza = CampiScheda::data(Partenza->text());
    const QString tipologia = CodiceTipologia->currentText();
    const QString listino = ListinoCamere->currentText();
    // A price typed stays, also one that is no number (the insertion refuses it): only an empty or
    // zero price is looked up.
    if (shared::LeggiNumeroDigitato(PrezzoCamera->text()) == 0.0 && arrivo && partenza)
        PrezzoCamera->setText(CampiScheda::numeroSemplice(
            m_prezzi.CalcolaPrezzoSoggiornoCamera(tipologia, *arrivo, *partenza, listino).importo));
    // Outside the condition above: the VAT is taken from the list again even when a typed price is
    // kept.
    IvaCamera->setText(CampiScheda::numeroSemplice(m_prezzi.TrovaIvaListinoCamera(tipologia, listino)));
}

// Reprices the lines in memory only. Whether the list covered everything goes into the shared
// state, where AggiornaPrezzi_Click reads it straight afterwards; the grid still shows the old
// prices until it is formatted.
void F_Prenotazione::AggiornaPrezziCamere()
{
    m_ctx.stato.varie.ListinoCompleto =
        m_prezzi.AggiornaPrezziCamere(m_scheda.camere, ListinoCamere->currentText(), m_ctx.stato.configurazione.IvaPrenotazioni)
            .completo;
}

// The order matters: the repricing sets ListinoCompleto, the label depends on it, and the grid is
// formatted last so that it shows the new prices.
void F_Prenotazione::AggiornaPrezzi_Click()
{
    AggiornaPrezziCamere();
    Label10->setVisible(!m_ctx.stato.varie.ListinoCompleto);
    FormattaGriglia_Click();
}

// Proposes the price of the treatment chosen for the guest being entered. In room mode it is a
// fixed supplement from the configuration; in person mode it is worked out from the treatment list
// over the guest's own dates.
void F_Prenotazione::CalcolaTrattamento()
{
    const QString trattamento = Clienti->TipoTrattamento->currentText();
    if (PrezziACamera->isChecked()) {
        const auto &c = m_ctx.stato.configurazione;
        const std::pair<const char *, double> supplementi[] = {
            {"Pernottamento", c.PrezzoAggiuntivoPernottamento},
            {"Pernottamento e Colazione", c.PrezzoAggiuntivoPernottamentoeColazione},
            {"Mezza Pensione", c.PrezzoAggiuntivoMezzaPensione},
            {"Pensione Completa", c.PrezzoAggiuntivoPensioneCompleta},
        };
        // The names must match the combo's text exactly. A treatment that is none of these four
        // leaves the price box untouched.
        for (const auto &[nome, prezzo] : supplementi)
            if (trattamento == QLatin1String(nome))
                Clienti->PrezzoTrattamento->setText(shared::FormattaValuta(prezzo));
        return;
    }
    const QString listino = Clienti->ListinoTrattamenti->currentText();
    const auto arrivo = CampiScheda::data(Clienti->DataArrivo->currentText());
    const auto partenza = CampiScheda::data(Clienti->DataPartenza->currentText());
    // With a list, a treatment or a date lacking there is nothing to look up, and the price
    // already in the box stays.
    if (listino.isEmpty() || trattamento.isEmpty() || !arrivo || !partenza)
        return;
    Clienti->PrezzoTrattamento->setText(
        CampiScheda::numeroSemplice(m_prezzi.CalcolaPrezzoSoggiornoPersona(trattamento, *arrivo, *partenza, listino).importo));
}

// Price times nights for the guest in the entry fields, not for the whole guest list. With a price
// of 20,00, arriving on the 10th and leaving on the 13th of the same month, daysTo gives 3 and the
// result is 60.
double F_Prenotazione::CalcolaTotalePrezzoTrattamento()
{
    const auto arrivo = CampiScheda::data(Clienti->DataArrivo->currentText());
    const auto partenza = CampiScheda::data(Clienti->DataPartenza->currentText());
    // Equal or reversed dates give 0, so the multiplication below never sees zero or negative
    // nights.
    if (!arrivo || !partenza || *arrivo >= *partenza)
        return 0;
    // A treatment outside the standard ones is not multiplied by nights and gives 0 here.
    if (!rooms::ListinoCamere::trattamentiStandard().contains(Clienti->TipoTrattamento->currentText()))
        return 0;
    return CampiScheda::importo(Clienti->PrezzoTrattamento->text()) * double(arrivo->daysTo(*partenza));
}

void F_Prenotazione::CalcolaTotalePrezzoTrattamentoGrigliaAnagrafiche()
{
    Clienti->TotalePrezzoTrattamento->setText(shared::FormattaValuta(Clienti->righe().totaleTrattamenti()));
}

// Shows the guests from the reading already made, without asking the database again. When that
// reading belongs to another key, letto() gives an empty one. The same rows are kept as the loaded
// ones, since modificata() compares the panel with them.
void F_Prenotazione::AggiornaAnagrafiche_Click()
{
    Clienti->righe() = RecordPrenotazione::anagrafiche(letto());
    m_scheda.caricata.righeAnagrafiche = Clienti->righe();
    Clienti->mostra();
    CalcolaTotalePrezzoTrattamentoGrigliaAnagrafiche();
}

void F_Prenotazione::CaricaComboCamereAssociate()
{
    // The rooms are offered again; a room in the extras' entry row is the operator's.
    const QString camera = NroCamera->currentText();
    Clienti->CaricaComboCamereAssociate(m_scheda.camere, NroCamera);
    if (!camera.isEmpty())
        NroCamera->setEditText(camera);
}

void F_Prenotazione::CalcolaTotale_Click()
{
    // Every extra of the booking counts: those shown, and those the filter hides or that other
    // subsystems charged since the grid was loaded.
    const double accessori =
        m_scheda.accessori.formatta() + m_totali.accessoriNonCaricati(chiave(), m_scheda.accessori.caricati());
    mostraAccessori();
    // The room and treatment totals are read back from their boxes, so both must be up to date
    // before this runs; only the extras are summed afresh.
    Totale->setText(shared::FormattaValuta(TotaliPrenotazione::totale(
        CampiScheda::importo(TotaleCamerePrenotate->text()), accessori, abbuonoDigitato(),
        CampiScheda::importo(Clienti->TotalePrezzoTrattamento->text()))));
}

// An empty or unreadable discount counts as 0 here. Refusing bad text is left to ControllaCampi,
// before a save.
double F_Prenotazione::abbuonoDigitato() const
{
    return shared::LeggiNumeroDigitato(Abbuono->text()).value_or(0);
}

void F_Prenotazione::calcolatotali()
{
    // The stored totals shown again: no part of the booking's record, so neither a change nor the
    // end of one.
    const TotaliPrenotazione::Archiviati somme = m_totali.archiviati(chiave());
    TotaleAcconto->setText(somme.dare ? shared::FormattaValuta(*somme.dare) : QStringLiteral("0,00"));
    // The discount and the treatments come from the screen and are applied to the stored sum: 300
    // stored, 20 of discount and 60 of treatments show 340,00. Without a stored sum the box shows
    // 0,00, whatever those two boxes hold.
    Totale->setText(somme.avere ? shared::FormattaValuta(*somme.avere - abbuonoDigitato()
                                                         + CampiScheda::importo(Clienti->TotalePrezzoTrattamento->text()))
                                : QStringLiteral("0,00"));
}

} // namespace vm::bookings
