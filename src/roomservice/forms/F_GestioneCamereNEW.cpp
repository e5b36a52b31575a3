/*
 * Keeps the cleaning roster list and the entry boxes above it in step with the archive. Opening
 * the form brings the roster up to date, reads it into the list and then loads the group names. A
 * click on a row fills the boxes and sets aside that row's reading in m_scelta, which
 * Command2_Click hands over for comparison when it writes the group. Key and reading are set
 * together in scegliRiga and emptied together in PulisciCampi. After a group change or a reset,
 * boxes, list and group names are loaded again in that order.
 */
#include "roomservice/forms/F_GestioneCamereNEW.h"

#include "roomservice/RosterCamere.h"
#include "roomservice/forms/ControlliServizio.h"
#include "roomservice/forms/RoomServiceContext.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/PrintersLookup.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace vm::roomservice {

using rooms::controls::make;

// Both build methods come before the connections and the event filters, because the widget
// pointers hold nothing usable until then.
F_GestioneCamereNEW::F_GestioneCamereNEW(RoomServiceContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    build();
    buildScheda();
    controlli::sceltaConClic(RigheArt, this, &F_GestioneCamereNEW::RigheArt_Click);
    connect(Command2, &QPushButton::clicked, this, &F_GestioneCamereNEW::Command2_Click);
    connect(ResetCamere, &QPushButton::clicked, this, &F_GestioneCamereNEW::ResetCamere_Click);
    connect(Fine, &QPushButton::clicked, this, &F_GestioneCamereNEW::Fine_Click);
    connect(Command1, &QPushButton::clicked, this, &F_GestioneCamereNEW::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &F_GestioneCamereNEW::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &F_GestioneCamereNEW::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &F_GestioneCamereNEW::Command6_Click);
    // The casts give the braced list one element type, which the range loop needs. Gruppo's line
    // edit exists here only because build() made the combo editable.
    for (QObject *o : {static_cast<QObject *>(RigheArt), static_cast<QObject *>(Gruppo->lineEdit()), static_cast<QObject *>(Data),
                       static_cast<QObject *>(Picture1)})
        o->installEventFilter(this);
}

void F_GestioneCamereNEW::build()
{
    setObjectName(QStringLiteral("F_GestioneCamereNEW"));
    setWindowTitle(QStringLiteral("Pulizia e Manutenzione Camere"));
    setFixedSize(vm::ui::Twips::size(9120, 9780));

    Frame1 = make<QGroupBox>(this, "Frame1", 60, 60, 5805, 9600);
    Label1 = controlli::titoloElenco(Frame1, "Label1", QStringLiteral("LISTA CAMERE"), 60, 60, 5685);
    IndiceMovimento = make<QLineEdit>(Frame1, "IndiceMovimento", 0, 0, 600, 315);
    IndiceMovimento->hide();
    NroPiano = make<QLineEdit>(Frame1, "NroPiano", 60, 330, 585, 345);
    // The room's box as wide as its column's heading, "N° Camera", needs.
    NroCamera = make<QLineEdit>(Frame1, "NroCamera", 660, 330, 915, 345);
    Tipologia = make<QLineEdit>(Frame1, "Tipologia", 1590, 330, 1335, 345);
    // These three only show the chosen room: they can be neither typed in nor tabbed to, which
    // leaves Gruppo as the one box the user changes.
    for (QLineEdit *e : {NroPiano, NroCamera, Tipologia}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        rooms::controls::sfondo(*e, 0xE0E0E0);
    }
    NroPiano->setAlignment(Qt::AlignCenter);
    NroCamera->setAlignment(Qt::AlignCenter);
    Gruppo = make<QComboBox>(Frame1, "Gruppo", 2940, 330, 2385, 345);
    Gruppo->setEditable(true);
    // Without this, Enter on an unknown name would add it to the drop-down at once. New names are
    // to appear only through CaricaGruppo_Click, once the archive holds them.
    Gruppo->setInsertPolicy(QComboBox::NoInsert);
    Gruppo->lineEdit()->setMaxLength(250);
    Command2 = make<QPushButton>(Frame1, "Command2", 5340, 330, 405, 345);
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Command2->setToolTip(QStringLiteral("MODIFICA"));
    RigheArt = controlli::elenco(Frame1, "RigheArt", 60, 720, 5685, 7425, RosterCamere::Colonne);
    ResetCamere = make<QPushButton>(Frame1, "ResetCamere", QStringLiteral("Reset Camere"), 60, 8670, 1425, 795);
}

// The roster is brought up to date before the list is read, otherwise rooms just added to it would
// be absent until the next reload.
void F_GestioneCamereNEW::Form_Load()
{
    centreOnScreen();
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    Data->setText(vm::core::Clock::today().toDateText());
    InserisciCamere_Click();
    Aggiorna_Click();
    CaricaGruppo_Click();
}

// The outcome of the write is not used: Form_Load goes on to show the roster as the archive holds
// it.
void F_GestioneCamereNEW::InserisciCamere_Click()
{
    m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("La lista camere non è stata aggiornata."),
                       [](const vm::db::Database &db) { RosterCamere::aggiorna(db); });
}

// Reads the roster once for two uses: the texts go to the grid, and the readings go to m_elencate,
// where scegliRiga later finds them by key. If the archive does not open, the list shows its
// headings only.
void F_GestioneCamereNEW::Aggiorna_Click()
{
    QList<QStringList> righe;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        righe = m_ctx.errori.value([&] { return RosterCamere::righe(*db, &m_elencate); }, QList<QStringList>());
    RigheArt->setRedraw(false);
    RigheArt->clear();
    // Row 0 holds the headings, so 12 rooms make 13 rows and the room at position 0 goes to row 1.
    RigheArt->setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < RosterCamere::Colonne; ++c)
            RigheArt->setTextMatrix(r + 1, c, righe.at(r).value(c));
    DimensionaGriglia_Click();
    RigheArt->setRedraw(true);
}

void F_GestioneCamereNEW::DimensionaGriglia_Click()
{
    // The columns lie under the entry boxes, as wide as they are.
    RigheArt->setColWidth(RosterCamere::Indice, 0);
    // Zero width hides the column while its text stays readable through textMatrix, as scegliRiga
    // needs for Indice.
    RigheArt->setColWidth(RosterCamere::Attivo, 0);
    // Ties each column to the box above it. A null box means that the loop leaves the column's
    // width alone, so Attivo keeps the zero set above.
    const struct {
        int colonna;
        const char *intestazione;
        QWidget *voce;
        bool centrata;
    } colonne[] = {{RosterCamere::NroPiano, "Piano", NroPiano, true},
                   {RosterCamere::NroCamera, "N° Camera", NroCamera, true},
                   {RosterCamere::CodiceTipologia, "Tipologia", Tipologia, false},
                   {RosterCamere::Gruppo, "Gruppo", Gruppo, false},
                   {RosterCamere::Attivo, "Attivo", nullptr, false}};
    for (const auto &c : colonne) {
        RigheArt->setTextMatrix(0, c.colonna, QString::fromUtf8(c.intestazione));
        // The box is measured in pixels and the column in twips, hence the conversion: NroCamera,
        // 915 twips wide, gives a column of about 935, apart from pixel rounding.
        if (c.voce)
            RigheArt->setColWidth(c.colonna, vm::ui::Twips::fromPixels(c.voce->width()) + 20);
        if (c.centrata)
            RigheArt->setColAlignment(c.colonna, Qt::AlignCenter);
    }
}

// Fills the roster's combo and the sheet's filter with the same names. It also wipes whatever text
// both hold, so a caller must read Gruppo before calling it.
void F_GestioneCamereNEW::CaricaGruppo_Click()
{
    QStringList gruppi;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        gruppi = m_ctx.errori.value([&] { return RosterCamere::gruppi(*db); }, QStringList());
    for (QComboBox *c : {Gruppo, GruppoRic}) {
        c->clear();
        c->addItems(gruppi);
        // Adding items to an empty combo makes the first one current. Left so, GruppoRic would
        // quietly limit the sheet to the first group.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

// Once the key is empty, Command2_Click stops at its first check until a row is picked again.
void F_GestioneCamereNEW::PulisciCampi()
{
    for (QLineEdit *e : {IndiceMovimento, NroPiano, NroCamera, Tipologia})
        e->clear();
    Gruppo->setEditText(QString());
    m_scelta = {};
}

// Removes the highlight only; the boxes and the reading in m_scelta stay.
void F_GestioneCamereNEW::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_GestioneCamereNEW::RigheArt_Click()
{
    const int riga = RigheArt->row();
    // Row 0 is the heading and cannot be chosen; the upper limit covers a current row that lies
    // beyond the rows now in the list.
    if (riga < 1 || riga >= RigheArt->rows())
        return;
    scegliRiga(riga);
    NroPiano->setText(RigheArt->textMatrix(riga, RosterCamere::NroPiano));
    NroCamera->setText(RigheArt->textMatrix(riga, RosterCamere::NroCamera));
    Tipologia->setText(RigheArt->textMatrix(riga, RosterCamere::CodiceTipologia));
    Gruppo->setEditText(RigheArt->textMatrix(riga, RosterCamere::Gruppo));
}

// Leaves the visible boxes alone, so that cameraRifatta can pick a row again without losing the
// group typed. RigheArt_Click fills them itself.
void F_GestioneCamereNEW::scegliRiga(int riga)
{
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, riga);
    const QString indice = RigheArt->textMatrix(riga, RosterCamere::Indice);
    IndiceMovimento->setText(indice);
    // The key, not the row number, links the grid to the readings, so the hidden Indice column
    // must hold the same key as m_elencate.
    m_scelta = m_elencate.riga(indice.toLongLong());
}

// Runs from the button and from Enter in the group box. The write goes through ScriviDopoDomanda,
// which gets the reading taken when the row was picked and the function that does the writing.
void F_GestioneCamereNEW::Command2_Click()
{
    const auto indice = shared::LeggiNumero(IndiceMovimento->text());
    if (!indice || *indice == 0) {
        m_ctx.dialogs.message(QString::fromUtf8(SelezionareCamera), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        return;
    }
    const QString gruppo = Gruppo->currentText();
    // A row gone (the roster reset elsewhere) has nothing to write on: told apart from the question.
    bool rifatta = false;
    const auto scrivi = [&](const vm::db::Database &db,
                            const shared::RigheCaricate &confronto) -> std::optional<shared::AltraPostazione::Scontro> {
        // Cleared at each call, so that a second run of the write does not inherit the outcome of
        // the first.
        rifatta = false;
        auto scontro = RosterCamere::cambiaGruppo(db, confronto, std::int32_t(*indice), gruppo);
        // A deleted row is reported as no conflict, and the flag carries the news out of the
        // lambda. Returning the conflict would have it handled like a row merely changed
        // elsewhere.
        if (scontro && scontro->conflitto.stato == shared::AltraPostazione::Stato::Cancellata) {
            rifatta = true;
            return std::nullopt;
        }
        return scontro;
    };
    const auto risposta = shared::ScriviDopoDomanda(m_ctx.dialogs, m_ctx.errori, m_ctx.stato.programma.PercorsoArchivio,
                                                    QStringLiteral("Il gruppo della camera non è stato modificato."), m_scelta, scrivi);
    if (risposta && rifatta) {
        cameraRifatta();
        return;
    }
    // No to both questions: the typing stays, to be asked again.
    if (risposta == shared::RispostaAltraPostazione::Annulla)
        return;
    // The group names are read again last because the write may have brought in a new name or
    // dropped the last use of an old one.
    PulisciCampi();
    Aggiorna_Click();
    CaricaGruppo_Click();
}

void F_GestioneCamereNEW::cameraRifatta()
{
    // The rows were made again elsewhere: the room picked again by its number, the group typed kept.
    const QString camera = NroCamera->text();
    m_ctx.dialogs.message(QString::fromUtf8(CameraRifatta).arg(camera), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
    Aggiorna_Click();
    PulisciGriglia();
    // Emptied before the search: if the room is no longer listed, the old key must not remain for
    // the next Command2_Click to write on.
    IndiceMovimento->clear();
    // The search goes by room number because the recreated rows have other keys. It starts at 1 to
    // skip the heading and stops at the first match.
    for (int r = 1; r < RigheArt->rows(); ++r) {
        if (RigheArt->textMatrix(r, RosterCamere::NroCamera) == camera) {
            scegliRiga(r);
            break;
        }
    }
}

void F_GestioneCamereNEW::ResetCamere_Click()
{
    if (m_ctx.dialogs.message(QString::fromUtf8(DomandaReset), vm::ui::Buttons::YesNo) != vm::ui::Answer::Yes)
        return;
    // The roster deleted and filled again in one go: a failure leaves it as it was.
    const bool fatto = m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("Le camere non sono state ripristinate."),
                                          [](const vm::db::Database &db) { RosterCamere::ripristina(db); });
    // Done whether or not the write succeeded, so that the list shows what the archive holds; only
    // the confirmation below depends on success.
    PulisciCampi();
    Aggiorna_Click();
    CaricaGruppo_Click();
    if (fatto)
        shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_GestioneCamereNEW::Fine_Click()
{
    unloadForm();
}

// Returning true ends the event here. Events that fall out of the switch go on to the base form.
bool F_GestioneCamereNEW::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Escape in the list drops the choice altogether: highlight, boxes, key and reading.
        if (watched == RigheArt && key == Qt::Key_Escape) {
            PulisciGriglia();
            PulisciCampi();
            return true;
        }
        if (watched == Gruppo->lineEdit() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            Command2_Click();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == Picture1)
            Picture1_Click();
        break;
    case QEvent::MouseButtonDblClick:
        // Consumed so that the line edit does not also select the word under the pointer.
        if (watched == Data) {
            Data_DblClick();
            return true;
        }
        break;
    default:
        break;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::roomservice
