/*
 * Runs the window where hall prices are searched, edited, saved, deleted and printed, next to a
 * frame for meal prices. A search fills the grid and m_elenco, the rows as read; choosing a row
 * copies it to the boxes and its read form to m_caricata, which save and delete pass on to detect
 * a change made elsewhere. m_sala and m_pasti hold the state of the boxes when last fixed: code
 * that fills or empties a whole row must end with fissa, or the operator is asked to save changes
 * nobody typed.
 */
#include "halls/forms/F_ListinoSale.h"

#include "halls/forms/CampoRifiutato.h"
#include "halls/forms/HallsContext.h"

#include "rooms/AliquotaListino.h"
#include "rooms/ColoriCamere.h"
#include "rooms/LetturaCampi.h"
#include "rooms/forms/ComandiListino.h"
#include "rooms/forms/RigaSceltaDaElenco.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/StampaVisualizzati.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vm::halls {

using rooms::LetturaCampi;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// The text is set last because clear empties the box and adding items to an empty one selects the
// first. A caller that wants to keep the text must read it before the call.
void riempi(QComboBox *box, const QStringList &voci, const QString &testo)
{
    box->clear();
    box->addItems(voci);
    box->setEditText(testo);
}

} // namespace

F_ListinoSale::F_ListinoSale(HallsContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx), m_listino(ctx.stato, ctx.errori)
{
    // The controls have to exist before the two connect steps use them.
    build();
    connectControls();
    connectPasti();
}

void F_ListinoSale::connectControls()
{
    using F = rooms::TastiCampi::AlFocus;
    connect(Ins, &QPushButton::clicked, this, &F_ListinoSale::Ins_Click);
    connect(Command3, &QPushButton::clicked, this, &F_ListinoSale::Command3_Click);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_ListinoSale::RigheArt_Click);
    connect(Cerca, &QPushButton::clicked, this, &F_ListinoSale::Cerca_Click);
    connect(CL, &QPushButton::clicked, this, &F_ListinoSale::CL_Click);
    connect(Command1, &QPushButton::clicked, this, &F_ListinoSale::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &F_ListinoSale::Command6_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ListinoSale::Fine_Click);
    // editTextChanged also comes when the program sets the text, so the colour follows a row
    // chosen from the grid and goes through the same lookup when the box is emptied.
    for (QComboBox *box : {CodiceTipologia, CodiceTipologiaRic})
        connect(box, &QComboBox::editTextChanged, this, [this, box] { coloraTipologia(box); });

    // Escape on the grid drops the chosen row, but first offers to save its changes; if the row
    // may not be left, both grid and boxes stay as they are.
    m_tasti->escape(RigheArt, [this] {
        if (!lasciaVoce(m_sala, &F_ListinoSale::Ins_Click))
            return;
        PulisciGriglia();
        PulisciCampi();
    });
    rooms::ComandiListino::invioAlSuccessivo(*m_tasti, {Listino, CodiceTipologia, Evento, Giorno, Prezzo});
    rooms::ComandiListino::invioConAliquota(*m_tasti, Prezzo, Iva, m_ctx.stato.configurazione.IvaPrenotazioniSale);
    m_tasti->invio(Iva, [this] { Ins_Click(); });
    m_tasti->alFocus(Prezzo, F::SelezionaTutto);
    m_tasti->alFocus(Iva, F::SelezionaTutto);
    // The widgets listed here must be line edits or combo boxes: eventFilter treats whatever is
    // not a QLineEdit as a QComboBox, without a check.
    for (QWidget *w : std::initializer_list<QWidget *>{CodiceTipologia, Giorno, EventoPasti, Prezzo, Colazione, Pranzo, Cena})
        w->installEventFilter(this);
}

bool F_ListinoSale::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return vm::ui::Form::eventFilter(watched, event);
    const auto *tasto = static_cast<QKeyEvent *>(event);
    const int key = tasto->key();
    // These keys go on before the tests below because Enter, Escape and Tab carry a text of their
    // own and the last line would discard them as typing.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return vm::ui::Form::eventFilter(watched, event);
    auto *decimale = qobject_cast<QLineEdit *>(watched);
    if (decimale) { // the money boxes: the decimal point is typed as the comma
        if (tasto->text() == QLatin1String(".")) {
            // insert replaces the selection: with the whole price selected on entry, typing a
            // point leaves just the comma.
            decimale->insert(QStringLiteral(","));
            return true;
        }
        return vm::ui::Form::eventFilter(watched, event);
    }
    // The hall type and the events of the meal frame come from their lists: Backspace empties the
    // box. The weekday comes from its list too: Backspace deletes one letter.
    if (key == Qt::Key_Backspace) {
        if (watched == Giorno)
            return vm::ui::Form::eventFilter(watched, event);
        static_cast<QComboBox *>(watched)->setEditText(QString());
        return true;
    }
    // A letter has a text and is swallowed; an arrow key has none and reaches the list.
    return !tasto->text().isEmpty(); // no typing; moving through the list stays
}

void F_ListinoSale::Form_Load()
{
    centreOnScreen();
    // The lists come before the grids, because filling them empties the search boxes that the grid
    // reads use.
    CaricaTipologie_Click();
    CaricaListini_Click();
    CaricaEventi_Click();
    Aggiorna_Click();
    AggiornaPasti_Click();
    m_sala.aggiungi({Indice, Listino, CodiceTipologia, Evento, Giorno, Prezzo, Iva});
    m_pasti.aggiungi({IndicePasti, ListinoPasti, EventoPasti, Colazione, Pranzo, Cena});
    // Fixed after all the fills, so that a window just opened counts as unchanged.
    m_sala.fissa();
    m_pasti.fissa();
}

bool F_ListinoSale::confirmClose()
{
    if (!scrivibile())
        return true; // nothing it could save
    // The meals first: emptying the hall row after its save empties an unchanged meal row as well.
    return shared::ChiediSalvataggio(m_ctx.dialogs, {{m_pasti, [this] { InsPasti_Click(); }}, {m_sala, [this] { Ins_Click(); }}});
}

bool F_ListinoSale::lasciaVoce(const vm::ui::RecordMostrato &voce, void (F_ListinoSale::*registra)())
{
    // The tests run from left to right: an unchanged row, or a user who cannot write, passes
    // without a question. Otherwise the answer decides, with registra as the save it may run.
    return !voce.modificato() || !scrivibile() || shared::ChiediSalvataggio(m_ctx.dialogs, voce, [this, registra] { (this->*registra)(); });
}

void F_ListinoSale::Form_Activate()
{
    rooms::ComandiListino(m_ctx).mostraStampante(*Command1);
    SettaPermessiUtente();
}

void F_ListinoSale::SettaPermessiUtente()
{
    // Disabling the buttons is not the whole protection: Enter in Iva calls Ins_Click directly, so
    // Ins_Click and Command3_Click test the right to write themselves.
    if (scrivibile())
        return;
    for (QPushButton *b : {Ins, Command3, InsPasti, Command2})
        b->setEnabled(false);
}

void F_ListinoSale::coloraTipologia(QComboBox *box)
{
    const double colore = shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).TrovaColoreTipologiaSala(box->currentText());
    rooms::controls::sfondo(*box, rooms::ColoriCamere::daArchivio(colore));
}

void F_ListinoSale::CaricaTipologie_Click()
{
    const QStringList codici = m_listino.tipologie();
    riempi(CodiceTipologia, codici, QString());
    riempi(CodiceTipologiaRic, codici, QString());
}

void F_ListinoSale::CaricaListini_Click()
{
    // Read before the fills, which clear the boxes. The two editing boxes get their text back,
    // while the search box ListinoRic is left empty.
    const QString listino = Listino->currentText(), pasti = ListinoPasti->currentText();
    const QStringList listini = m_listino.listini();
    riempi(Listino, listini, listino);
    riempi(ListinoRic, listini, QString());
    riempi(ListinoPasti, listini, pasti);
}

void F_ListinoSale::CaricaEventi_Click()
{
    const QString evento = Evento->currentText(), pasti = EventoPasti->currentText();
    const QStringList eventi = m_listino.eventi();
    riempi(Evento, eventi, evento);
    riempi(EventoRic, eventi, QString());
    riempi(EventoPasti, eventi, pasti);
}

void F_ListinoSale::Aggiorna_Click()
{
    // Also replaces m_elenco, so the grid and the rows as read come from the same query;
    // mostraRiga relies on that.
    const QList<QStringList> righe =
        m_listino.righe(ListinoRic->currentText(), CodiceTipologiaRic->currentText(), EventoRic->currentText(), &m_elenco);
    rooms::ComandiListino::riempiGriglia(*RigheArt, righe, 7);
    DimensionaGriglia_Click();
}

void F_ListinoSale::DimensionaGriglia_Click()
{
    // The two arrays run in parallel, one entry per grid column: column 0 has neither box nor
    // title, and column 5, aligned to the right below, is Prezzo.
    const QWidget *campi[] = {nullptr, Listino, CodiceTipologia, Evento, Giorno, Prezzo, Iva};
    const QString titoli[] = {QString(),
                              QStringLiteral("Listino"),
                              QStringLiteral("Cod. Tipologia"),
                              QStringLiteral("Evento"),
                              QStringLiteral("Giorno"),
                              QStringLiteral("Prezzo"),
                              rooms::AliquotaListino::etichetta(m_ctx.stato.configurazione.SiglaImposta)};
    rooms::ComandiListino::dimensionaColonne(*RigheArt, campi, titoli);
    RigheArt->setColAlignment(5, Qt::AlignRight | Qt::AlignBottom);
}

void F_ListinoSale::PulisciCampi()
{
    Indice->clear();
    // Goes together with Indice: boxes emptied for a new row must not keep the loaded form of the
    // old one, or the next save would be compared with it.
    m_caricata = {};
    for (QComboBox *box : {CodiceTipologia, Evento, Giorno})
        box->setEditText(QString());
    for (QLineEdit *e : {Prezzo, Iva})
        e->clear(); // the list keeps its text
    // After the emptying, so that the empty boxes, and the price list text left in Listino, become
    // the unchanged state.
    m_sala.fissa();
    // The meal row goes with the hall row, whole, so that no meal row is ever written from prices
    // emptied under its key; a meal row with changes is the operator's typing and stays as typed.
    if (!m_pasti.modificato()) {
        PulisciGrigliaPasti();
        PulisciCampiPasti();
    }
}

void F_ListinoSale::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_ListinoSale::RigheArt_Click()
{
    // Leaving the shown row may run Ins_Click, which refills the grid, so the row to show is the
    // one RigaScelta returns and not the one clicked.
    const int r = shared::RigaScelta(m_sala, [this] { return lasciaVoce(m_sala, &F_ListinoSale::Ins_Click); }, *RigheArt, RigheArt->row());
    if (r < 1)
        return; // the title row, or the row shown stays
    mostraRiga(r);
}

void F_ListinoSale::mostraRiga(int r)
{
    rooms::ComandiListino(m_ctx).scegliRiga(*RigheArt, r, *Indice, {Listino, CodiceTipologia, Evento, Giorno, Prezzo, Iva});
    // Follows scegliRiga, which puts the chosen row's key in Indice; the row as read is then found
    // by that key and not by its place in the grid.
    m_caricata = m_elenco.riga(LetturaCampi::indice(Indice->text()));
    m_sala.fissa();
}

void F_ListinoSale::Ins_Click()
{
    if (!rooms::ComandiListino(m_ctx).scritturaConsentita())
        return;
    // With a price list chosen, an empty day becomes Tutti, visibly in the box and before the row
    // is gathered. Without a price list the day is left alone.
    if (!Listino->currentText().isEmpty() && Giorno->currentText().isEmpty())
        Giorno->setEditText(QString::fromLatin1(ListinoSale::Tutti));
    RigaListinoSale riga{LetturaCampi::indice(Indice->text()), Listino->currentText(), CodiceTipologia->currentText(),
                         Evento->currentText(), Giorno->currentText(), Prezzo->text(), Iva->text(), m_caricata};
    const QString imposta = rooms::AliquotaListino::etichetta(m_ctx.stato.configurazione.DescrizioneImposta);
    if (const std::optional<rooms::Rifiuto> rifiuto = ListinoSale::controlla(riga, imposta)) {
        rifiuta(*rifiuto);
        return;
    }
    // Asked after the checks, so nobody confirms an update that would then be refused, and just
    // for a row that is already stored.
    if (m_listino.esiste(riga.indice) && !rooms::ComandiListino(m_ctx).confermaAggiornamento())
        return;
    const auto salva = [this](auto &r, auto *scontro) { return m_listino.salva(r, scontro); };
    // On false the boxes are not emptied by the steps below. The key is copied into the reload
    // callback, which therefore does not depend on riga while the save works on it.
    if (!rooms::RigaSceltaDaElenco::salvaRiga(m_ctx.dialogs, riga, salva, [this, indice = riga.indice] { ricarica(indice); }))
        return;
    PulisciCampi();
    Aggiorna_Click(); // under the search in force
    // After Aggiorna_Click, because these two fills empty ListinoRic and EventoRic, which it reads
    // for the search.
    CaricaListini_Click();
    CaricaEventi_Click();
    CodiceTipologia->setFocus();
}

void F_ListinoSale::ricarica(std::int32_t indice)
{
    // Hands over the steps of a reload: read the list again, show the row if its key is still
    // there, otherwise clear the highlight and the boxes.
    rooms::RigaSceltaDaElenco::ricarica(*RigheArt, indice, [this] { Aggiorna_Click(); }, [this](int r) { mostraRiga(r); }, [this] {
        PulisciGriglia();
        PulisciCampi();
    });
}

void F_ListinoSale::Command3_Click()
{
    if (!rooms::ComandiListino(m_ctx).scritturaConsentita())
        return;
    const rooms::ComandiListino comandi(m_ctx);
    const std::int32_t indice = comandi.rigaDaCancellare(*Indice);
    // Index 0 means there is nothing to delete and ends the method before the table is touched. In
    // the other case the loaded row goes along, and a clash leads to ricarica for the same key.
    if (indice == 0
        || !rooms::RigaSceltaDaElenco::cancella(
            m_ctx.dialogs, [&](auto &conflitto) { return m_listino.cancella(indice, m_caricata, &conflitto); },
            [this, indice] { ricarica(indice); }))
        return;
    PulisciCampi();
    CaricaListini_Click();
    CaricaEventi_Click();
    // Here the fills come first, so ListinoRic and EventoRic are already empty and just the hall
    // type search still narrows the grid.
    Aggiorna_Click();
    comandi.operazioneEffettuata();
}

void F_ListinoSale::rifiuta(const rooms::Rifiuto &rifiuto)
{
    m_ctx.dialogs.message(rifiuto.messaggio, Buttons::Ok, Icon::Critical);
    // The focus is moved after the message, so that the box named by the refusal is ready for
    // typing once it is closed.
    campoRifiutato(*this, rifiuto.campo);
}

void F_ListinoSale::Cerca_Click()
{
    Aggiorna_Click();
    AggiornaPasti_Click();
}

void F_ListinoSale::CL_Click()
{
    if (!confirmLeave())
        return;
    for (QComboBox *box : {ListinoRic, CodiceTipologiaRic, EventoRic})
        box->setEditText(QString());
    PulisciCampi();
    // Needed besides PulisciCampi, which leaves a meal row with changes as typed; by now the
    // operator has agreed to leave both rows.
    PulisciCampiPasti();
    Cerca_Click();
}

QStringList F_ListinoSale::righeStampa() const
{
    // Takes the lines from the grid as it stands, so a search in force narrows the print too.
    // Columns 5 and 6 are Prezzo and Iva.
    return shared::StampaVisualizzati::righe(*RigheArt, {5, 6}, vm::core::Clock::today());
}

void F_ListinoSale::Command1_Click()
{
    rooms::ComandiListino(m_ctx).stampa(righeStampa(), false, this);
}

void F_ListinoSale::Command6_Click()
{
    rooms::ComandiListino(m_ctx).selezionaStampante();
}

void F_ListinoSale::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::halls
