// The room price lists window's row commands: choosing a row, saving, deleting, printing.
#include "rooms/forms/F_ListinoCamere.h"

#include "rooms/AliquotaListino.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/RoomsContext.h"

#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/StampaVisualizzati.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace vm::rooms {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

RigaListinoCamere F_ListinoCamere::rigaMostrata() const
{
    RigaListinoCamere riga;
    riga.indice = LetturaCampi::indice(Indice->text());
    riga.listino = Listino->currentText();
    riga.codice = CodiceTipologia->currentText();
    riga.dal = Dal->text();
    riga.al = Al->text();
    riga.prezzo = Prezzo->text();
    riga.iva = Iva->text();
    riga.giorni = Giorni->text();
    return riga;
}

void F_ListinoCamere::RigheArt_Click()
{
    const int r = RigheArt->row();
    if (r < 1)
        return; // the title row: an empty list
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, r);
    Indice->setText(QString::number(LetturaCampi::indice(RigheArt->textMatrix(r, 0))));
    Listino->setEditText(RigheArt->textMatrix(r, 1));
    CodiceTipologia->setEditText(RigheArt->textMatrix(r, 2));
    Dal->setText(RigheArt->textMatrix(r, 3));
    Al->setText(RigheArt->textMatrix(r, 4));
    Prezzo->setText(RigheArt->textMatrix(r, 5));
    Iva->setText(RigheArt->textMatrix(r, 6));
    Giorni->setText(RigheArt->textMatrix(r, 7));
}

void F_ListinoCamere::Ins_Click()
{
    if (!m_listino.puoScrivere())
        return; // read-only price lists: nothing happens
    const QString sigla = AliquotaListino::etichetta(m_ctx.stato.configurazione.SiglaImposta);
    RigaListinoCamere riga = rigaMostrata();
    if (const std::optional<Rifiuto> rifiuto = ListinoCamere::controlla(riga, sigla)) {
        m_ctx.dialogs.message(rifiuto->messaggio, Buttons::Ok, Icon::Critical);
        controls::focusTo(*this, rifiuto->campo);
        return;
    }
    if (m_listino.esiste(tipo(), riga.indice)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?"),
                                 Buttons::YesNo, Icon::Question, QString(), Answer::Yes)
               == Answer::No)
        return;
    // An empty block or one of no nights is one night: the box shows what is stored.
    if (shared::LeggiNumeroDigitato(riga.giorni) == 0.0)
        Giorni->setText(QStringLiteral("1"));
    riga.giorni = Giorni->text();
    if (!m_listino.salva(tipo(), riga))
        return;
    PulisciCampi();
    Aggiorna();
    SettaOggetti();
    CodiceTipologia->setFocus();
}

void F_ListinoCamere::Command15_Click()
{
    const std::int32_t indice = LetturaCampi::indice(Indice->text());
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare la riga da cancellare"), Buttons::Ok, Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare la riga selezionata?"), Buttons::YesNo, Icon::Question,
                              QString(), Answer::No)
        == Answer::No)
        return;
    if (!m_listino.cancella(tipo(), indice))
        return;
    PulisciCampi();
    CaricaListini();
    Aggiorna();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_ListinoCamere::Command1_Click()
{
    const QStringList righe = shared::StampaVisualizzati::righe(*RigheArt, {5, 6, 7}, vm::core::Clock::today());
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    stampa.stampa(righe, !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked(), this);
}

void F_ListinoCamere::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

} // namespace vm::rooms
