/*
 * Shows the stored tour operators in a grid and edits one at a time in the boxes beside it.
 * Aggiorna_Click reads the archive into the grid and, in the same pass, into m_lettura. Clicking a
 * row copies its cells to the boxes and its read state to m_caricata, which saving and deleting
 * hand to the archive so that a change made at another workstation can be noticed. After either
 * succeeds, the boxes are emptied and the list is read again. m_record holds the state against
 * which unsaved changes are judged, so whatever loads or empties the boxes must end with fissa().
 */
#include "guests/forms/F_TourOperator.h"

#include "guests/RegistroAnagrafiche.h"
#include "guests/forms/CampiModulo.h"
#include "guests/forms/GrigliaElenco.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/TaxChecks.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::guests {

using ui::Twips;

namespace {

// The order here is a contract: it is the order of grid columns 1 to 12, of the field pointers in
// boxes() and of the moves made by Enter. Piva, for example, is at position 6 and so in column 7.
// A box added or moved here must be added or moved in those places too.
QList<QLineEdit *> caselle(const F_TourOperator &f)
{
    return {f.Codice, f.RagSociale, f.Indirizzo, f.Cap, f.Citta, f.Provincia, f.Piva, f.CodiceFiscale, f.Telefono, f.Fax,
            f.Web, f.Email};
}

} // namespace

F_TourOperator::F_TourOperator(GuestsContext &context) : m_ctx(context)
{
    // The controls are null until build() has run, so it must come before the connections and
    // filters below.
    build();
    connect(Nuovo, &QPushButton::clicked, this, &F_TourOperator::Nuovo_Click);
    connect(Registra, &QPushButton::clicked, this, &F_TourOperator::Registra_Click);
    connect(Command15, &QPushButton::clicked, this, &F_TourOperator::Command15_Click);
    connect(Fine, &QPushButton::clicked, this, &F_TourOperator::Fine_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &F_TourOperator::RigheArt_Click);
    connect(RigheArt, &ui::FlexGrid::keyPress, this, &F_TourOperator::RigheArt_KeyPress);
    connect(Piva, &QLineEdit::textChanged, this, [this] { Piva->setStyleSheet(QString()); });
    // The text changes on the key press and the check runs on the release, so an edited code first
    // loses its tint and gets it back only if it is still wrong.
    connect(CodiceFiscale, &QLineEdit::textChanged, this, [this] { CodiceFiscale->setStyleSheet(QString()); });
    for (QLineEdit *box : caselle(*this))
        box->installEventFilter(this);
    for (QLineEdit *box : caselle(*this))
        m_record.aggiungi({box});
    // Indice and Note are not among caselle, so they are added apart; without Note, an edit to the
    // notes alone would not count as a change.
    m_record.aggiungi({Indice, Note});
}

// Registra_Click returns no result, but m_record shows it: a completed save empties the boxes and
// fixes them, while one stopped by a missing code leaves them as typed.
bool F_TourOperator::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_record, [this] { Registra_Click(); });
}

void F_TourOperator::Form_Load()
{
    centreOnScreen();
    // If the archive cannot be opened, m_db is an empty Database and loading goes on; the list
    // below does not read through m_db.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    Aggiorna_Click();
    m_record.fissa();
}

void F_TourOperator::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.close();
    emit chiuso();
}

// The grid and m_lettura must be refreshed together, because a click looks up in m_lettura the key
// it finds in the grid. Column 0 holds that key, columns 1 to 12 the boxes and column 13 the
// notes.
void F_TourOperator::Aggiorna_Click()
{
    QList<QStringList> righe;
    for (const TourOperator &t : ArchivioTourOperator(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).Elenco(&m_lettura))
        righe << QStringList{QString::number(t.indice), t.Codice, t.RagSociale, t.Indirizzo, t.Cap, t.Citta, t.Provincia,
                             t.Piva, t.CodiceFiscale, t.Telefono, t.Fax, t.Web, t.Email, t.Note};
    // The empty titles only set the number of columns; DimensionaGriglia_Click writes the two
    // visible ones, so it has to follow.
    GrigliaElenco::riempi(RigheArt, QStringList(14, QString()), righe);
    DimensionaGriglia_Click();
}

void F_TourOperator::DimensionaGriglia_Click()
{
    RigheArt->setTextMatrix(0, 1, QStringLiteral("Codice"));
    RigheArt->setTextMatrix(0, 2, QStringLiteral("Ragione Sociale"));
    // Columns left at 0 are hidden but still carry the data that RigheArt_Click copies to the
    // boxes. The two shown take 6000 of the grid's 6390 twips.
    QList<int> larghezze(14, 0);
    larghezze[1] = 1500;
    larghezze[2] = 4500;
    GrigliaElenco::larghezze(RigheArt, larghezze);
}

TourOperator F_TourOperator::boxes() const
{
    TourOperator t;
    t.indice = RegistroAnagrafiche::indiceDaTesto(Indice->text());
    // These pointers run parallel to caselle. The loop is bounded by the number of boxes, so a box
    // without its field here would write past the end of the array.
    QString *campi[] = {&t.Codice, &t.RagSociale, &t.Indirizzo, &t.Cap, &t.Citta, &t.Provincia, &t.Piva, &t.CodiceFiscale,
                        &t.Telefono, &t.Fax, &t.Web, &t.Email};
    const QList<QLineEdit *> tutte = caselle(*this);
    for (int i = 0; i < tutte.size(); ++i)
        *campi[i] = tutte[i]->text();
    t.Note = Note->toPlainText();
    return t;
}

// Empties the boxes without asking, so callers that could lose typed text call confirmLeave()
// first. Dropping m_caricata makes the next save start from no loaded row, and fissa() comes last
// so that the empty boxes count as unchanged.
void F_TourOperator::PulisciCampi()
{
    Indice->clear();
    for (QLineEdit *box : caselle(*this))
        box->clear();
    Note->clear();
    m_caricata = {};
    m_record.fissa();
}

void F_TourOperator::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_TourOperator::Nuovo_Click()
{
    if (!confirmLeave())
        return;
    PulisciCampi();
    PulisciGriglia();
    Codice->setFocus(Qt::OtherFocusReason);
}

// The helper may run the save lambda more than once, so its outcome leaves through esito, which
// keeps the value of the last run. Each run must use the rows the helper passes as letta, not
// m_caricata directly.
void F_TourOperator::Registra_Click()
{
    using E = ArchivioTourOperator::Esito;
    const TourOperator t = boxes();
    E esito = E::NonEseguito;
    bool confermato = false; // asked once, even when the save runs again after the question below
    const auto conferma = [&] {
        confermato = confermato
                     || m_ctx.dialogs.message(QString::fromUtf8(ArchivioTourOperator::DomandaAggiornamento), ui::Buttons::YesNo,
                                              ui::Icon::Question) == ui::Answer::Yes;
        return confermato;
    };
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_ctx.dialogs, m_caricata, [&](const shared::RigheCaricate &letta) {
            std::optional<shared::AltraPostazione::Scontro> scontro;
            esito = ArchivioTourOperator(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).Registra(t, conferma, letta, &scontro);
            return scontro;
        });
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        ricarica(t.indice);
    // A reload also ends here, since ricarica has already replaced what was in the boxes; esito is
    // acted on only for Sovrascrivi.
    if (risposta != shared::RispostaAltraPostazione::Sovrascrivi)
        return;
    // For a missing or already used code, or a missing name, only the focus moves: the typed text
    // stays to be corrected.
    switch (esito) {
    case E::CodiceMancante:
    case E::CodiceInUso:
        Codice->setFocus(Qt::OtherFocusReason);
        break;
    case E::RagioneSocialeMancante:
        RagSociale->setFocus(Qt::OtherFocusReason);
        break;
    case E::Eseguito:
        PulisciCampi();
        Aggiorna_Click();
        Codice->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

void F_TourOperator::ricarica(std::int32_t indice)
{
    // The row as stored now, picked again from the list; gone, the boxes are emptied.
    PulisciCampi();
    // The boxes were emptied first, so picking the row below finds no changes to ask about. The
    // list is read again before the search so that both the cells and m_lettura hold the row as
    // stored now.
    Aggiorna_Click();
    for (int r = RigheArt->fixedRows(); r < RigheArt->rows(); ++r)
        if (RegistroAnagrafiche::indiceDaTesto(RigheArt->textMatrix(r, 0)) == indice) {
            // Going through RigheArt_Click sets the highlight, the boxes, m_caricata and m_record
            // together, just as a click by the operator does.
            RigheArt->setRow(r);
            RigheArt_Click();
        }
}

// Deletes the row whose key is in Indice, with the question asked through the callback and
// m_caricata passed for comparison with the stored row.
void F_TourOperator::Command15_Click()
{
    const std::int32_t indice = RegistroAnagrafiche::indiceDaTesto(Indice->text());
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    const auto esito = ArchivioTourOperator(m_ctx.stato, m_ctx.errori, m_ctx.avvisi)
                           .Elimina(
                               indice,
                               [this] {
                                   return m_ctx.dialogs.message(QString::fromUtf8(ArchivioTourOperator::DomandaCancellazione),
                                                                ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
                               },
                               m_caricata, &conflitto);
    // The order of the test matters: conflitto is dereferenced only for the AltraPostazione
    // outcome, as it is empty until Elimina fills it.
    if (esito == ArchivioTourOperator::Esito::AltraPostazione && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto))
        ricarica(indice);
    if (esito != ArchivioTourOperator::Esito::Eseguito)
        return;
    PulisciCampi();
    Aggiorna_Click();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_TourOperator::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

void F_TourOperator::RigheArt_Click()
{
    if (!GrigliaElenco::rigaDati(RigheArt))
        return;
    // Choosing a row may first save the one being left, and a save refills the grid. The row to
    // load is therefore the one returned, not the one clicked; 0, the title row, means that
    // nothing is to be loaded.
    const int corrente = shared::RigaScelta(*this, *RigheArt, RigheArt->row());
    if (corrente == 0)
        return;
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, corrente);
    Indice->setText(QString::number(RegistroAnagrafiche::indiceDaTesto(RigheArt->textMatrix(corrente, 0))));
    const QList<QLineEdit *> tutte = caselle(*this);
    // Column 0 is the key, hence the shift by one: Codice, at 0, comes from column 1 and Email, at
    // 11, from column 12.
    for (int i = 0; i < tutte.size(); ++i)
        tutte[i]->setText(RigheArt->textMatrix(corrente, i + 1));
    Note->setPlainText(RigheArt->textMatrix(corrente, 13));
    m_caricata = m_lettura.riga(RegistroAnagrafiche::indiceDaTesto(Indice->text()));
    m_record.fissa();
}

void F_TourOperator::RigheArt_KeyPress(int tasto)
{
    // The key is tested first, so the question about unsaved changes appears only for Escape (27).
    if (tasto != 27 || !confirmLeave())
        return;
    PulisciGriglia();
    PulisciCampi();
}

// Only warns: the number stays in the box and the focus is not brought back.
void F_TourOperator::Piva_LostFocus()
{
    if (!shared::TaxChecks::ControllaPartitaIva(Piva->text()))
        m_ctx.dialogs.message(QStringLiteral("Controllare Partita Iva"), ui::Buttons::Ok, ui::Icon::Exclamation);
}

// The check waits for all 16 characters, so a code still being typed is not marked. A result that
// is not empty means the code failed.
void F_TourOperator::CodiceFiscale_KeyUp()
{
    const QString codice = CodiceFiscale->text();
    if (codice.size() == 16 && !shared::TaxChecks::ControllaCodiceFiscale(codice).isEmpty())
        CodiceFiscale->setStyleSheet(ui::Colours::backgroundStyle(ColoreCodiceFiscaleErrato));
}

bool F_TourOperator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Other keys go on to the box; Enter is consumed in every branch below, so it never
        // reaches the box or the window.
        if (!CampiModulo::eInvio(event))
            return false;
        if (watched == Email) {
            Registra_Click();
            return true;
        }
        const QList<QLineEdit *> tutte = caselle(*this);
        // The cast holds because this filter is installed only on the boxes of caselle. Enter in
        // Codice, at 0, goes to RagSociale, at 1; Email, the last, has already saved above.
        const int i = int(tutte.indexOf(static_cast<QLineEdit *>(watched)));
        if (i >= 0 && i + 1 < tutte.size())
            CampiModulo::avanti(tutte[i + 1]);
        return true;
    }
    case QEvent::KeyRelease:
        if (watched == CodiceFiscale)
            CodiceFiscale_KeyUp();
        return false;
    case QEvent::FocusIn:
        return CampiModulo::focusConCursoreInFondo(watched, event);
    case QEvent::FocusOut:
        // Opening the context menu also takes the focus, with the popup reason; that is not
        // leaving the field, so no check is made then.
        if (watched == Piva && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            Piva_LostFocus();
        return false;
    default:
        return false;
    }
}

} // namespace vm::guests
