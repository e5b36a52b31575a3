// The beach booking form's places: the tabs, the selected place and the add/modify-place frame.
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "beach/PostiPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "core/Clock.h"
#include "shared/AvailabilityRules.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace vm::beach {

using bookings::CampiScheda;

// Keeps the booking's places in ElencoArticoliPrenotati, shown as one tab per place plus a last
// tab for adding. Tabs count from 0 and places from 1: with two places the third tab gives 3,
// equal to the tab count, which means "add". What is typed in FrameAggiungiArticolo is checked by
// Command5_Click, which enables Command2 when the place is free; Command2_Click puts it in the
// array, and Command7_Click empties the frame and returns to the first tab. The places stay in the
// form's memory until prenotazione() collects them for the save.
int F_PrenotazioneSpiaggia::tabSelezionato() const
{
    return TabArticoli->currentIndex() + 1;
}

// Counts the places up to the first element with an empty code, so the filled elements must stay
// contiguous from 1: a gap would hide the places after it.
int F_PrenotazioneSpiaggia::numeroPosti() const
{
    int n = 0;
    // The limit is tested before the element is read, so a full array is not read past its last
    // place.
    while (n < PrenotazioneSpiaggia::MassimoPosti && !ElencoArticoliPrenotati[std::size_t(n + 1)].codice.isEmpty())
        ++n;
    return n;
}

void F_PrenotazioneSpiaggia::TabArticoli_Click()
{
    PulisciGrigliaAttrezzature();
    PulisciCampiAttrezzature();
    const int i = tabSelezionato();
    // The add tab has no element in the array, so it must return before the place is read below.
    if (i >= TabArticoli->count()) {
        CaricaArticoliInAggiungiModificaArticolo();
        Command2->setText(QStringLiteral("Aggiungi Articolo >>"));
        FrameAggiungiArticolo->show();
        FrameAggiungiArticolo->raise();
        Command12->hide();
        ModificaArticolo->hide();
        return;
    }
    ModificaArticolo->show();
    FrameAggiungiArticolo->hide();
    Command12->show();
    // Command2 belongs to the add/modify frame; it is enabled again only by a successful check in
    // Command5_Click.
    Command2->setEnabled(false);
    const PostoPrenotazioneSpiaggia &p = ElencoArticoliPrenotati[std::size_t(i)];
    Cod->setText(p.codice);
    Des->setText(p.descrizione);
    Num->setText(p.numero);
    Da->setText(p.dal);
    A->setText(p.al);
    ModificaArticolo->setText(QStringLiteral("MODIFICA ARTICOLO: ") + p.descrizione + QStringLiteral(" ") + p.numero + QStringLiteral(" (")
                              + p.dal + QStringLiteral(" ") + p.al + QStringLiteral(")"));
    DimensionaGriglia_Click();
}

void F_PrenotazioneSpiaggia::CaricaArticoliInAggiungiModificaArticolo()
{
    // Emptied before the connection is tested, so a closed database leaves an empty list rather
    // than an old one.
    AggiungiDescrizioneArticolo->clear();
    if (!m_db.isOpen())
        return;
    m_ctx.errori.step([&] {
        for (const QString &articolo : m_db.columnTexts(
                 QStringLiteral("SELECT Articolo FROM TabellaTipologieArticoliSpiaggia WHERE Tipo = 'Prenotabile' ORDER BY Articolo DESC")))
            AggiungiDescrizioneArticolo->addItem(articolo);
    });
    // A combo box selects the first item added to an empty list; clearing the text leaves no
    // article proposed.
    AggiungiDescrizioneArticolo->setEditText(QString());
}

void F_PrenotazioneSpiaggia::ModificaArticolo_Click()
{
    const int i = tabSelezionato();
    if (i >= TabArticoli->count())
        return;
    CaricaArticoliInAggiungiModificaArticolo();
    // This caption is also the mode: Command5_Click and Command2_Click compare it with the
    // "Aggiungi" text, so changing one literal means changing them all.
    Command2->setText(QStringLiteral("Modifica Articolo >>"));
    const PostoPrenotazioneSpiaggia &p = ElencoArticoliPrenotati[std::size_t(i)];
    AggiungiDal->setText(p.dal);
    AggiungiAl->setText(p.al);
    AggiungiCodiceArticolo->setText(p.codice);
    AggiungiDescrizioneArticolo->setEditText(p.descrizione);
    AggiungiNumeroArticolo->setText(p.numero);
    FrameAggiungiArticolo->show();
    FrameAggiungiArticolo->raise();
    Command12->hide();
    ModificaArticolo->hide();
}

// Tells whether the typed place is free, first against the other places in the form, then through
// m_registrazione.
void F_PrenotazioneSpiaggia::Command5_Click()
{
    // Disabled before the checks, so that an early return cannot leave an earlier result valid.
    Command2->setEnabled(false);
    const auto dal = CampiScheda::data(AggiungiDal->text()), al = CampiScheda::data(AggiungiAl->text());
    if (AggiungiCodiceArticolo->text().isEmpty() || AggiungiNumeroArticolo->text().isEmpty() || !dal || !al) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, valorizzare correttamente tutti i campi"), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    // Equal dates pass: a place can be taken for a single day.
    if (*dal > *al) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, valorizzare correttamente le date"), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    const QString codice = AggiungiCodiceArticolo->text(), numero = AggiungiNumeroArticolo->text();
    const bool modifica = Command2->text() != QStringLiteral("Aggiungi Articolo >>");
    bool occupato = false;
    for (int k = 1; k <= numeroPosti() && !occupato; ++k) {
        // A place being modified would overlap with itself, so its own tab is skipped.
        if (modifica && k == tabSelezionato())
            continue;
        const PostoPrenotazioneSpiaggia &p = ElencoArticoliPrenotati[std::size_t(k)];
        const auto pDal = CampiScheda::data(p.dal), pAl = CampiScheda::data(p.al);
        // A place whose dates cannot be read counts as taken, and the || keeps the empty optionals
        // from being dereferenced.
        occupato = !pDal || !pAl || shared::AvailabilityRules::SovrapposizioneArticoliSpiaggia(codice, numero, *dal, *al, p.codice, p.numero, *pDal, *pAl);
    }
    // Asked only when the form's own places leave the period free; a value returned means that the
    // place is taken.
    if (!occupato)
        occupato = m_registrazione.postoImpegnato(chiave(), {{codice, QString(), numero, dal->toDateText(), al->toDateText()}}).has_value();
    QPalette colori = StatoArticolo->palette();
    if (occupato) {
        StatoArticolo->setText(QStringLiteral("ATTENZIONE L'ARTICOLO SELEZIONATO E' GIA' IMPEGNATO PER IL PERIODO SCELTO"));
        colori.setColor(QPalette::Window, palette().color(QPalette::Window));
    } else {
        StatoArticolo->setText(QStringLiteral("ARTICOLO LIBERO"));
        colori.setColor(QPalette::Window, ui::Dialogs::fromWindowsRgb(ColoreLibero));
        Command2->setEnabled(true);
    }
    StatoArticolo->setPalette(colori);
}

void F_PrenotazioneSpiaggia::Command2_Click()
{
    PostoPrenotazioneSpiaggia posto{AggiungiCodiceArticolo->text(), AggiungiDescrizioneArticolo->currentText(), AggiungiNumeroArticolo->text(),
                        CampiScheda::data(AggiungiDal->text()).value_or(vm::DateTime()).toDateText(),
                        CampiScheda::data(AggiungiAl->text()).value_or(vm::DateTime()).toDateText()};
    if (Command2->text() == QStringLiteral("Aggiungi Articolo >>")) {
        // The first free element: with three places the new one goes to 4.
        const int slot = numeroPosti() + 1;
        if (slot > PrenotazioneSpiaggia::MassimoPosti) {
            m_ctx.dialogs.message(QStringLiteral("Attenzione, una prenotazione non può contenere più di 100 articoli"), ui::Buttons::Ok,
                                  ui::Icon::Critical);
            return; // the frame stays open with what was typed
        }
        ElencoArticoliPrenotati[std::size_t(slot)] = posto;
        aggiungiTabPosto(slot, true);
    } else {
        const int i = tabSelezionato();
        // Without this the rebuilt place would lose the index it had, since the frame has no field
        // for it.
        posto.indice = ElencoArticoliPrenotati[std::size_t(i)].indice; // the same place, changed
        ElencoArticoliPrenotati[std::size_t(i)] = posto;
        aggiungiTabPosto(i, true);
    }
    Command7_Click();
}

// Closes the frame both after a place is stored and when called on its own, dropping what was
// typed.
void F_PrenotazioneSpiaggia::Command7_Click()
{
    for (QLineEdit *box : {AggiungiDal, AggiungiAl, AggiungiCodiceArticolo, AggiungiNumeroArticolo})
        box->clear();
    AggiungiDescrizioneArticolo->setEditText(QString());
    StatoArticolo->setText(QStringLiteral("Stato Articolo ..."));
    StatoArticolo->setPalette(palette());
    Command2->setEnabled(false);
    ModificaArticolo->show();
    Command12->show();
    FrameAggiungiArticolo->hide();
    // Setting the index a tab bar already has emits no change, so the first tab is refreshed by
    // hand. In a booking without places that tab is the add tab, and the refresh shows the frame
    // again, which is why it comes after the hide.
    if (TabArticoli->currentIndex() == 0)
        TabArticoli_Click();
    else
        TabArticoli->setCurrentIndex(0);
}

// Proposes the configured season, placed in the current year, as the equipment's period; a limit
// that is missing leaves its field as it was.
void F_PrenotazioneSpiaggia::Command12_Click()
{
    const auto stagione = PostiPrenotazioneSpiaggia::Stagione::di(m_ctx.stato.configurazione.StagionaleDal,
                                                                 m_ctx.stato.configurazione.StagionaleAl, core::Clock::today().year());
    if (stagione.dal)
        DalAttrezzatura->setText(stagione.dal->toDateText());
    if (stagione.al)
        AlAttrezzatura->setText(stagione.al->toDateText());
    Listino->setFocus();
}

} // namespace vm::beach
