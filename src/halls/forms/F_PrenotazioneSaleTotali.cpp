// The hall booking window's totals, deposits, planning, companies, permissions and keys.
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/TipologieSale.h"
#include "halls/forms/HallsContext.h"

#include "bookings/forms/F_Acconti.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vm::halls {

namespace {

// Turns the numeric keypad's decimal point into the decimal comma in an amount box, and runs a
// box's leaving handler.
class CampiImporto : public QObject
{
public:
    explicit CampiImporto(QObject *parent) : QObject(parent) {}

    void virgola(QLineEdit *campo)
    {
        campo->installEventFilter(this);
        m_virgola.insert(campo);
    }
    void uscita(QLineEdit *campo, std::function<void()> azione)
    {
        campo->installEventFilter(this);
        m_uscita.insert(campo, std::move(azione));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && m_virgola.contains(watched)) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->text() == QLatin1String(".")) {
                static_cast<QLineEdit *>(watched)->insert(QStringLiteral(","));
                return true;
            }
        }
        if (event->type() == QEvent::FocusOut && m_uscita.contains(watched))
            m_uscita.value(watched)();
        return false;
    }

private:
    QSet<QObject *> m_virgola;
    QHash<QObject *, std::function<void()>> m_uscita;
};

} // namespace

void F_PrenotazioneSale::connectKeys()
{
    auto *importi = new CampiImporto(this);
    for (QLineEdit *campo : {Abbuono, Totale, Qta, Prezzo})
        importi->virgola(campo);
    importi->uscita(Abbuono, [this] { Abbuono_LostFocus(); });
    importi->uscita(DataPrenotazione, [this] { DataPrenotazione_LostFocus(); });
    m_tasti->invio(Contatto, [this] { Telefono->setFocus(); });
    m_tasti->invio(Telefono, [this] { InsRiferimenti_Click(); });
    m_tasti->invio(IvaSala, [this] { InsSala_Click(); });
    m_tasti->invio(Iva, [this] { Ins_Click(); });
    m_tasti->invio(Qta, [this] { Prezzo->setFocus(); });
    m_tasti->invio(Prezzo, [this] { Iva->setFocus(); });
    m_tasti->escape(Griglia, [this] { Command2_Click(); });
    m_tasti->escape(RigheArt, [this] { Command3_Click(); });
    const auto importo = [this] {
        Prezzo->setText(shared::FormattaValuta(shared::ConvertiInNumero(Qta->text()) * shared::ConvertiInNumero(PrezzoUnitario->text())));
    };
    connect(Qta, &QLineEdit::textChanged, this, importo);
    connect(PrezzoUnitario, &QLineEdit::textChanged, this, importo);
}

void F_PrenotazioneSale::CalcolaTotale_Click()
{
    CalcolaTotaleGrigliaAccessori_Click();
    CalcolaTotaleGrigliaSale_Click();
    Totale->setText(shared::FormattaValuta(shared::ConvertiInNumero(TotaleSalePrenotate->text())
                                           + shared::ConvertiInNumero(TotaleAccessori->text()) - shared::ConvertiInNumero(Abbuono->text())));
}

void F_PrenotazioneSale::calcolatotali()
{
    const PrenotazioniSale::Somme s = m_prenotazioni.somme(indice());
    TotaleAcconto->setText(s.dare ? shared::FormattaValuta(*s.dare) : QStringLiteral("0,00"));
    Totale->setText(s.avere ? shared::FormattaValuta(*s.avere - shared::ConvertiInNumero(Abbuono->text())) : QStringLiteral("0,00"));
}

void F_PrenotazioneSale::Abbuono_LostFocus()
{
    Abbuono->setText(shared::FormattaValuta(shared::ConvertiInNumero(Abbuono->text())));
    CalcolaTotale_Click();
}

void F_PrenotazioneSale::Command6_Click()
{
    if (m_ctx.stato.permessi.PermessoSaleSoloLettura && !shared::ControlloPermessi::isAmministratore(m_ctx.stato.programma.UtenteCorrente))
        return;
    if (indice() == 0) {
        messaggio(QStringLiteral("Attenzione! Prima di inserire un acconto è necessario registrare la prenotazione."));
        return;
    }
    m_ctx.stato.consegne.IndicePrenotazioneDaAprire = indice();
    m_ctx.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Sale");
    m_ctx.forms.showModal<bookings::F_Acconti>(); // it refreshes the totals when it closes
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
