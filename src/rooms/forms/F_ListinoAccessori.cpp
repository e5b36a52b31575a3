#include "rooms/forms/F_ListinoAccessori.h"

#include "rooms/AliquotaListino.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/PrintersLookup.h"
#include "shared/forms/StampaVisualizzati.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::rooms {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

F_ListinoAccessori::F_ListinoAccessori(RoomsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_listino(ctx.stato, ctx.errori)
{
    build();
    connectControls();
}

void F_ListinoAccessori::connectControls()
{
    using F = TastiCampi::AlFocus;
    connect(Ins, &QPushButton::clicked, this, &F_ListinoAccessori::Ins_Click);
    connect(Command15, &QPushButton::clicked, this, &F_ListinoAccessori::Command15_Click);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_ListinoAccessori::RigheArt_Click);
    connect(Nuovo, &QPushButton::clicked, this, &F_ListinoAccessori::Nuovo_Click);
    connect(Cerca, &QPushButton::clicked, this, &F_ListinoAccessori::Cerca_Click);
    connect(CL, &QPushButton::clicked, this, &F_ListinoAccessori::CL_Click);
    connect(Command1, &QPushButton::clicked, this, &F_ListinoAccessori::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &F_ListinoAccessori::Command6_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ListinoAccessori::Fine_Click);

    m_tasti->escape(RigheArt, [this] {
        PulisciGriglia();
        PulisciCampi();
    });
    m_tasti->invio(Tipo, [this] { Descrizione->setFocus(); });
    m_tasti->invio(Descrizione, [this] { Prezzo->setFocus(); });
    m_tasti->invio(Prezzo, [this] { Iva->setFocus(); });
    m_tasti->invio(Iva, [this] { Ins_Click(); });
    m_tasti->alFocus(Descrizione, F::CaretAllaFine);
    m_tasti->alFocus(Prezzo, F::SelezionaTutto);
    m_tasti->alFocus(Iva, F::SelezionaTutto);
    // A point typed in the price or the rate is its decimal comma.
    shared::PuntoInVirgola(Prezzo);
    shared::PuntoInVirgola(Iva);
    Picture1->installEventFilter(this);
}

bool F_ListinoAccessori::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        Picture1_Click();
        return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void F_ListinoAccessori::Form_Load()
{
    centreOnScreen();
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    CaricaTipo();
    Aggiorna();
}

void F_ListinoAccessori::Form_Activate()
{
    const auto &stampanti = m_ctx.stato.stampanti;
    if (stampanti.StampanteDocsTrovata)
        Command1->setToolTip(QStringLiteral("Stampa con ") + stampanti.StampanteDocs);
    SettaPermessiUtente();
}

void F_ListinoAccessori::SettaPermessiUtente()
{
    if (m_listino.puoScrivere())
        return;
    Ins->setEnabled(false);
    Command15->setEnabled(false);
}

void F_ListinoAccessori::CaricaTipo()
{
    const QStringList tipi = m_listino.tipi();
    for (QComboBox *c : {Tipo, TipoRic}) {
        c->clear();
        c->addItems(tipi);
        c->setEditText(QString());
    }
}

void F_ListinoAccessori::Aggiorna()
{
    const QList<QStringList> righe = m_listino.righe(TipoRic->currentText());
    RigheArt->setRedraw(false);
    RigheArt->clear();
    RigheArt->setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 5; ++c)
            RigheArt->setTextMatrix(r + 1, c, righe.at(r).value(c));
    RigheArt->setRedraw(true);
    DimensionaGriglia();
}

void F_ListinoAccessori::DimensionaGriglia()
{
    const QString sigla = AliquotaListino::etichetta(m_ctx.stato.configurazione.SiglaImposta);
    const QWidget *campi[] = {nullptr, Tipo, Descrizione, Prezzo, Iva};
    const QString titoli[] = {QString(), QStringLiteral("Tipo"), QStringLiteral("Descrizione"), QStringLiteral("Prezzo"), sigla};
    for (int c = 0; c < 5; ++c) {
        RigheArt->setTextMatrix(0, c, titoli[c]);
        RigheArt->setColWidth(c, campi[c] ? Twips::fromPixels(campi[c]->width()) + 20 : 0);
    }
    RigheArt->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
}

void F_ListinoAccessori::PulisciCampi()
{
    Indice->clear();
    Tipo->setEditText(QString());
    Descrizione->clear();
    Prezzo->clear();
    Iva->clear();
}

void F_ListinoAccessori::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_ListinoAccessori::RigheArt_Click()
{
    const int r = RigheArt->row();
    if (r < 1)
        return; // the title row: an empty list
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, r);
    Indice->setText(QString::number(LetturaCampi::indice(RigheArt->textMatrix(r, 0))));
    Tipo->setEditText(RigheArt->textMatrix(r, 1));
    Descrizione->setText(RigheArt->textMatrix(r, 2));
    Prezzo->setText(RigheArt->textMatrix(r, 3));
    Iva->setText(RigheArt->textMatrix(r, 4));
}

void F_ListinoAccessori::Ins_Click()
{
    if (!m_listino.puoScrivere())
        return; // read-only price lists: nothing happens
    const QString descrizione = AliquotaListino::etichetta(m_ctx.stato.configurazione.DescrizioneImposta);
    const RigaListinoAccessori riga{LetturaCampi::indice(Indice->text()), Tipo->currentText(), Descrizione->text(),
                                    Prezzo->text(), Iva->text()};
    if (const std::optional<Rifiuto> rifiuto = ListinoAccessori::controlla(riga, descrizione)) {
        m_ctx.dialogs.message(rifiuto->messaggio, Buttons::Ok, Icon::Critical);
        controls::focusTo(*this, rifiuto->campo);
        return;
    }
    if (m_listino.esiste(riga.indice)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?"),
                                 Buttons::YesNo, Icon::Question, QString(), Answer::Yes)
               == Answer::No)
        return;
    if (!m_listino.salva(riga))
        return;
    PulisciCampi();
    Aggiorna(); // with the kind searched still in force
    CaricaTipo();
    Tipo->setFocus();
}

void F_ListinoAccessori::Command15_Click()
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
    if (!m_listino.cancella(indice))
        return;
    PulisciCampi();
    CaricaTipo();
    Aggiorna();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_ListinoAccessori::Nuovo_Click()
{
    PulisciCampi();
    PulisciGriglia();
    Tipo->setFocus();
}

void F_ListinoAccessori::Cerca_Click()
{
    Aggiorna();
}

void F_ListinoAccessori::CL_Click()
{
    TipoRic->setEditText(QString());
    Aggiorna();
}

void F_ListinoAccessori::Command1_Click()
{
    const QStringList righe = shared::StampaVisualizzati::righe(*RigheArt, {3, 4}, vm::core::Clock::today());
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    stampa.stampa(righe, !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked(), this);
}

void F_ListinoAccessori::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void F_ListinoAccessori::Picture1_Click()
{
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

void F_ListinoAccessori::Fine_Click()
{
    unloadForm();
}

} // namespace vm::rooms
