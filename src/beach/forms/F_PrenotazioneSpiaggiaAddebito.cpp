// The beach booking form's charge to a room: the frame "ADDEBITA PRENOTAZIONE CONTO A CAMERA"
// with the tree of the room lines in house on the booking's date.
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "beach/RecordPrenotazioneSpiaggia.h"
#include "beach/RiferimentoPrenotazioneSpiaggia.h"

#include "bookings/AddebitoCamera.h"
#include "bookings/CampiScheda.h"
#include "rooms/forms/FormControls.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/VerificaPermesso.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::beach {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

// Windows order puts blue in the high byte: blue C0, green FF, red FF. Read as an ordinary RGB
// value it would come out light cyan, hence the conversion in coloraAddebito().
constexpr int ColoreCampoAddebito = 0xC0FFFF; // light yellow

// Only the Base role of the box's own palette changes, so its text and selection colours stay as
// they were.
void coloraAddebito(QLineEdit *box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, ui::Dialogs::fromWindowsRgb(ColoreCampoAddebito));
    box->setPalette(p);
}

} // namespace

// Connects Command8 and Command9 as well as its own controls, so build() must have created both
// buttons before calling it; connecting a null button would leave its click dead.
void F_PrenotazioneSpiaggia::buildAddebito()
{
    using rooms::controls::make;
    FrameAddebitaConto = new QGroupBox(this);
    FrameAddebitaConto->setObjectName(QStringLiteral("FrameAddebitaConto"));
    // The frame lies over the left part of the line entry and of the customer frame (4590 + 5400 =
    // 9990, while the customers end at 10440). It fills its own background so that those controls
    // do not show through.
    FrameAddebitaConto->setGeometry(ui::Twips::rect(0, 4590, 9600, 5400));
    FrameAddebitaConto->setAutoFillBackground(true);
    FrameAddebitaConto->hide();
    rooms::controls::label(FrameAddebitaConto, "LabelAddebita", QStringLiteral("ADDEBITA PRENOTAZIONE CONTO A CAMERA"), 120, 120, 6000);
    AlberoPrenotazioni = make<QTreeWidget>(FrameAddebitaConto, "AlberoPrenotazioni", 120, 480, 5600, 4780);
    AlberoPrenotazioni->setHeaderHidden(true);
    rooms::controls::label(FrameAddebitaConto, "LabelNroCamera", QStringLiteral("N° Camera da addebitare:"), 5880, 480, 3600);
    NroCameraDaAddebitare = make<QLineEdit>(FrameAddebitaConto, "NroCameraDaAddebitare", 5880, 780, 3600, 345);
    // The room can only come from the tree: the charge uses m_cameraScelta, and this text is just
    // what the user sees and what the last question repeats.
    NroCameraDaAddebitare->setReadOnly(true);
    rooms::controls::label(FrameAddebitaConto, "LabelPrezzo", QStringLiteral("Prezzo da Addebitare:"), 5880, 1320, 3600);
    PrezzoDaAddebitare = make<QLineEdit>(FrameAddebitaConto, "PrezzoDaAddebitare", 5880, 1620, 1800, 345);
    PrezzoDaAddebitare->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    coloraAddebito(NroCameraDaAddebitare);
    coloraAddebito(PrezzoDaAddebitare);
    shared::PuntoInVirgola(PrezzoDaAddebitare);
    Addebita = make<QPushButton>(FrameAddebitaConto, "Addebita", QStringLiteral("ADDEBITA"), 5880, 2160, 1800, 495);
    Addebita->setEnabled(false);

    connect(Command8, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command9_Click);
    // The lambda drops the clicked item and column: the handler reads the tree's current item
    // instead.
    connect(AlberoPrenotazioni, &QTreeWidget::itemClicked, this, [this] { AlberoPrenotazioni_Click(); });
    connect(Addebita, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Addebita_Click);
}

// Works as a switch: a first click loads the rooms and opens the frame, a second one closes it
// without charging anything.
void F_PrenotazioneSpiaggia::Command9_Click()
{
    // isHidden() tells whether the frame itself was hidden, whatever the state of the window
    // around it, which isVisible() would mix in.
    if (!FrameAddebitaConto->isHidden()) {
        FrameAddebitaConto->hide();
        return;
    }
    CaricaAlbero_Click();
    // The booking's total is only a proposal: the box stays editable, and what is charged is the
    // number read from it in Addebita_Click().
    PrezzoDaAddebitare->setText(Totale->text());
    FrameAddebitaConto->show();
    FrameAddebitaConto->raise();
}

// Brings an open frame back in step with a booking just reloaded. The room picked before is
// dropped, because the list it came from has been replaced.
void F_PrenotazioneSpiaggia::riempiAddebito()
{
    CaricaAlbero_Click();
    m_cameraScelta.reset();
    NroCameraDaAddebitare->clear();
    Addebita->setEnabled(false);
    PrezzoDaAddebitare->setText(Totale->text());
}

// Fills the tree and m_camere together: top-level node n stands for m_camere[n], with its guests
// as child nodes. AlberoPrenotazioni_Click() relies on this match, so the nodes must not be sorted
// or filtered on their own.
void F_PrenotazioneSpiaggia::CaricaAlbero_Click()
{
    // Both are emptied before the date is checked, so a wrong date leaves an empty tree and not
    // the rooms of another day.
    AlberoPrenotazioni->clear();
    m_camere.clear();
    const std::optional<vm::DateTime> data = bookings::CampiScheda::data(DataPrenotazione->text());
    if (!data) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione la data prenotazione non è corretta"), Buttons::Ok, Icon::None);
        DataPrenotazione->setFocus();
        return;
    }
    // A read that fails leaves no rooms at all, not a part of them.
    if (!m_ctx.errori.step([&] { m_camere = AddebitoPrenotazioneSpiaggia::camere(m_db, *data); }))
        m_camere.clear();
    for (const AddebitoPrenotazioneSpiaggia::Camera &c : m_camere) {
        auto *nodo = new QTreeWidgetItem(AlberoPrenotazioni, {c.testo});
        for (const QString &ospite : c.ospiti)
            new QTreeWidgetItem(nodo, {ospite});
    }
}

void F_PrenotazioneSpiaggia::AlberoPrenotazioni_Click()
{
    QTreeWidgetItem *nodo = AlberoPrenotazioni->currentItem();
    // Only a top-level node gives an index; no current node, or a guest under a room, gives -1 and
    // ends in the branch that clears the choice.
    const int n = nodo && !nodo->parent() ? AlberoPrenotazioni->indexOfTopLevelItem(nodo) : -1;
    if (n < 0 || n >= m_camere.size()) { // a guest: no room picked
        m_cameraScelta.reset();
        NroCameraDaAddebitare->clear();
        Addebita->setEnabled(false);
        return;
    }
    m_cameraScelta = m_camere[n];
    NroCameraDaAddebitare->setText(nodo->text(0));
    nodo->setExpanded(!nodo->isExpanded());
    // A room line without a booking (prenotazione 0) can be picked and opened, but there is
    // nothing to charge, so the button stays off.
    Addebita->setEnabled(m_cameraScelta->prenotazione != 0);
}

// Runs from checks to questions to the write: permission, room, unsaved changes, changes made
// elsewhere, earlier reference, price, then the confirmations. Each return before addebitaLetta()
// leaves the booking uncharged.
void F_PrenotazioneSpiaggia::Addebita_Click()
{
    // The charge writes the booking's reference and a line of the room's booking.
    if (!shared::VerificaPermesso(m_ctx.stato, shared::ControlloPermessi::Area::Spiaggia, shared::ControlloPermessi::Azione::Modifica,
                                  m_ctx.dialogs))
        return;
    if (!m_cameraScelta || m_cameraScelta->prenotazione == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione selezionare la camera alla quale addebitare il conto"), Buttons::Ok, Icon::Critical);
        return;
    }
    // The charge reloads the booking: a change not saved would be lost without a word.
    if (modificata()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, la prenotazione è stata modificata: registrarla prima di addebitarla alla camera."),
                              Buttons::Ok, Icon::Critical);
        return;
    }
    // The booking as loaded is what is charged: one changed elsewhere since is refused before any
    // question (and again inside the charge), with the reload offered.
    const shared::RecordLetto letto = m_caricata ? m_caricata->letto : shared::RecordLetto();
    const shared::AltraPostazione::Record record{QStringLiteral("la prenotazione N° ")
                                                 + (m_caricata ? m_caricata->valori.testata.numeroPrenotazione : NumeroPrenotazione->text())};
    // Shared by the check made before the questions and by the refusal that comes back from the
    // charge itself, so both offer the same reload.
    const auto rifiutaAltrove = [&](shared::AltraPostazione::Stato stato) {
        if (shared::RifiutoPrimaDiAltraPostazione(m_ctx.dialogs, {record, stato}, QStringLiteral("addebitarla alla camera"))) {
            AggiornaPrenotazione_Click();
            riempiAddebito(); // the total and the rooms of the booking as stored
        }
    };
    if (m_db.isOpen())
        if (const auto stato = m_ctx.errori.value(
                [&] { return shared::RegistrazioneRecord::confronta(m_db, RecordPrenotazioneSpiaggia::dichiarato(), letto); },
                std::optional<shared::AltraPostazione::Stato>())) {
            rifiutaAltrove(*stato);
            return;
        }
    // A booking charged or billed before is not charged again (checked again by the charge itself).
    const QString gia = m_db.isOpen() ? m_ctx.errori.value([&] { return AddebitoPrenotazioneSpiaggia::riferimentoBloccante(m_db, chiave()); }, QString())
                                      : QString();
    // An empty reference means that nothing stands in the way of the charge.
    if (!gia.isEmpty()) {
        m_ctx.dialogs.message(RiferimentoPrenotazioneSpiaggia::messaggioGiaRiferita(gia), Buttons::Ok, Icon::Critical);
        return;
    }
    const std::optional<double> importo =
        shared::LeggiNumeroBox(PrezzoDaAddebitare, QStringLiteral("Prezzo da Addebitare"), shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!importo)
        return;
    // Every answer comes before anything is written. The charge bills the configured beach rate:
    // lines priced at another one are asked about first.
    const double aliquota = m_ctx.stato.configurazione.IvaSpiaggia;
    // The question is asked only when the list of other rates is not empty; then anything but a
    // yes stops the charge.
    if (const QList<double> diverse = AddebitoPrenotazioneSpiaggia::aliquoteDiverse(prenotazione().righe, aliquota);
        !diverse.isEmpty()
        && m_ctx.dialogs.message(AddebitoPrenotazioneSpiaggia::domandaAliquota(aliquota, diverse), Buttons::YesNo, Icon::Question)
               != Answer::Yes)
        return;
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, sicuri di voler addebitare il conto della prenotazione alla camera: ")
                                  + NroCameraDaAddebitare->text() + QStringLiteral(" ?"),
                              Buttons::YesNo, Icon::None)
        != Answer::Yes)
        return;
    AddebitoPrenotazioneSpiaggia::Addebito a;
    a.spiaggia = chiave();
    a.numeroPrenotazione = NumeroPrenotazione->text();
    a.dataPrenotazione = DataPrenotazione->text();
    a.camera = *m_cameraScelta;
    a.importo = *importo;
    a.letto = letto;
    // Unlike the questions above, a no here does not cancel: the charge goes on and the booking is
    // just not marked as paid.
    a.saldata = m_ctx.dialogs.message(QStringLiteral("Impostare la prenotazione della spiaggia come saldata?"), Buttons::YesNo, Icon::None)
                == Answer::Yes;
    AddebitoPrenotazioneSpiaggia::Risultato esito;
    // The first function makes the attempt and reports whether the bill was already issued, the
    // second asks the user. The result is kept outside in esito, which holds the outcome of the
    // latest attempt.
    bookings::AddebitoCamera::chiedendoSeFatturata(
        [&](bookings::AddebitoCamera::SeFatturata seFatturata) {
            a.seFatturata = seFatturata;
            esito = AddebitoPrenotazioneSpiaggia(m_ctx.stato, m_ctx.errori).addebitaLetta(a, core::Clock::today());
            return esito.fatturata;
        },
        [&](const QString &domanda) {
            // No is the preselected answer, so pressing Enter without reading does not agree.
            return m_ctx.dialogs.message(domanda, Buttons::YesNo, Icon::Question, QString(), Answer::No) == Answer::Yes;
        });
    if (esito.altraPostazione)
        return rifiutaAltrove(*esito.altraPostazione);
    using E = AddebitoPrenotazioneSpiaggia::Esito;
    if (esito.esito == E::PrenotazioneAssente)
        m_ctx.dialogs.message(AddebitoPrenotazioneSpiaggia::messaggioPrenotazioneAssente(), Buttons::Ok, Icon::Critical);
    else if (esito.esito == E::GiaRiferita)
        m_ctx.dialogs.message(RiferimentoPrenotazioneSpiaggia::messaggioGiaRiferita(esito.riferimento), Buttons::Ok, Icon::Critical);
    else if (esito.esito == E::CameraNonAperta)
        m_ctx.dialogs.message(bookings::AddebitoCamera::messaggioNonAperta(), Buttons::Ok, Icon::Critical);
    // Catches every outcome other than a completed charge, also one that has no message above; the
    // frame stays open with its values.
    if (esito.esito != E::Addebitato)
        return;
    // The booking is read again so that the form shows what the charge has just stored.
    AggiornaPrenotazione_Click();
    FrameAddebitaConto->hide();
    m_ctx.dialogs.message(QStringLiteral("Procedura Terminata"), Buttons::Ok, Icon::Information);
}

} // namespace vm::beach
