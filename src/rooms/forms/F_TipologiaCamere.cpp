/*
 * Lists the room types in a grid and lets the operator add, change or delete one through the boxes
 * above it. Aggiorna fills the grid and keeps the rows as read in m_elenco; a click copies one row
 * into the boxes and its reading into m_caricata. Save and delete work against that reading, so a
 * change made meanwhile at another workstation is noticed. m_record is fixed whenever the boxes
 * are loaded or emptied, and unsaved changes are measured from there.
 */
#include "rooms/forms/F_TipologiaCamere.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/ElencoTipologie.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace vm::rooms {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

namespace {

// The grid holds a type's colour only as this cell's background. RigheArt_Click reads it back
// after highlighting the row, so the highlighting calls are told which column it is.
constexpr int ColonnaColore = 4;

} // namespace

F_TipologiaCamere::F_TipologiaCamere(RoomsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_tipologie(ctx.stato, ctx.errori), m_colore(ColoriCamere::NessunColore)
{
    // build comes first because it creates the controls and m_tasti, which the calls below use.
    build();
    connectKeys();
    ElencoTipologie::collegaComandi(*this, m_riempimento);
    connect(SelezionaColore, &QPushButton::clicked, this, &F_TipologiaCamere::SelezionaColore_Click);
    connect(Fine, &QPushButton::clicked, this, &F_TipologiaCamere::Fine_Click);
    // m_colore already has this value; the call is needed to paint the swatch.
    setColore(ColoriCamere::NessunColore);
    m_record.aggiungi({Indice, CodiceTipologia, NroPersone, NomeTipologia, Note});
    // The colour lives in no text box, so it is watched through a function; without it, a change
    // of colour alone would not count as unsaved.
    m_record.aggiungi([this] { return QString::number(m_colore); });
}

bool F_TipologiaCamere::confirmClose()
{
    // A save that goes through ends in PulisciCampi, which fixes the record anew; a refused one
    // returns early and leaves the changes pending.
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_record, [this] { Command2_Click(); });
}

void F_TipologiaCamere::connectKeys()
{
    using F = TastiCampi::AlFocus;
    ElencoTipologie::escPulisce(*this, *m_tasti, {CodiceTipologia, NroPersone, NomeTipologia, Command2, SelezionaColore, RigheArt});
    // Enter on the code proposes one person and selects the figure, so that typing replaces it.
    m_tasti->invio(CodiceTipologia, [this] {
        NroPersone->setText(QStringLiteral("1"));
        NroPersone->setFocus();
        NroPersone->selectAll();
    });
    m_tasti->invio(NroPersone, [this] {
        // A whole number is written plainly ("1.000" as 1000); any other text stays as typed for
        // the save to refuse, never rewritten as another number ("1.234,50" is no 1).
        const std::optional<double> persone = shared::LeggiNumeroDigitato(NroPersone->text());
        // The size is tested before the cast, because converting a double outside the range of
        // qint64 is undefined.
        if (persone && *persone == std::trunc(*persone) && std::abs(*persone) <= shared::kMassimoLong)
            NroPersone->setText(QString::number(qint64(*persone)));
        NomeTipologia->setFocus();
    });
    m_tasti->invio(NomeTipologia, [this] { Command2_Click(); });
    m_tasti->alFocus(CodiceTipologia, F::CaretAllaFine);
    m_tasti->alFocus(NroPersone, F::SelezionaTutto);
    m_tasti->alFocus(NomeTipologia, F::CaretAllaFine);
}

void F_TipologiaCamere::Form_Load()
{
    centreOnScreen();
    Aggiorna();
    // The empty boxes become the starting point, so closing the window untouched asks nothing.
    m_record.fissa();
}

// Number and swatch change together here. The save reads m_colore, so painting the swatch alone
// would not change the type.
void F_TipologiaCamere::setColore(int colore)
{
    m_colore = colore;
    ElencoTipologie::coloraCampione(*Colore, colore);
}

TipologiaCamera F_TipologiaCamere::tipologiaMostrata() const
{
    TipologiaCamera t;
    t.indice = LetturaCampi::indice(Indice->text());
    t.codiceTipologia = CodiceTipologia->text();
    t.nroPersone = NroPersone->text();
    t.nomeTipologia = NomeTipologia->text();
    t.note = Note->toPlainText();
    t.colore = m_colore;
    t.caricata = m_caricata;
    return t;
}

void F_TipologiaCamere::Aggiorna()
{
    // The flag stays up until the grid is complete, so that cell moves caused by the filling do
    // not load a type into the boxes.
    m_riempimento = true;
    RigheArt->setRedraw(false);
    RigheArt->setRows(1);
    // The same reading fills the grid and m_elenco, so a row clicked later is found there as it
    // was listed.
    const QList<TipologiaCamera> tipologie = m_tipologie.elenco(&m_elenco);
    RigheArt->setRows(1 + int(tipologie.size()));
    for (int i = 0; i < tipologie.size(); ++i) {
        const TipologiaCamera &t = tipologie.at(i);
        // Row 0 holds the titles, so type i sits in row i + 1: three types make four rows.
        const int r = i + 1;
        RigheArt->setTextMatrix(r, 0, QString::number(t.indice));
        RigheArt->setTextMatrix(r, 1, t.codiceTipologia);
        RigheArt->setTextMatrix(r, 2, t.nroPersone);
        RigheArt->setTextMatrix(r, 3, t.nomeTipologia);
        RigheArt->setCellBackColor(r, ColonnaColore, t.colore); // the colour, and no digits
        RigheArt->setTextMatrix(r, 5, t.note);
    }
    DimensionaGriglia();
    RigheArt->setRedraw(true);
    m_riempimento = false;
}

void F_TipologiaCamere::DimensionaGriglia()
{
    // The columns line up with the boxes above, the 20 being the gap between two boxes. As
    // designed, the name column is 3000 + 315 = 3315 wide, which from 2095 ends at 5410, where the
    // swatch starts. The key and the note have width 0: they stay out of sight but can still be
    // read by a click.
    const auto twips = [](const QWidget *w) { return Twips::fromPixels(w->width()); };
    const struct {
        const char *titolo;
        int larghezza;
    } colonne[] = {{"", 0},
                   {"Codice", twips(CodiceTipologia) + 20},
                   {"Per.", twips(NroPersone) + 20},
                   {"Nome Tipologia", twips(NomeTipologia) + twips(Command2)},
                   {"Colore", twips(Colore)},
                   {"Note", 0}};
    for (int c = 0; c < 6; ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromUtf8(colonne[c].titolo));
        RigheArt->setColWidth(c, colonne[c].larghezza);
    }
}

// Key and reading are emptied together, so that the next save is that of a new type and is not
// compared with the one shown before. The record is fixed last, once the colour is reset too.
void F_TipologiaCamere::PulisciCampi()
{
    Indice->clear();
    m_caricata = {};
    CodiceTipologia->clear();
    NroPersone->clear();
    NomeTipologia->clear();
    Note->clear();
    setColore(ColoriCamere::NessunColore);
    m_record.fissa();
}

void F_TipologiaCamere::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt, ColonnaColore);
}

void F_TipologiaCamere::Nuovo_Click()
{
    // The question must come before the clearing, which fixes the record and would drop typed
    // changes unasked.
    if (!confirmLeave())
        return;
    PulisciCampi();
    PulisciGriglia();
    CodiceTipologia->setFocus();
}

void F_TipologiaCamere::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

void F_TipologiaCamere::RigheArt_Click()
{
    const int r = shared::RigaScelta(*this, *RigheArt, RigheArt->row());
    if (r < 1)
        return; // the title row: an empty list; or the type shown stays
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, r, ColonnaColore);
    // The key goes into Indice first because the lookup of m_caricata below reads it from there.
    Indice->setText(QString::number(LetturaCampi::indice(RigheArt->textMatrix(r, 0))));
    CodiceTipologia->setText(RigheArt->textMatrix(r, 1));
    NroPersone->setText(QString::number(LetturaCampi::intero(RigheArt->textMatrix(r, 2))));
    NomeTipologia->setText(RigheArt->textMatrix(r, 3));
    setColore(RigheArt->cellBackColor(r, ColonnaColore));
    Note->setPlainText(RigheArt->textMatrix(r, 5));
    m_caricata = m_elenco.riga(LetturaCampi::indice(Indice->text()));
    // Fixed only after every box and the colour are loaded; any earlier, the type just picked
    // would seem changed.
    m_record.fissa();
}

// When no colour comes back the present one stays. A chosen colour changes only the window until
// the type is saved.
void F_TipologiaCamere::SelezionaColore_Click()
{
    // Black names no type: the room plan shows it for a room whose type is unknown.
    if (const std::optional<int> scelto = ElencoTipologie::scegliColore(m_ctx))
        setColore(*scelto);
}

bool F_TipologiaCamere::ControllaEsistenzaColore()
{
    // The key of the type shown goes along with the colour, so that a type saved again is not
    // refused for its own colour.
    return ElencoTipologie::coloreDisponibile(m_ctx, m_tipologie.coloreLibero(m_colore, LetturaCampi::indice(Indice->text())),
                                              TipologieCamere::MessaggioColoreUsato);
}

// The checks run from colour to fields to the question about an existing type, and each can stop
// the save with the boxes as typed. Only a completed save empties them.
void F_TipologiaCamere::Command2_Click()
{
    if (!ControllaEsistenzaColore())
        return;
    TipologiaCamera tipologia = tipologiaMostrata();
    if (const std::optional<Rifiuto> rifiuto = TipologieCamere::controlla(tipologia)) {
        m_ctx.dialogs.message(rifiuto->messaggio, Buttons::Ok, Icon::Critical);
        // The refusal carries the object name of the box at fault, by which the focus finds it.
        controls::focusTo(*this, rifiuto->campo);
        return;
    }
    if (m_tipologie.esiste(tipologia.indice)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando una tipologia già esistente. Continuare?"),
                                 Buttons::YesNo, Icon::Question, QString(), Answer::Yes)
               == Answer::No)
        return;
    const TipologieCamere::Esito esito =
        ElencoTipologie::salvaRiga(*this, m_ctx, tipologia, [this] { Aggiorna(); },
                                   [this](const TipologiaCamera &t, auto *scontro) { return m_tipologie.salva(t, scontro); });
    // The save can still report the colour or the code as in use although the checks above passed,
    // so its outcome is tested before anything is cleared.
    if (!ElencoTipologie::salvataggioEseguito(m_ctx, esito, TipologieCamere::MessaggioColoreUsato, TipologieCamere::MessaggioCodiceInUso,
                                              CodiceTipologia))
        return;
    PulisciCampi();
    Aggiorna();
    m_ctx.stato.richieste.AvvioDaAggiornare = true;
}

void F_TipologiaCamere::Command15_Click()
{
    const std::int32_t indice = LetturaCampi::indice(Indice->text());
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare la tipologia di camera da cancellare"), Buttons::Ok,
                              Icon::Critical);
        return;
    }
    // A type that rooms still use is stopped before the question is asked. The delete can answer
    // InStruttura as well, which the switch below reports.
    if (shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).TipologiaInStrutturaCamere(CodiceTipologia->text()))
        return;
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare la tipologia di camera selezionata?"), Buttons::YesNo,
                              Icon::Question, QString(), Answer::Yes)
        == Answer::No)
        return;
    std::optional<shared::AltraPostazione::Scontro> scontro;
    const TipologieCamere::Esito esito = m_tipologie.cancella(indice, m_caricata, &scontro);
    // On a clash the operator may have the type read again; the switch still runs afterwards, and
    // only Eseguito empties the boxes and refills the list.
    if (scontro && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, scontro->conflitto))
        ElencoTipologie::ricaricaRiga(*this, indice, [this] { Aggiorna(); });
    switch (esito) {
    case TipologieCamere::Esito::Eseguito:
        PulisciCampi();
        Aggiorna();
        shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
        m_ctx.stato.richieste.AvvioDaAggiornare = true;
        break;
    case TipologieCamere::Esito::InStruttura:
        m_ctx.dialogs.message(QString::fromUtf8(TipologieCamere::MessaggioInStruttura), Buttons::Ok, Icon::Critical);
        break;
    default:
        break; // the operator has been told
    }
}

} // namespace vm::rooms
