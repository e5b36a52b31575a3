// The guest list of the guests tab: its lines shown with their colours, its columns, the count of
// persons, the row highlight and the clicks and keys on it.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RigaOspite.h"
#include "bookings/SchedeNotifica.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"
#include "bookings/forms/VistaGriglia.h"

#include "guests/forms/RicercaComune.h"
#include "shared/StatoGlobale.h"

#include "ui/Colours.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QLabel>

namespace vm::bookings {

namespace {

using M = MappaAnagrafiche;

// The columns with a title of their own, and their widths (twips); the other columns keep their
// field's name and are hidden.
struct Colonna {
    int colonna;
    const char *titolo;
    int larghezza;
};
const Colonna kTitoli[] = {
    {0, "Indice", 0},           {1, "IndicePrenotazioneAssociata", 0}, {2, "Data Arrivo", 1250},
    {3, "Data Partenza", 1250}, {4, "Nro Arr.", 900},                  {6, "Ragione Sociale", 3000},
    {7, "Nome", 1400},          {8, "Cognome", 1400},                  {15, "Cellulare", 1300},
    {16, "Telefono", 1300},     {23, "N° Cam.", 800},                  {30, "Prezzo Trattamento", 0},
    {31, "Totale Prezzo Trattamento", 0}, {32, "IndiceRiga", 0},       {33, "Tipo Alloggiato", 1900},
    {55, "X", 260},
};

constexpr int kSfondo = vm::ui::Colours::WindowBackground;

} // namespace

PannelloClienti::PannelloClienti(BookingsContext &ctx, F_Prenotazione &scheda) : m_ctx(ctx), m_scheda(scheda)
{
    build();
    DimensionaGrigliaAnagrafiche_Click();
    ColoraInserisci(QStringLiteral("Normale"));
    connectHandlers();
}

PannelloClienti::~PannelloClienti() = default;

void PannelloClienti::mostra()
{
    GrigliaAnagrafiche->hide();
    VistaGriglia::mostra(m_righe.righe(), *GrigliaAnagrafiche);
    for (int r = 0; r < m_righe.conteggio(); ++r) {
        // No arrival number shows an empty cell, which a guest brought into the panel keeps.
        if (CampiScheda::numero(m_righe.cella(r, M::NroArrivo)) == 0) {
            m_righe.righe().setCella(r, M::NroArrivo, QString());
            GrigliaAnagrafiche->setTextMatrix(r + 1, M::NroArrivo, QString());
        }
        coloraRiga(r + 1);
    }
    GrigliaAnagrafiche->show();
    CalcolaNumeroPersoneInPrenotazione();
    DimensionaGrigliaAnagrafiche_Click();
}

// The row's own colours: the arrival cells of a guest who has arrived, the mark, no highlight.
void PannelloClienti::coloraRiga(int riga)
{
    const int r = VistaGriglia::riga(riga);
    const bool arrivato = CampiScheda::numero(m_righe.cella(r, M::Arrivato)) == 1;
    for (int c = 0; c < M::Colonne; ++c) {
        int colore = kSfondo;
        if (c == M::DataArrivo || c == M::DataPartenza)
            colore = arrivato ? RigaOspite::ColoreArrivato : kSfondo;
        else if (c == M::Segno && m_righe.cella(r, M::Segno) == QLatin1String(SchedeNotifica::Segno))
            colore = SchedeNotifica::ColoreSegno;
        GrigliaAnagrafiche->setCellBackColor(riga, c, colore);
    }
}

void PannelloClienti::DimensionaGrigliaAnagrafiche_Click()
{
    const auto &campi = M::campi();
    for (int c = 0; c < M::Colonne; ++c) {
        GrigliaAnagrafiche->setTextMatrix(0, c, QString::fromLatin1(campi[size_t(c)].nome));
        GrigliaAnagrafiche->setColWidth(c, 0);
    }
    for (const Colonna &v : kTitoli) {
        GrigliaAnagrafiche->setTextMatrix(0, v.colonna, QString::fromUtf8(v.titolo));
        GrigliaAnagrafiche->setColWidth(v.colonna, v.larghezza);
    }
    for (int c : {M::DataArrivo, M::DataPartenza, M::NroArrivo, M::Segno})
        GrigliaAnagrafiche->setColAlignment(c, Qt::AlignCenter);
}

void PannelloClienti::PulisciGrigliaAnagrafiche()
{
    for (int r = 0; r < m_righe.conteggio(); ++r) {
        m_righe.righe().setCella(r, M::Segno, QString());
        GrigliaAnagrafiche->setTextMatrix(r + 1, M::Segno, QString());
        for (int c = 0; c < M::Colonne; ++c)
            if (c != M::DataArrivo && c != M::DataPartenza)
                GrigliaAnagrafiche->setCellBackColor(r + 1, c, kSfondo);
    }
}

void PannelloClienti::CalcolaNumeroPersoneInPrenotazione()
{
    int persone = 0;
    for (int r = 0; r < m_righe.conteggio(); ++r)
        persone += m_righe.cella(r, M::RagSociale).trimmed().isEmpty() ? 0 : 1; // as the save keeps them
    Label77->setText(QStringLiteral("N° Persone: ") + QString::number(persone) + u' ');
}

int PannelloClienti::TrovaRigaCliente(std::int32_t indiceRiga) const
{
    int trovata = 0;
    for (int r = 0; r < m_righe.conteggio(); ++r)
        if (CampiScheda::numero(m_righe.cella(r, M::IndiceRiga)) == indiceRiga)
            trovata = r + 1;
    return trovata;
}

// The clicked row takes the highlight, the row highlighted last (in any list) gives it back; the
// arrival cells keep their own colour.
void PannelloClienti::evidenzia(int riga)
{
    auto &memoria = m_ctx.stato.griglia;
    memoria.RigaCorrenteGriglia = riga;
    const auto dipingi = [this](int r, int colore) {
        for (int c = 0; c < M::Colonne; ++c)
            if (c != M::DataArrivo && c != M::DataPartenza)
                GrigliaAnagrafiche->setCellBackColor(r, c, colore);
    };
    const int precedente = memoria.RigaPrecedenteGriglia;
    if (precedente > 0 && precedente < GrigliaAnagrafiche->rows())
        dipingi(precedente, kSfondo);
    dipingi(riga, ColoreEvidenziato);
    memoria.RigaPrecedenteGriglia = memoria.RigaCorrenteGriglia;
}

void PannelloClienti::GrigliaAnagrafiche_Click()
{
    if (ModalitaSchedaNotifica->isChecked())
        SelezioneModalitaSchedaNotificaCliente();
    else
        SelezioneNormaleCliente();
}

void PannelloClienti::GrigliaAnagrafiche_KeyPress(int tasto)
{
    if (tasto != 27 || !lascia()) // the panel emptied: a guest changed there is asked about first
        return;
    bool &caricamento = m_scheda.CaricamentoInCorso;
    caricamento = true;
    PulisciGrigliaAnagrafiche();
    PulisciCampiCliente();
    TipoDiAlloggiato->setFocus();
    Command1_Click();
    caricamento = false;
}

} // namespace vm::bookings
