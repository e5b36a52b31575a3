// The hall row entry fields: their lists, dates and times, and the price proposed from the lists.
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/ListinoSale.h"
#include "halls/PrezzoRigaSala.h"
#include "halls/forms/EventiCampo.h"
#include "halls/forms/HallsContext.h"

#include "rooms/ColoriCamere.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/F_Calendario.h"

#include "core/Clock.h"
#include "ui/Colours.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace vm::halls {

namespace {

// Refills a list without touching what the box shows. The text is saved first because clear()
// empties the edit line of an editable combo as well, and it goes back last. The list comes in by
// value, so sorting it leaves the caller's copy alone; the order is QString's own, by character
// code, so capitals come before small letters.
void riempiElenco(QComboBox &combo, QStringList valori)
{
    std::sort(valori.begin(), valori.end());
    const QString mostrato = combo.currentText();
    combo.clear();
    combo.addItems(valori);
    // Adding items to an empty combo makes the first one current and copies it into the edit line.
    // Dropping the selection here, before the text is restored, keeps that first item from passing
    // for the user's choice.
    combo.setCurrentIndex(-1);
    combo.setEditText(mostrato);
}

// A price that stands as the lists gave it.
constexpr int ColoreDaListino = 0xFCE8E2;

} // namespace

// Both branches must give a colour in the Windows byte order, which is why the palette colour is
// converted while the constant is used as it stands.
void F_PrenotazioneSale::coloreCampo(QWidget &campo, bool daListino)
{
    rooms::controls::sfondo(campo, daListino ? ColoreDaListino : vm::ui::Colours::toWindowsRgb(palette().color(QPalette::Base)));
}

void F_PrenotazioneSale::connectCampiSala()
{
    // For a change of list, type or event: the old figures are emptied before pricing because
    // TrovaPrezzoSala passes the VAT and meal prices on as input, and those of the former choice
    // would go in as if entered for the new one. If the lookup then fails, the fields stay blank
    // rather than show prices of another choice.
    const auto nuoviPrezzi = [this] {
        for (QLineEdit *e : {PrezzoSala, IvaSala, PrezzoColazione, PrezzoPranzo, PrezzoCena})
            e->clear();
        TrovaPrezzoSala();
    };
    // activated comes only from a choice by the user, so filling the box from code neither resets
    // the number of people nor empties the prices.
    connect(CodiceTipologia, &QComboBox::activated, this, [this, nuoviPrezzi] {
        NroPersoneSala->setText(QString::number(m_prenotazioni.CercaNumeroPersoneSala(CodiceTipologia->currentText())));
        nuoviPrezzi();
        coloraTipologia();
    });
    connect(CodiceTipologia, &QComboBox::editTextChanged, this, &F_PrenotazioneSale::coloraTipologia);
    connect(Listino, &QComboBox::activated, this, nuoviPrezzi);
    connect(Evento, &QComboBox::activated, this, nuoviPrezzi);
    // textEdited, not textChanged: TrovaPrezzoSala writes into the meal prices itself, and with
    // textChanged each of those writes would start another pricing inside the running one.
    for (QLineEdit *e : {Colazioni, Pranzi, Cene, PrezzoColazione, PrezzoPranzo, PrezzoCena})
        connect(e, &QLineEdit::textEdited, this, [this] { TrovaPrezzoSala(); });
    // Here textChanged is wanted, as it also fires for setText: whatever changes the text takes
    // the highlight off, and TrovaPrezzoSala puts it back afterwards where the lists gave the
    // price.
    for (QLineEdit *e : {Colazioni, PrezzoColazione, Pranzi, PrezzoPranzo, Cene, PrezzoCena, PrezzoSala, IvaSala})
        connect(e, &QLineEdit::textChanged, this, [this, e] { coloreCampo(*e, false); });

    auto *eventi = new EventiCampo(this);
    const ListinoSale listino(m_ctx.stato, m_ctx.errori);
    // Ties one combo to its filling, to the field that follows and to its emptying. The outer
    // lambda may capture by reference because it is called only within this method; the inner ones
    // are handed to eventi and may run later, so they copy what they use.
    const auto elenco = [&](QComboBox *combo, std::function<QStringList()> valori, QWidget *dopo, std::function<void()> cancella) {
        eventi->elenco(
            combo, [combo, valori] { riempiElenco(*combo, valori()); }, [dopo] { dopo->setFocus(); },
            [combo, cancella] {
                combo->setCurrentIndex(-1);
                combo->setEditText(QString());
                // An empty std::function throws when called, and Listino and CodiceTipologia pass
                // {} here.
                if (cancella)
                    cancella();
            });
    };
    elenco(Listino, [this] { return ListinoSale(m_ctx.stato, m_ctx.errori).listini(); }, CodiceTipologia, {});
    elenco(CodiceTipologia,
           [this] {
               // With several companies the types depend on CodiceAzienda as it reads when the
               // list is filled, not when the window was connected.
               const ListinoSale l(m_ctx.stato, m_ctx.errori);
               return m_ctx.MultiAzienda() ? l.tipologieAzienda(CodiceAzienda->currentText()) : l.tipologie();
           },
           Evento, {});
    // Emptying the event prices the row again. setEditText does not raise activated, so without
    // this call the price would remain that of the event just removed.
    elenco(
        Evento, [this] { return ListinoSale(m_ctx.stato, m_ctx.errori).eventi(); }, Dal, [this] { TrovaPrezzoSala(); });

    // Dates: entering proposes a date, leaving with a changed text normalises and re-prices.
    const auto data = [this, eventi](QLineEdit *campo, std::function<QString()> proposta) {
        // One m_dataRicordata serves both dates, since it is written anew each time either field
        // is entered.
        eventi->osserva(
            campo,
            [this, campo, proposta] {
                // The text is remembered before the proposal goes in, so a proposal left as it is
                // counts as a change. With Al empty and Dal filled, "" is remembered, Al takes
                // Dal's text, and leaving finds the two different and prices the row.
                m_dataRicordata = campo->text();
                if (!shared::LeggiData(campo->text()))
                    campo->setText(proposta());
            },
            [this, campo] {
                if (campo->text() == m_dataRicordata)
                    return;
                m_dataRicordata = campo->text();
                QString testo = campo->text();
                campo->setText(shared::NormalizzaData(testo, m_ctx.avvisi));
                TrovaPrezzoSala();
            });
    };
    data(Dal, [] { return vm::core::Clock::today().toDateText(); });
    // Read on entering Al, so it follows the latest Dal; if Dal is blank the proposal is blank
    // too.
    data(Al, [this] { return Dal->text(); });
    // A date picked from the calendar arrives through setText, which reaches none of the
    // textEdited handlers, so the pricing is called here, and only when a date was really chosen.
    for (QLineEdit *campo : {Dal, Al})
        eventi->doppioClic(campo, [this, campo] {
            if (scegliData(*campo))
                TrovaPrezzoSala();
        });
    eventi->doppioClic(DataPrenotazione, [this] { DataPrenotazione_DblClick(); });
    for (QLineEdit *ora : {DaOra, AOra})
        eventi->osserva(ora, {}, [this, ora] {
            QString testo = ora->text();
            const QString normale = shared::NormalizzaOra(testo);
            const auto &c = m_ctx.stato.configurazione;
            const QTime durata = c.DurataIntervalloSale.toQTime();
            // Slots not configured yet: "1 Ora".
            const bool impostati = c.NumeroIntervalliSale > 0;
            // The slot length goes in as minutes: a configured 0:30 gives 0 * 60 + 30 = 30, while
            // without configured slots the day is 24 slots of 60 minutes. The text is normalised
            // first, and the rounding works on that result.
            ora->setText(PrezzoRigaSala::ArrotondaOra(normale, impostati ? int(c.NumeroIntervalliSale) : 24,
                                                      impostati ? durata.hour() * 60 + durata.minute() : 60));
        });
    // The configured rate is proposed only into an empty field, so a rate typed by hand or given
    // by the lists is not overwritten.
    eventi->osserva(IvaSala, [this] {
        if (IvaSala->text().isEmpty())
            IvaSala->setText(PrenotazioniSale::testoNumero(m_ctx.stato.configurazione.IvaPrenotazioniSale));
    });

    // Enter leads from field to field up to adding the row.
    const QList<QLineEdit *> ordine{
        Dal,  Al,         DaOra,      AOra,   NroPersonePrenotazioneSala, Colazioni, PrezzoColazione, Pranzi, PrezzoPranzo,
        Cene, PrezzoCena, PrezzoSala, IvaSala};
    // Stops one short of the end: 13 fields make 12 links, and IvaSala, the last, gets no Enter
    // action in this loop. A field added to the list joins both the Enter chain and the select-all
    // below.
    for (int i = 0; i + 1 < ordine.size(); ++i) {
        QLineEdit *dopo = ordine.at(i + 1);
        m_tasti->invio(ordine.at(i), [dopo] { dopo->setFocus(); });
    }
    for (QLineEdit *e : ordine) {
        m_tasti->alFocus(e, rooms::TastiCampi::AlFocus::SelezionaTutto);
        eventi->selezionaAlClic(e);
    }
}

// The calendar hands its result over through the shared state, so it is read as soon as the modal
// window closes. Returns false, with the field untouched, when no date was handed over.
bool F_PrenotazioneSale::scegliData(QLineEdit &campo)
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    const QString scelta = m_ctx.stato.consegne.DataSelezionata;
    if (scelta.isEmpty())
        return false;
    campo.setText(scelta);
    return true;
}

// Connected to editTextChanged too, so the lookup runs for each character typed, with partial
// texts as well as complete type codes.
void F_PrenotazioneSale::coloraTipologia()
{
    const double colore = shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).TrovaColoreTipologiaSala(CodiceTipologia->currentText());
    rooms::controls::sfondo(*CodiceTipologia, rooms::ColoriCamere::daArchivio(colore));
}

void F_PrenotazioneSale::TrovaPrezzoSala()
{
    // Filled by position, and since these are all strings the compiler would not notice two
    // swapped ones: the order must stay that of the fields in PrezzoRigaSala::Riga. The hall price
    // is not among them; it is only a result.
    PrezzoRigaSala::Riga r{Listino->currentText(),
                           CodiceTipologia->currentText(),
                           Evento->currentText(),
                           Dal->text(),
                           Al->text(),
                           Colazioni->text(),
                           Pranzi->text(),
                           Cene->text(),
                           PrezzoColazione->text(),
                           PrezzoPranzo->text(),
                           PrezzoCena->text(),
                           IvaSala->text()};
    // With no archive, or with a failure in the step below, the method ends before any field is
    // written, so the prices shown stay as they are.
    const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    PrezzoRigaSala::Proposta p;
    if (!m_ctx.errori.step([&] { p = PrezzoRigaSala::TrovaPrezzoSala(*db, r); }))
        return;
    // A field whose text changes goes back to the window's colour (its change handler); one the
    // lists fill now takes the highlight, and one that keeps its text keeps its colour, so that a
    // price the lists proposed stays highlighted while it stands.
    const std::pair<QLineEdit *, const QString &> proposte[] = {{PrezzoSala, p.prezzoSala}, {IvaSala, p.iva},
                                                               {PrezzoColazione, p.prezzoColazione}, {PrezzoPranzo, p.prezzoPranzo},
                                                               {PrezzoCena, p.prezzoCena}};
    // Equal texts are skipped because setText moves the caret to the end and drops the undo
    // history, which would disturb someone typing in the middle of a meal price, as each keystroke
    // there comes through here.
    for (const auto &[campo, testo] : proposte)
        if (campo->text() != testo)
            campo->setText(testo);
    // The highlights come after all the texts: each setText above runs the change handler, which
    // would wipe a colour given earlier. The VAT has no such flag and is not highlighted.
    if (p.prezzoDaListino)
        coloreCampo(*PrezzoSala, true);
    if (p.colazioneDaListino)
        coloreCampo(*PrezzoColazione, true);
    if (p.pranzoDaListino)
        coloreCampo(*PrezzoPranzo, true);
    if (p.cenaDaListino)
        coloreCampo(*PrezzoCena, true);
}

} // namespace vm::halls
