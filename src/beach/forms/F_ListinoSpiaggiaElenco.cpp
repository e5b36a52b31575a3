// The beach price list window's list: the grid of the reference year, its search, the deletion
// of the row selected and the print of the rows shown.
#include "beach/forms/F_ListinoSpiaggia.h"
#include "beach/forms/StampaListinoSpiaggia.h"

#include "rooms/AliquotaListino.h"
#include "rooms/forms/ComandiListino.h"
#include "rooms/forms/RigaSceltaDaElenco.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/ContestoForm.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/StampaVisualizzati.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::beach {

// AnnoDestinazione has no connection of its own: Command3_Click reads it when pressed.
void F_ListinoSpiaggia::connectElenco()
{
    connect(Cerca, &QPushButton::clicked, this, &F_ListinoSpiaggia::Cerca_Click);
    connect(CL, &QPushButton::clicked, this, &F_ListinoSpiaggia::CL_Click);
    connect(Command15, &QPushButton::clicked, this, &F_ListinoSpiaggia::Command15_Click);
    connect(Command1, &QPushButton::clicked, this, &F_ListinoSpiaggia::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &F_ListinoSpiaggia::Command6_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ListinoSpiaggia::Fine_Click);
    connect(AnnoPartenza, &QComboBox::activated, this, &F_ListinoSpiaggia::AnnoPartenza_Click);
    connect(Command3, &QPushButton::clicked, this, &F_ListinoSpiaggia::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &F_ListinoSpiaggia::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &F_ListinoSpiaggia::Command2_Click);
}

// Refills the grid for the reference year. The search boxes are read as they stand, so text typed
// there counts at the next refill even if Cerca was not pressed.
void F_ListinoSpiaggia::Aggiorna_Click()
{
    const RicercaListinoSpiaggia ricerca{ListinoRic->currentText(), DescrizioneRic->currentText(), SettoreRic->currentText(),
                                         TipoRic->currentText()};
    // The rows as read go into m_righeLette in the same call. mostraRiga looks them up by Indice,
    // so grid and m_righeLette must come from the same reading.
    const QList<QStringList> righe = m_elenco.righe(annoRiferimento(), ricerca, &m_righeLette);
    rooms::ComandiListino::riempiGriglia(*RigheArt, righe, ElencoListinoSpiaggia::Colonne);
    DimensionaGriglia_Click();
}

void F_ListinoSpiaggia::DimensionaGriglia_Click()
{
    // Each column is as wide as its entry field and 20 twips more; Indice and Tipo are hidden.
    const QWidget *campi[ElencoListinoSpiaggia::Colonne] = {nullptr, Listino, Codice, Descrizione, Dal, Al, Settore, Prezzo, Iva, Giorni,
                                                            nullptr};
    // Same order as the fields above, one title for each column. The title over Iva comes from the
    // configuration, so it can differ between installations.
    const QString titoli[ElencoListinoSpiaggia::Colonne] = {QString(),
                                                            QStringLiteral("Listino"),
                                                            QStringLiteral("Cod."),
                                                            QStringLiteral("Descrizione"),
                                                            QStringLiteral("Dal (gg/mm)"),
                                                            QStringLiteral("Al (gg/mm)"),
                                                            QStringLiteral("Settore"),
                                                            QStringLiteral("Prezzo"),
                                                            rooms::AliquotaListino::etichetta(m_ctx.stato.configurazione.SiglaImposta),
                                                            QStringLiteral("Giorni"),
                                                            QStringLiteral("Tipo")};
    rooms::ComandiListino::dimensionaColonne(*RigheArt, campi, titoli);
    // Columns 4 and 5 are Dal and Al, centred like their entry fields; the price is set to the
    // right for the same reason.
    RigheArt->setColAlignment(4, Qt::AlignHCenter | Qt::AlignBottom);
    RigheArt->setColAlignment(5, Qt::AlignHCenter | Qt::AlignBottom);
    RigheArt->setColAlignment(ElencoListinoSpiaggia::ColonnaPrezzo, Qt::AlignRight | Qt::AlignBottom);
}

// Removes the highlight only: the rows stay in the grid, and the entry is emptied separately by
// PulisciCampi.
void F_ListinoSpiaggia::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_ListinoSpiaggia::Cerca_Click()
{
    Aggiorna_Click();
}

// TipoRic is emptied as well, while the chosen option stays. If a row of another type is then
// picked, mostraRiga switches the option to match.
void F_ListinoSpiaggia::CL_Click()
{
    for (QComboBox *box : {ListinoRic, DescrizioneRic, SettoreRic, TipoRic})
        box->setEditText(QString());
    Cerca_Click();
}

// Deletes the row shown in the entry, known by Indice, and not whatever is highlighted in the
// grid.
void F_ListinoSpiaggia::Command15_Click()
{
    if (!rooms::ComandiListino(m_ctx).scritturaConsentita())
        return;
    const std::int32_t indice = rooms::ComandiListino(m_ctx).rigaDaCancellare(*Indice);
    // An index of 0 means there is no row to delete, and || then skips the deletion. cancella gets
    // the row as it was read together with the index, and a place to report a conflict; ricarica
    // is the way to read the row again.
    if (indice == 0
        || !rooms::RigaSceltaDaElenco::cancella(
            m_ctx.dialogs,
            [&](auto &conflitto) { return m_elenco.cancella(indice, m_caricata, &conflitto) == ElencoListinoSpiaggia::Esito::Eseguito; },
            [this, indice] { ricarica(indice); }))
        return;
    // Only now can the entry be emptied, as the deletion needed m_caricata. The lists are reloaded
    // because the row may have been the last to use its list name or sector.
    PulisciCampi();
    CaricaCampi_Click();
    Aggiorna_Click(); // under the search in force
    operazioneEffettuata();
}

// The cells are taken from the grid and not read again from the store, so a search that narrows
// the list narrows the print too. The date is the day of printing.
QStringList F_ListinoSpiaggia::righeStampa() const
{
    return StampaListinoSpiaggia::righe(vm::core::Clock::today(), AnnoRiferimento->currentText(),
                                       StampaListinoSpiaggia::larghezzeStampa(), shared::StampaVisualizzati::celle(*RigheArt));
}

void F_ListinoSpiaggia::Command1_Click()
{
    rooms::ComandiListino(m_ctx).stampa(righeStampa(), rooms::ComandiListino::suPdf(*StampaPdf, *AbilitaStampaPdf), this);
}

void F_ListinoSpiaggia::Command6_Click()
{
    rooms::ComandiListino(m_ctx).selezionaStampante();
}

// Called from eventFilter when the mouse button is released on the label, which makes the picture
// act as part of the check box.
void F_ListinoSpiaggia::Picture1_Click()
{
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

// The window is unloaded only if confirmLeave agrees; otherwise it stays open with the row as it
// was.
void F_ListinoSpiaggia::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::beach
