// The hall booking window's totals, deposits, planning, companies, permissions and keys.
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/TipologieSale.h"
#include "halls/forms/EventiCampo.h"
#include "halls/forms/HallsContext.h"

#include "bookings/forms/F_Acconti.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/VerificaPermesso.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vm::halls {

void F_PrenotazioneSale::connectKeys()
{
    // Money and rate boxes: the decimal point is typed as the comma.
    for (QLineEdit *campo : {Abbuono, Totale, Qta, Prezzo, Iva, PrezzoColazione, PrezzoPranzo, PrezzoCena, PrezzoSala, IvaSala})
        shared::PuntoInVirgola(campo);
    auto *eventi = new EventiCampo(this);
    eventi->osserva(Abbuono, {}, [this] { Abbuono_LostFocus(); });
    eventi->osserva(DataPrenotazione, {}, [this] { DataPrenotazione_LostFocus(); });
    m_tasti->invio(Contatto, [this] { Telefono->setFocus(); });
    m_tasti->invio(Telefono, [this] { InsRiferimenti_Click(); });
    m_tasti->invio(IvaSala, [this] { InsSala_Click(); });
    m_tasti->invio(Iva, [this] { Ins_Click(); });
    m_tasti->invio(Qta, [this] { Prezzo->setFocus(); });
    m_tasti->invio(Prezzo, [this] { Iva->setFocus(); });
    m_tasti->escape(Griglia, [this] { Command2_Click(); });
    m_tasti->escape(RigheArt, [this] { Command3_Click(); });
    // The amount of an extra follows its quantity and unit price, never a number half typed.
    const auto importo = [this] { shared::MostraImportoRiga(Qta, PrezzoUnitario, Prezzo); };
    connect(Qta, &QLineEdit::textChanged, this, importo);
    connect(PrezzoUnitario, &QLineEdit::textChanged, this, importo);
}

std::optional<double> F_PrenotazioneSale::abbuonoLetto() const
{
    return shared::LeggiNumeroCampo(Abbuono->text(), QString(), shared::RegolaNumero::importo()).valore;
}

void F_PrenotazioneSale::CalcolaTotale_Click()
{
    CalcolaTotaleGrigliaAccessori_Click();
    CalcolaTotaleGrigliaSale_Click();
    // The booking's total, whatever the type filter leaves in the grid; a discount that is no
    // number leaves it as it was, for the save to refuse.
    if (const std::optional<double> abbuono = abbuonoLetto())
        Totale->setText(shared::FormattaValuta(m_totaleSale + m_totaleAccessori + m_accessoriNascosti - *abbuono));
}

void F_PrenotazioneSale::calcolatotali()
{
    const PrenotazioniSale::Somme s = m_prenotazioni.somme(indice());
    TotaleAcconto->setText(s.dare ? shared::FormattaValuta(*s.dare) : QStringLiteral("0,00"));
    // The total of the lines the grids hold: the stored ones, with the rows added or changed and not
    // saved yet, which the next save stores with it.
    if (!s.avere && Griglia->rows() <= 1 && RigheArt->rows() <= 1)
        Totale->setText(QStringLiteral("0,00"));
    else
        CalcolaTotale_Click();
}

void F_PrenotazioneSale::Abbuono_LostFocus()
{
    // A discount that reads is shown as money; any other text stays for the save to refuse.
    if (const std::optional<double> abbuono = abbuonoLetto())
        Abbuono->setText(shared::FormattaValuta(*abbuono));
    CalcolaTotale_Click();
}

void F_PrenotazioneSale::Command6_Click()
{
    if (!scritturaConsentita())
        return;
    if (indice() == 0) {
        messaggio(QStringLiteral("Attenzione! Prima di inserire un acconto è necessario registrare la prenotazione."));
        return;
    }
    m_ctx.stato.consegne.IndicePrenotazioneDaAprire = indice();
    m_ctx.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Sale");
    m_ctx.forms.showModal<bookings::F_Acconti>(); // it refreshes the totals when it closes
    // The deposits listed there are the booking's as this window knows them now.
    m_prenotazioni.rileggiAcconti(m_letto);
}

bool F_PrenotazioneSale::scritturaConsentita()
{
    // Whatever window or hand-over opened the booking (the history, the hall planning): the
    // halls' right, not read-only, at every write.
    return shared::VerificaPermesso(m_ctx.stato, shared::ControlloPermessi::Area::Sale, shared::ControlloPermessi::Azione::Modifica,
                                    m_ctx.dialogs);
}

void F_PrenotazioneSale::Command5_Click()
{
    if (m_ctx.apriPlanningSale)
        m_ctx.apriPlanningSale();
}

void F_PrenotazioneSale::SettaPermessiUtente()
{
    const auto &p = m_ctx.stato.permessi;
    if (shared::ControlloPermessi::isAmministratore(m_ctx.stato.programma.UtenteCorrente))
        return;
    if (p.PermessoSaleSoloLettura)
        for (QPushButton *b : {Registra, Cancella, Command6})
            b->setEnabled(false);
    if (p.PermessoDocumentiSoloLettura)
        Command1->setEnabled(false);
    if (!p.PermessoPlanningSale)
        Command5->setEnabled(false);
}

void F_PrenotazioneSale::CaricaComboMultiAzienda()
{
    const QString mostrato = CodiceAzienda->currentText();
    CodiceAzienda->clear();
    CodiceAzienda->addItems(TipologieSale(m_ctx.stato, m_ctx.errori).aziende());
    CodiceAzienda->setCurrentIndex(-1);
    CodiceAzienda->setEditText(mostrato);
}

void F_PrenotazioneSale::CAzienda_Click()
{
    CodiceAzienda->setCurrentIndex(-1);
    CodiceAzienda->setEditText(QString());
    if (m_ctx.codiceAziendaClick)
        m_ctx.codiceAziendaClick(*this);
}

} // namespace vm::halls
