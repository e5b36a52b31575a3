/*
 * Keeps a table choice, an entry and a searchable list in step. Changing table empties the entry
 * and the search and lists again; a click on the list copies its row into the entry. Saving and
 * deleting pass TabelleCodici the row as it was read, so that a change made at another workstation
 * is noticed. m_lettura holds the rows of the last listing, m_caricata the one in the entry,
 * m_record the state against which unsaved changes are judged. Code that loads or empties the
 * entry must finish with m_record.fissa(), or the operator is asked about changes never typed.
 */
#include "authorities/forms/F_ArchivioCodici.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace vm::authorities {

using T = TabelleCodici::Tabella;

F_ArchivioCodici::F_ArchivioCodici(AuthoritiesContext &context) : m_ctx(context)
{
    // Must come first: the connections, the event filters and m_record all use the control
    // pointers, which are null until build() sets them.
    build();
    // Another table asks about the code shown first, and is saved in the table it was shown in.
    opzioniDelRecord({Comuni, Stati, TipoAlloggiato, Documenti},
                     [this] {
                         tabellaScelta();
                         Aggiorna_Click();
                     },
                     [this] { Aggiorna_Click(); });
    connect(Ins, &QPushButton::clicked, this, &F_ArchivioCodici::Ins_Click);
    connect(Command16, &QPushButton::clicked, this, &F_ArchivioCodici::Command16_Click);
    connect(Command17, &QPushButton::clicked, this, &F_ArchivioCodici::Command17_Click);
    connect(Command2, &QPushButton::clicked, this, &F_ArchivioCodici::Command2_Click);
    connect(CancellaCampiRicerca, &QPushButton::clicked, this, &F_ArchivioCodici::CancellaCampiRicerca_Click);
    connect(Command3, &QPushButton::clicked, this, &F_ArchivioCodici::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &F_ArchivioCodici::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &F_ArchivioCodici::Command1_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ArchivioCodici::Fine_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &F_ArchivioCodici::RigheArt_Click);
    // 27 is the code of Escape, which on the list does the same as the button for a new entry.
    connect(RigheArt, &ui::FlexGrid::keyPress, this, [this](int tasto) {
        if (tasto == 27)
            Command17_Click();
    });
    for (QLineEdit *box : {Codice, Descrizione, Provincia, Cap, PrefissoTelefonico, CodiceRic, DescrizioneRic, ProvinciaRic, CapRic,
                           PrefissoTelefonicoRic})
        box->installEventFilter(this);
    // The search fields are left out, so typing a search never counts as an unsaved change. The
    // options are in, because the table chosen decides where the entry is saved.
    m_record.aggiungi({Indice, Codice, Descrizione, Provincia, Cap, PrefissoTelefonico, Comuni, Stati, TipoAlloggiato, Documenti});
}

// Saving on the way out is the same Ins_Click as the button, with its checks and messages.
bool F_ArchivioCodici::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_record, [this] { Ins_Click(); });
}

void F_ArchivioCodici::Form_Load()
{
    centreOnScreen();
    // When the archive cannot be opened the form still loads, holding a default Database.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    Comuni->setChecked(true);
    tabellaScelta();
    Aggiorna_Click();
    m_record.fissa();
}

void F_ArchivioCodici::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.close();
}

// Comuni is the fallback, so a table is returned even if no option is checked.
T F_ArchivioCodici::tabella() const
{
    if (Stati->isChecked())
        return T::Stati;
    if (TipoAlloggiato->isChecked())
        return T::TipoAlloggiato;
    if (Documenti->isChecked())
        return T::Documenti;
    return T::Comuni;
}

// Expects the new option to be checked already, since the fields to enable are worked out from
// tabella(). It does not list the table; the callers run Aggiorna_Click afterwards, with the
// search fields already empty.
void F_ArchivioCodici::tabellaScelta()
{
    PulisciCampi();
    PulisciCampiRicerca();
    AbilitaDisabilitaCampi();
}

// The phone prefix goes with the postal code: a table has both or neither. Entry and search fields
// are switched in pairs, and an empty style sheet gives an enabled box its normal look back.
void F_ArchivioCodici::AbilitaDisabilitaCampi()
{
    const bool provincia = TabelleCodici::haProvincia(tabella());
    const bool cap = TabelleCodici::haCap(tabella());
    const std::pair<QLineEdit *, bool> campi[] = {{Provincia, provincia}, {ProvinciaRic, provincia}, {Cap, cap},
                                                  {CapRic, cap},           {PrefissoTelefonico, cap}, {PrefissoTelefonicoRic, cap}};
    for (const auto &[box, abilitato] : campi) {
        box->setEnabled(abilitato);
        box->setStyleSheet(abilitato ? QString() : ui::Colours::backgroundStyle(ColoreDisabilitato));
    }
}

void F_ArchivioCodici::PulisciCampi()
{
    for (QLineEdit *box : {Indice, Codice, Descrizione, Provincia, Cap, PrefissoTelefonico})
        box->clear();
    // Together with the empty Indice, which reads as 0, this makes the entry a new code: Ins_Click
    // passes index 0 and no row read before, and Command16_Click finds nothing to delete.
    m_caricata = {};
    // Taken after the option has changed, so the newly chosen table belongs to the unchanged
    // state.
    m_record.fissa();
}

void F_ArchivioCodici::PulisciCampiRicerca()
{
    for (QLineEdit *box : {CodiceRic, DescrizioneRic, ProvinciaRic, CapRic, PrefissoTelefonicoRic})
        box->clear();
}

void F_ArchivioCodici::DiselezionaRiga()
{
    // Only the title row is there, so no row can be highlighted.
    if (RigheArt->rows() <= 1)
        return;
    shared::PulisciEvidenziazione(*RigheArt);
}

// Lists the current table through the search fields and refills m_lettura. The entry is not
// touched, so a search can go on while a code is being edited.
void F_ArchivioCodici::Aggiorna_Click()
{
    const TabelleCodici::Ricerca ricerca{CodiceRic->text(), DescrizioneRic->text(), ProvinciaRic->text(), CapRic->text(),
                                         PrefissoTelefonicoRic->text()};
    const QList<QStringList> righe = TabelleCodici(m_ctx.errori).Elenco(m_db, tabella(), ricerca, &m_lettura);
    // Hidden while it is filled, so that it is not repainted for each cell.
    RigheArt->hide();
    RigheArt->setRows(1);
    // One row more for the titles: 3 codes make 4 rows, and the first code goes to row 1. Column 0
    // takes the index.
    RigheArt->setRows(int(righe.size()) + 1);
    for (int r = 0; r < righe.size(); ++r) {
        for (int c = 0; c < righe[r].size(); ++c)
            RigheArt->setTextMatrix(r + 1, c, righe[r][c]);
    }
    RigheArt->show();
    DimensionaGriglia_Click();
}

void F_ArchivioCodici::Command2_Click()
{
    Aggiorna_Click();
}

void F_ArchivioCodici::CancellaCampiRicerca_Click()
{
    PulisciCampiRicerca();
    Aggiorna_Click();
}

void F_ArchivioCodici::RigheArt_Click()
{
    // May ask about unsaved changes first; a result below 1 means that nothing is to be loaded.
    const int riga = shared::RigaScelta(*this, *RigheArt, RigheArt->row());
    if (riga < 1)
        return; // the title row, or the code shown stays
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, riga);
    Indice->setText(QString::number(RigheArt->textMatrix(riga, 0).toInt()));
    // A copy of this one row, because the next listing replaces m_lettura while the code stays in
    // the entry.
    m_caricata = m_lettura.riga(Indice->text().toInt());
    Codice->setText(RigheArt->textMatrix(riga, 1));
    Descrizione->setText(RigheArt->textMatrix(riga, 2));
    // Fields the table does not have are skipped; they were emptied when the table was chosen.
    if (TabelleCodici::haProvincia(tabella()))
        Provincia->setText(RigheArt->textMatrix(riga, 3));
    if (TabelleCodici::haCap(tabella())) {
        Cap->setText(RigheArt->textMatrix(riga, 4));
        PrefissoTelefonico->setText(RigheArt->textMatrix(riga, 5));
    }
    // The values just loaded become the unchanged state, so leaving the row untouched asks
    // nothing.
    m_record.fissa();
}

void F_ArchivioCodici::Command17_Click()
{
    if (confirmLeave())
        svuotaVoce();
}

void F_ArchivioCodici::svuotaVoce()
{
    PulisciCampi();
    DiselezionaRiga();
    Codice->setFocus(Qt::OtherFocusReason);
}

// Saves the entry as a new row (index 0) or over the one it was loaded from. Only a save that was
// carried out empties the fields; a missing description or a code already used leaves the text
// there to be corrected.
void F_ArchivioCodici::Ins_Click()
{
    const TabelleCodici::Riga riga{Indice->text().toInt(), Codice->text(), Descrizione->text(), Provincia->text(), Cap->text(),
                                   PrefissoTelefonico->text()};
    // Starts as NonEseguito, so that the switch below stays silent if Registra never gets to give
    // an outcome.
    TabelleCodici::Esito esito = TabelleCodici::Esito::NonEseguito;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_ctx.dialogs, m_caricata, [&](const shared::RigheCaricate &letta) {
            // The clash goes back to SalvaDopoDomanda, which puts the question to the operator,
            // while the outcome of the save leaves the lambda through `esito`.
            std::optional<shared::AltraPostazione::Scontro> scontro;
            esito = TabelleCodici(m_ctx.errori).Registra(m_db, tabella(), riga, letta, &scontro);
            return scontro;
        });
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        ricarica(riga.indice);
    if (risposta != shared::RispostaAltraPostazione::Sovrascrivi)
        return;
    switch (esito) {
    case TabelleCodici::Esito::DescrizioneMancante:
        m_ctx.dialogs.message(QStringLiteral("Attenzione, valorizzare i campi"), ui::Buttons::Ok, ui::Icon::Critical);
        break;
    case TabelleCodici::Esito::CodiceUsato:
        m_ctx.dialogs.message(TabelleCodici::messaggioCodiceUsato(tabella()), ui::Buttons::Ok, ui::Icon::Critical);
        break;
    case TabelleCodici::Esito::Eseguito:
        PulisciCampi();
        Aggiorna_Click();
        Codice->setFocus(Qt::OtherFocusReason);
        break;
    case TabelleCodici::Esito::AltraPostazione: // answered by the question above
    case TabelleCodici::Esito::NonEseguito:
        break; // the routine has told what was not done
    }
}

void F_ArchivioCodici::ricarica(int indice)
{
    // The row as stored now, picked again from the list; gone, the fields are emptied.
    PulisciCampi();
    Aggiorna_Click();
    for (int r = 1; r < RigheArt->rows(); ++r)
        if (RigheArt->textMatrix(r, 0).toInt() == indice) {
            // RigheArt_Click reads the grid's current row, so it has to be set before the call.
            RigheArt->setRow(r);
            RigheArt_Click();
        }
}

void F_ArchivioCodici::Command16_Click()
{
    const int indice = Indice->text().toInt();
    if (indice == 0) {
        m_ctx.dialogs.message(TabelleCodici::messaggioNessunaRiga(tabella()), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(TabelleCodici::domandaCancellazione(tabella()), ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
        return;
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    // m_caricata lets the deletion be refused when the stored row is no longer the one shown.
    // Without a conflict there is nothing to reload and the entry stays as it is.
    if (!TabelleCodici(m_ctx.errori).Elimina(m_db, tabella(), indice, m_caricata, &conflitto)) {
        if (conflitto && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto))
            ricarica(indice);
        return;
    }
    Aggiorna_Click();
    svuotaVoce(); // the code is gone: nothing to ask about
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_ArchivioCodici::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

// Adds three habits to the edit and search boxes: the text is selected on entry, the list follows
// the typing, and Enter moves along the fields.
bool F_ArchivioCodici::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return ui::Form::eventFilter(watched, event);
    const QList<QLineEdit *> campi{Codice, Descrizione, Provincia, Cap, PrefissoTelefonico};
    const QList<QLineEdit *> ricerca{CodiceRic, DescrizioneRic, ProvinciaRic, CapRic, PrefissoTelefonicoRic};
    switch (event->type()) {
    case QEvent::FocusIn:
        // Put off until the event loop runs again, because the mouse press that gives the focus
        // would otherwise place the cursor and drop the selection.
        if (campi.contains(box))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        break;
    case QEvent::KeyRelease:
        if (ricerca.contains(box))
            Aggiorna_Click(); // the list follows every key
        break;
    case QEvent::KeyPress: {
        const int tasto = static_cast<QKeyEvent *>(event)->key();
        if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter)
            break;
        const bool diRicerca = ricerca.contains(box);
        const QList<QLineEdit *> &fila = diRicerca ? ricerca : campi;
        const qsizetype i = fila.indexOf(box);
        // Only the next field is looked at. In a table without a province, Enter in Descrizione
        // finds Provincia disabled and saves at once; in the last field, index 4 of 5, there is no
        // next one and it saves or searches.
        if (i + 1 < fila.size() && fila[i + 1]->isEnabled())
            fila[i + 1]->setFocus(Qt::TabFocusReason);
        else if (diRicerca)
            Command2_Click();
        else
            Ins_Click();
        // Enter is used up here, so it does not travel on to the box or the form.
        return true;
    }
    default:
        break;
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace vm::authorities
