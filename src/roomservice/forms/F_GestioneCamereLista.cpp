// The booked rooms list of F_GestioneCamere: the refresh, the choice of a row, the booking opened
// and the printout.
#include "roomservice/forms/F_GestioneCamere.h"

#include "roomservice/CamerePrenotate.h"
#include "roomservice/forms/RoomServiceContext.h"
#include "roomservice/forms/StampaListaCamere.h"

#include "bookings/forms/BookingsForms.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/EseguiStampa.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/F_SelezioneStampante.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::roomservice {

namespace {

// Turns the option boxes into the conditions of a query. The refresh and the print both use it, so
// the same boxes give both the same conditions. A day is read just when its box is ticked;
// otherwise it stays unset.
CamerePrenotate::Filtri filtriDi(const QCheckBox *inCorso, const QCheckBox *arrivo, const QLineEdit *dataArrivo,
                                 const QCheckBox *partenza, const QLineEdit *dataPartenza)
{
    // A day box that holds no date adds no condition.
    CamerePrenotate::Filtri f;
    f.inCorso = inCorso->isChecked();
    if (arrivo->isChecked())
        f.arrivo = shared::LeggiData(dataArrivo->text());
    if (partenza->isChecked())
        f.partenza = shared::LeggiData(dataPartenza->text());
    return f;
}

} // namespace

// Reads the rooms that meet the options and rebuilds the whole grid. When the archive does not
// open, the list of rows stays empty and the grid shows its title row alone.
void F_GestioneCamere::Aggiorna_Click()
{
    const CamerePrenotate::Filtri filtri = filtriDi(SoloPrenotazioniInCorso, SoloPrenotazioniconarrivoil, DataArrivo,
                                                    SoloPrenotazioniconpartenzail, DataPartenza);
    QList<CamerePrenotate::Riga> righe;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        righe = m_ctx.errori.value([&] { return CamerePrenotate::righe(*db, filtri, vm::core::Clock::today()); },
                                   QList<CamerePrenotate::Riga>());
    RigheArt->setRedraw(false);
    RigheArt->clear();
    RigheArt->setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r) {
        const CamerePrenotate::Riga &riga = righe.at(r);
        // The cells follow the order of ColonnaCamere; a new column needs its cell here and its
        // title and width in DimensionaGriglia_Click.
        const QString celle[] = {QString::number(riga.indice), QString::number(riga.indicePrenotazione), QString::number(riga.indiceRiga),
                                 riga.nroCamera, riga.codiceTipologia, riga.dal, riga.al};
        for (int c = 0; c < ColonneCamere; ++c)
            RigheArt->setTextMatrix(r + 1, c, celle[c]);
    }
    RigheArt->setRedraw(true);
    DimensionaGriglia_Click();
    // The guests shown belonged to a row of the old list, so they go with it.
    CancellaGrigliaInf();
}

void F_GestioneCamere::DimensionaGriglia_Click()
{
    static const char *const campi[] = {"indice", "indiceprenotazioneassociata", "indiceriga"};
    // The three key columns get width 0. They stay readable by code: the booking key in
    // CPrenotazione is used by RigheArt_Click and Cerca_Click.
    for (int c = CIndice; c <= CRiga; ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromLatin1(campi[c]));
        RigheArt->setColWidth(c, 0);
    }
    const std::pair<const char *, int> colonne[] = {{"Nro Camera", 1100}, {"Cod. Tipologia", 1800}, {"Arrivo", 1200}, {"Partenza", 1200}};
    // The table starts at the first visible column, hence the subtraction: CNroCamera, column 3,
    // takes entry 0 and CAl, column 6, takes entry 3.
    for (int c = CNroCamera; c < ColonneCamere; ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromLatin1(colonne[c - CNroCamera].first));
        RigheArt->setColWidth(c, colonne[c - CNroCamera].second);
    }
}

// Resets the highlight and the button caption. The hidden keys are not cleared here but in
// lasciaScelta.
void F_GestioneCamere::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
    Command1->setText(QString::fromLatin1(TestoApri) + QStringLiteral("..."));
}

std::int32_t F_GestioneCamere::chiaveNascosta(const QString &testo)
{
    return std::int32_t(shared::ConvertiInNumero(testo));
}

// Makes the current row the chosen room: it highlights the row, copies booking and room into the
// hidden boxes, names the room on the button and reloads the guests.
void F_GestioneCamere::RigheArt_Click()
{
    const int riga = RigheArt->row();
    // Row 0 holds the titles, so with an empty list there is no valid row and the previous choice
    // stays as it is.
    if (riga < 1 || riga >= RigheArt->rows())
        return;
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, riga);
    IndicePrenotazione->setText(QString::number(std::int32_t(shared::ConvertiInNumero(RigheArt->textMatrix(riga, CPrenotazione)))));
    NroCamera->setText(RigheArt->textMatrix(riga, CNroCamera));
    Command1->setText(QString::fromLatin1(TestoApri) + (NroCamera->text().isEmpty() ? QStringLiteral("...") : NroCamera->text()));
    PulisciGrigliaInf();
    // The guests have to be cleared before the load, because CaricaClientiAssociatiCamera leaves
    // the grid alone when it finds nobody and the previous room's guests would stay on show.
    CancellaGrigliaInf();
    CaricaClientiAssociatiCamera(chiaveNascosta(IndicePrenotazione->text()), NroCamera->text());
}

// Opens the booking whose key RigheArt_Click left in the hidden box; a key of 0 counts as no
// choice and does nothing.
void F_GestioneCamere::Command1_Click()
{
    const auto indice = chiaveNascosta(IndicePrenotazione->text());
    if (indice == 0 || !m_ctx.apriPrenotazione)
        return;
    // An open booking form keeps its own booking: it comes forward, and nothing is left handed
    // over for a later opening.
    if (m_ctx.prenotazioneAperta && m_ctx.prenotazioneAperta()) {
        m_ctx.dialogs.message(bookings::BookingsForms::messaggioSchedaAperta(), ui::Buttons::Ok, ui::Icon::Critical);
        m_ctx.apriPrenotazione();
        return;
    }
    // The opener takes no argument, so the key is handed over through the shared state before the
    // call.
    m_ctx.stato.consegne.IndicePrenotazioneDaAprire = indice;
    m_ctx.apriPrenotazione();
}

// Prints from the archive and not from the grid: the conditions are read from the boxes again and
// passed on as a filter, and the two print options pick the template.
void F_GestioneCamere::Anteprima_Click()
{
    const CamerePrenotate::Filtri filtri = filtriDi(SoloPrenotazioniInCorso, SoloPrenotazioniconarrivoil, DataArrivo,
                                                    SoloPrenotazioniconpartenzail, DataPartenza);
    // Both are reset first, so that a print that gives no result leaves an empty one instead of
    // that of the print before. The printer is chosen after the reset, which would otherwise wipe
    // it.
    Stampa.risultato = {};
    Stampa.richiesta = {};
    Stampa.richiesta.templateName = StampaListaCamere::modello(StampaDettagliata->isChecked(), ConFrigobar->isChecked());
    Stampa.richiesta.archivePath = m_ctx.stato.programma.PercorsoArchivio;
    Stampa.richiesta.filter = StampaListaCamere::selezione(filtri, vm::core::Clock::today());
    shared::ScegliStampante(Stampa.richiesta, m_ctx.stato.stampanti, false);
    if (const auto risultato = shared::EseguiStampa(m_ctx.reportEngine(), Stampa.richiesta, m_ctx.errori, m_ctx.dialogs,
                                                    QStringLiteral("La stampa non è stata eseguita."), this))
        Stampa.risultato = *risultato;
}

void F_GestioneCamere::Command17_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

} // namespace vm::roomservice
