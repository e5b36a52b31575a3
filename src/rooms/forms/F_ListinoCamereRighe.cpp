// The room price lists window's row commands: choosing a row, saving, deleting, printing.
#include "rooms/forms/F_ListinoCamere.h"

#include "rooms/AliquotaListino.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/ComandiListino.h"
#include "rooms/forms/RigaSceltaDaElenco.h"
#include "rooms/forms/RoomsContext.h"

#include "shared/forms/DomandaModifiche.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/StampaVisualizzati.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace vm::rooms {

// Only the key is converted here; dates, price, tax and nights stay as typed so that
// ListinoCamere::controlla judges the operator's own text. The row also carries m_caricata, the
// copy the save is compared with.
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
    riga.caricata = m_caricata;
    return riga;
}

void F_ListinoCamere::RigheArt_Click()
{
    const int r = shared::RigaScelta(*this, *RigheArt, RigheArt->row());
    if (r < 1)
        return; // the title row: an empty list; or the row shown stays
    mostraRiga(r);
}

void F_ListinoCamere::mostraRiga(int r)
{
    // The order matters: the key must be in Indice before m_caricata is looked up by it, and the
    // record is fixed last, so that a row just loaded does not count as changed.
    ComandiListino(m_ctx).scegliRiga(*RigheArt, r, *Indice, {Listino, CodiceTipologia, Dal, Al, Prezzo, Iva, Giorni});
    m_caricata = m_elenco.riga(LetturaCampi::indice(Indice->text()));
    m_record.fissa();
}

void F_ListinoCamere::Ins_Click()
{
    if (!ComandiListino(m_ctx).scritturaConsentita())
        return;
    const QString sigla = AliquotaListino::etichetta(m_ctx.stato.configurazione.SiglaImposta);
    RigaListinoCamere riga = rigaMostrata();
    const ComandiListino comandi(m_ctx);
    if (const std::optional<Rifiuto> rifiuto = ListinoCamere::controlla(riga, sigla)) {
        comandi.rifiuta(*this, *rifiuto);
        return;
    }
    // A key not yet stored is a new row and raises no question.
    if (m_listino.esiste(tipo(), riga.indice) && !comandi.confermaAggiornamento())
        return;
    // An empty block or one of no nights is one night: the box shows what is stored.
    if (shared::LeggiNumeroDigitato(riga.giorni) == 0.0)
        Giorni->setText(QStringLiteral("1"));
    // The row was read before the box could be set to 1, so it takes the nights again: with 0
    // typed, both now hold 1.
    riga.giorni = Giorni->text();
    const auto salva = [this](auto &r, auto *scontro) { return m_listino.salva(tipo(), r, scontro); };
    // False means nothing was written; the boxes then hold either the row read again or what was
    // typed, and the clearing below must not touch them.
    if (!RigaSceltaDaElenco::salvaRiga(m_ctx.dialogs, riga, salva, [this, indice = riga.indice] { ricarica(indice); }))
        return;
    PulisciCampi();
    Aggiorna();
    // The choices are read again after the save, so that a list name first used by this row can be
    // offered.
    SettaOggetti();
    CodiceTipologia->setFocus();
}

void F_ListinoCamere::ricarica(std::int32_t indice)
{
    // A row still listed is shown through mostraRiga, which also renews m_caricata and the record,
    // so the next save compares with the fresh reading.
    RigaSceltaDaElenco::ricarica(*RigheArt, indice, [this] { Aggiorna(); }, [this](int r) { mostraRiga(r); }, [this] {
        PulisciGriglia();
        PulisciCampi();
    });
}

void F_ListinoCamere::Command15_Click()
{
    const ComandiListino comandi(m_ctx);
    if (!comandi.scritturaConsentita())
        return;
    const std::int32_t indice = comandi.rigaDaCancellare(*Indice);
    // Key 0 means there is no row to delete, and the test stops before the delete is tried.
    if (indice == 0
        || !RigaSceltaDaElenco::cancella(
            m_ctx.dialogs, [&](auto &conflitto) { return m_listino.cancella(tipo(), indice, m_caricata, &conflitto); },
            [this, indice] { ricarica(indice); }))
        return;
    PulisciCampi();
    // The list names are read again because the deleted row may have been the last of its list.
    CaricaListini();
    Aggiorna();
    comandi.operazioneEffettuata();
}

void F_ListinoCamere::Command1_Click()
{
    // The print lines are taken from the grid as it stands, not read again from the stored price
    // lists.
    const QStringList righe = shared::StampaVisualizzati::righe(*RigheArt, {5, 6, 7}, vm::core::Clock::today());
    ComandiListino(m_ctx).stampa(righe, ComandiListino::suPdf(*StampaPdf, *AbilitaStampaPdf), this);
}

void F_ListinoCamere::Command6_Click()
{
    ComandiListino(m_ctx).selezionaStampante();
}

} // namespace vm::rooms
