// The pay-TV window's tabs of the check-in and check-out queues and of the room states.
#include "paytv/forms/F_Sky.h"

#include "paytv/forms/PayTvContext.h"

#include "bookings/CampiScheda.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::paytv {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

// Needs build() to have run: the controls and m_tasti used here are created there.
void F_Sky::connectTabs()
{
    // A notice of the queue shown is asked about, and saved in that queue, before another is shown.
    opzioniDelRecord({CheckIn, CheckOut}, [this] { sceltaCoda(); }, {}, [this] {
        // An empty IndiceCheck means no stored notice is shown, so the switch is not held up by a
        // question; sceltaCoda then leaves the typed text in place for the other queue.
        return IndiceCheck->text().isEmpty() || lasciaVoce(m_notifica, &F_Sky::InsCheck_Click);
    });
    connect(GrigliaCheck, &vm::ui::FlexGrid::click, this, &F_Sky::GrigliaCheck_Click);
    connect(InsCheck, &QPushButton::clicked, this, &F_Sky::InsCheck_Click);
    connect(Command3, &QPushButton::clicked, this, &F_Sky::Command3_Click);
    connect(GrigliaStatoCamere, &vm::ui::FlexGrid::click, this, &F_Sky::GrigliaStatoCamere_Click);
    connect(GrigliaCamere, &vm::ui::FlexGrid::click, this, &F_Sky::GrigliaCamere_Click);
    connect(Command6, &QPushButton::clicked, this, &F_Sky::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &F_Sky::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &F_Sky::Command7_Click);
    // Escape in either list clears the fields, but only once confirmLeave agrees.
    for (QWidget *elenco : std::initializer_list<QWidget *>{GrigliaCheck, GrigliaStatoCamere})
        m_tasti->escape(elenco, [this] {
            if (confirmLeave())
                PulisciCampi();
        });
    // Enter in the room or outcome box saves the notice. On the rooms tab it first moves from the
    // room to its notes, and saves from there.
    m_tasti->invio(CameraCheck, [this] { InsCheck_Click(); });
    m_tasti->invio(EsitoCheck, [this] { InsCheck_Click(); });
    m_tasti->invio(NroCamera, [this] { NoteCamera->setFocus(); });
    m_tasti->invio(NoteCamera, [this] { Command6_Click(); });
}

// Brings the heading and the colours in line with the radio buttons: the chosen one is black, the
// other grey. It changes no selection, so it can be called whenever the buttons have been set.
void F_Sky::mostraOpzioneCoda()
{
    Label8->setText(CheckIn->isChecked() ? QStringLiteral("LISTA CHECK IN") : QStringLiteral("LISTA CHECK OUT"));
    const auto colore = [](QRadioButton *opzione) {
        QPalette p = opzione->palette();
        p.setColor(QPalette::WindowText, opzione->isChecked() ? QColor(Qt::black) : QColor(192, 192, 192));
        opzione->setPalette(p);
    };
    colore(CheckIn);
    colore(CheckOut);
}

// Serves both buttons, whichever was chosen. Both states are stored together so that the saved
// pair agrees, then the heading and the list are renewed for the queue now selected.
void F_Sky::CheckIn_MouseUp()
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    variabili.ScriviVariabileBoolean(QStringLiteral("F_Sky_CheckIn"), CheckIn->isChecked());
    variabili.ScriviVariabileBoolean(QStringLiteral("F_Sky_CheckOut"), CheckOut->isChecked());
    mostraOpzioneCoda();
    AggiornaGrigliaCheck_Click();
}

void F_Sky::AggiornaGrigliaCheck_Click()
{
    // The CheckOut button alone decides the queue. m_caricateCoda is refilled from the same query,
    // and InsCheck_Click later passes it to the save, so list and loaded rows must stay in step.
    riempi(*GrigliaCheck, m_elenchi.coda(CheckOut->isChecked(), &m_caricateCoda));
    DimensionaGrigliaCheck_Click();
}

void F_Sky::DimensionaGrigliaCheck_Click()
{
    // The two arrays run in step with the grid's columns. The null entry stands for column 0, the
    // row's index, which has no edit box and gets width 0.
    const QLineEdit *campi[] = {nullptr, CameraCheck, DataCheck, OraCheck, EsitoCheck};
    const char *titoli[] = {"", "Camera", "Data", "Ora", "Esito"};
    GrigliaCheck->setRedraw(false);
    for (int c = 0; c < 5; ++c) {
        GrigliaCheck->setTextMatrix(0, c, QString::fromLatin1(titoli[c]));
        GrigliaCheck->setColWidth(c, campi[c] ? Twips::fromPixels(campi[c]->width()) + 20 : 0);
    }
    GrigliaCheck->setRedraw(true);
}

void F_Sky::sceltaCoda()
{
    // The index shown belongs to the queue being left. Kept after the switch, it would make
    // InsCheck_Click look for that number in the other queue's table. A notice typed without an
    // index is not cleared.
    if (!IndiceCheck->text().isEmpty()) {
        PulisciCampiCheck();
        PulisciGrigliaCheck();
    }
    CheckIn_MouseUp();
}

void F_Sky::GrigliaCheck_Click()
{
    const int cliccata = rigaCliccata(*GrigliaCheck);
    if (cliccata == 0)
        return;
    // Saving the notice being left refills the grid, so the row to show is the one returned here,
    // which may differ from the one clicked.
    const int r = shared::RigaScelta(m_notifica, [this] { return lasciaVoce(m_notifica, &F_Sky::InsCheck_Click); }, *GrigliaCheck, cliccata);
    if (r == 0)
        return; // the notice shown stays
    shared::EvidenziaRiga(*GrigliaCheck, m_ctx.stato.griglia, r);
    IndiceCheck->setText(QString::number(bookings::CampiScheda::numero(GrigliaCheck->textMatrix(r, 0))));
    CameraCheck->setText(GrigliaCheck->textMatrix(r, 1));
    DataCheck->setText(GrigliaCheck->textMatrix(r, 2));
    OraCheck->setText(GrigliaCheck->textMatrix(r, 3));
    EsitoCheck->setText(GrigliaCheck->textMatrix(r, 4));
    // Done last, so that filling the boxes is not itself taken for an edit.
    m_notifica.fissa();
}

void F_Sky::InsCheck_Click()
{
    if (CameraCheck->text().isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, inserire una camera!"), Buttons::Ok, Icon::Critical);
        CameraCheck->setFocus();
        return;
    }
    // Read once, before any question is shown: the table checked for an existing row and the queue
    // written are then the same. The lambda captures these locals by reference.
    const bool checkOut = CheckOut->isChecked();
    const std::int32_t indice = bookings::CampiScheda::numero(IndiceCheck->text());
    const QString camera = CameraCheck->text();
    const QString esito = EsitoCheck->text();
    // Only the room and the outcome are written: the date and time are the client's.
    const auto risposta = registraRiga(checkOut ? ElenchiSky::Tabella::CheckOut : ElenchiSky::Tabella::CheckIn, indice, m_caricateCoda,
                                    ElenchiSky::MovimentoNonSalvato,
                                    [&](const vm::db::Database &db, const shared::RigheCaricate &caricate) {
                                        return ElenchiSky::registraCoda(db, caricate, checkOut, indice, camera, esito);
                                    });
    if (!risposta || *risposta == shared::RispostaAltraPostazione::Annulla)
        return; // what was typed stays
    // Clearing first also resets the change tracking, so the saved notice is no longer pending
    // when the list is reloaded.
    PulisciCampiCheck();
    AggiornaGrigliaCheck_Click();
    CameraCheck->setFocus();
}

// Nothing is touched unless confirmLeave agrees; after that the boxes and the highlighted row are
// cleared together, and the cursor waits for a new room.
void F_Sky::Command3_Click()
{
    if (!confirmLeave())
        return;
    PulisciCampi();
    PulisciGrigliaCheck();
    CameraCheck->setFocus();
}

// Emptying IndiceCheck matters as much as the visible boxes: sceltaCoda and the guard on the queue
// buttons take it as the sign that no stored notice is shown.
void F_Sky::PulisciCampiCheck()
{
    IndiceCheck->clear();
    DataCheck->clear();
    OraCheck->clear();
    CameraCheck->clear();
    EsitoCheck->clear();
    m_notifica.fissa();
}

void F_Sky::PulisciGrigliaCheck()
{
    shared::PulisciEvidenziazione(*GrigliaCheck);
}

void F_Sky::AggiornaGrigliaStatoCamere_Click()
{
    riempi(*GrigliaStatoCamere, m_elenchi.statiCamere(&m_caricateStati));
    DimensionaGrigliaStatoCamere_Click();
}

void F_Sky::DimensionaGrigliaStatoCamere_Click()
{
    const char *titoli[] = {"", "N° Camera", "Data", "Ora", "Stato"};
    // This tab has no edit boxes to take widths from, so they are fixed: 1400 three times plus
    // 6400 make 10600 twips, within the grid's 11040.
    const int larghezze[] = {0, 1400, 1400, 1400, 6400};
    GrigliaStatoCamere->setRedraw(false);
    for (int c = 0; c < 5; ++c) {
        // Read as UTF-8 because of the degree sign in the room heading, which Latin-1 decoding
        // would turn into two characters.
        GrigliaStatoCamere->setTextMatrix(0, c, QString::fromUtf8(titoli[c]));
        GrigliaStatoCamere->setColWidth(c, larghezze[c]);
    }
    GrigliaStatoCamere->setRedraw(true);
}

// The states are only displayed, so there is no pending edit to ask about: the row is highlighted
// and its index kept in the hidden box.
void F_Sky::GrigliaStatoCamere_Click()
{
    const int r = rigaCliccata(*GrigliaStatoCamere);
    if (r == 0)
        return;
    shared::EvidenziaRiga(*GrigliaStatoCamere, m_ctx.stato.griglia, r);
    IndiceStatoCamere->setText(QString::number(bookings::CampiScheda::numero(GrigliaStatoCamere->textMatrix(r, 0))));
}

void F_Sky::PulisciGrigliaStatoCamere()
{
    shared::PulisciEvidenziazione(*GrigliaStatoCamere);
}

} // namespace vm::paytv
