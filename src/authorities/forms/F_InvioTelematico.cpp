/*
 * Lists the guests of a period, optionally of one company, checks their police data and exports
 * the marked ones to a file. Form_Load opens the database and sets the filter boxes; Form_Activate
 * then fills the list through Aggiorna_Click, which the filter controls call again after a change.
 * Grid row r stands for entry r - 1 of m_righe and m_errori, and clicks and export rely on that
 * pairing. The marks live in the grid alone, so a refresh clears them. CreaFile_Click hands the
 * marked guests to InvioTelematico and turns its outcome into messages.
 */
#include "authorities/forms/F_InvioTelematico.h"

#include "authorities/forms/ControlliModulo.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/VerificaPermesso.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace vm::authorities {

namespace {

// The booking form reads a booking handed over only when it loads.
const char *const kPrenotazioneAperta =
    "Attenzione, la scheda Prenotazione è già aperta: chiuderla prima di aprire la prenotazione dell'ospite.";

QString vero(bool valore)
{
    return valore ? QStringLiteral("Vero") : QStringLiteral("Falso");
}

} // namespace

// The widget pointers are null until build() has run, so it must come before the connections and
// the event filters.
F_InvioTelematico::F_InvioTelematico(AuthoritiesContext &context) : m_ctx(context)
{
    build();
    connect(CreaFile, &QPushButton::clicked, this, &F_InvioTelematico::CreaFile_Click);
    connect(Command5, &QPushButton::clicked, this, &F_InvioTelematico::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &F_InvioTelematico::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &F_InvioTelematico::Command3_Click);
    connect(Command9, &QPushButton::clicked, this, &F_InvioTelematico::Command9_Click);
    connect(Command8, &QPushButton::clicked, this, &F_InvioTelematico::Command8_Click);
    connect(Command4, &QPushButton::clicked, this, &F_InvioTelematico::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &F_InvioTelematico::Command1_Click);
    connect(CAzienda, &QPushButton::clicked, this, &F_InvioTelematico::CAzienda_Click);
    connect(CodiceAzienda, &QComboBox::activated, this, &F_InvioTelematico::CodiceAzienda_Click);
    connect(Fine, &QPushButton::clicked, this, &F_InvioTelematico::Fine_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &F_InvioTelematico::RigheArt_Click);
    // These widgets have their events examined in eventFilter. The combo's inner line edit is
    // listed separately because an editable combo receives its typing there.
    for (QWidget *w : {static_cast<QWidget *>(Dal), static_cast<QWidget *>(Al), static_cast<QWidget *>(SoloDaInviare),
                       static_cast<QWidget *>(Tutti), static_cast<QWidget *>(CodiceAzienda), static_cast<QWidget *>(CodiceAzienda->lineEdit())})
        w->installEventFilter(this);
}

// Prepares the database, the period, the export folder and the company choice, but does not read
// the list: that waits for Form_Activate, which needs these values for its filter.
void F_InvioTelematico::Form_Load()
{
    centreOnScreen();
    // When the archive does not open, m_db becomes a default Database instead of an empty
    // optional; the recovery below tests isOpen before using it.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    const QString oggi = core::Clock::today().toDateText();
    Dal->setText(oggi);
    Al->setText(oggi);
    // The folder saved by Command5_Click wins. The Desktop used in its place is not saved, so it
    // is worked out anew at the next load until the operator picks a folder.
    QString cartella = shared::Variabili(m_ctx.stato, m_ctx.errori).LeggiVariabileStringa(QString::fromLatin1(ChiaveCartella));
    if (cartella.isEmpty()) {
        // The Desktop, which a new account may not have yet: made, so that the first file of a
        // new machine does not fail for want of it.
        cartella = m_ctx.cartellaDesktop;
        if (!cartella.isEmpty())
            QDir().mkpath(cartella);
    }
    PercorsoEsportazione->setText(cartella);
    // An export stopped here or elsewhere is ended before the list shows its guests.
    if (m_db.isOpen())
        avvisaRecuperati(InvioTelematico(m_ctx.errori).Recupera(m_db, cartella));
    // Checking the option from code starts no refresh, because the list reacts to the mouse
    // release caught in eventFilter and not to a signal of the button.
    SoloDaInviare->setChecked(true);
    const bool multi = m_ctx.MultiAzienda();
    FMultiAzienda->setVisible(multi);
    // With the company frame shown the grid is 510 twips lower in height (7845 against 8355). The
    // width is already in pixels and is passed on unconverted.
    RigheArt->resize(RigheArt->width(), ui::Twips::toPixels(multi ? 7845 : 8355));
    if (multi) {
        CaricaComboMultiAzienda();
        // The current company is proposed only if the combo is still enabled after being filled;
        // otherwise its text is left as the loading set it.
        if (CodiceAzienda->isEnabled())
            CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    }
}

// Reads the list again at every activation, so data corrected in the booking form shows on return.
// The scroll position is restored after the refresh, which cuts the grid to its header, and only
// if that row still exists; it is then zeroed so that it serves one return.
void F_InvioTelematico::Form_Activate()
{
    Aggiorna_Click();
    if (m_primaRigaVisibile > 0 && m_primaRigaVisibile < RigheArt->rows())
        RigheArt->setTopRow(m_primaRigaVisibile);
    m_primaRigaVisibile = 0;
}

void F_InvioTelematico::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.close();
}

bool F_InvioTelematico::aziendaScelta() const
{
    return m_ctx.MultiAzienda() && !CodiceAzienda->currentText().isEmpty();
}

InvioTelematico::Filtro F_InvioTelematico::filtro() const
{
    // The list and the total both take their criteria from here, so they cannot differ in period,
    // option or company. The company is passed empty when there is a single one or none is chosen.
    return {Dal->text(), Al->text(), SoloDaInviare->isChecked(), aziendaScelta() ? CodiceAzienda->currentText() : QString()};
}

void F_InvioTelematico::riempiRiga(int riga, const SchedaOspite &o)
{
    // The position in this array is the grid column, so the order must follow Colonna: the sending
    // state falls at 21, the two empty strings at 28 and 29 (errors and mark), the type code at
    // 30. A field inserted in the middle would shift the columns that clicks and export read.
    const QString celle[Colonne] = {QString::number(o.Indice), QString::number(o.IndicePrenotazioneAssociata), o.TipoDiAlloggiato,
                                    o.Cognome, o.Nome, o.DataArrivo, o.DataPartenza, o.MaschioFemmina, o.DataNascita, o.LuogoNascita,
                                    o.ProvinciaDiNascita, o.StatoDiNascita, o.Cittadinanza, o.Comune, o.Provincia, o.Nazione,
                                    o.Indirizzo, o.TipoDocumento, o.NroDocumento, o.LuogoDocumento, o.NroCameraCliente,
                                    o.StatoInvioTelematico, vero(o.NascitaItalia), vero(o.NascitaEstero), vero(o.DocumentoItalia),
                                    vero(o.DocumentoEstero), vero(o.ResidenzaItaliana), vero(o.ResidenzaEstera), QString(), QString(),
                                    o.CodiceTipoDiAlloggiato};
    for (int c = 0; c < Colonne; ++c)
        RigheArt->setTextMatrix(riga, c, celle[c]);
}

// Rebuilds the list from the database and checks every guest in it. Marks set before are lost,
// since riempiRiga writes an empty mark cell. The grid is hidden with redraw off while the rows
// are filled.
void F_InvioTelematico::Aggiorna_Click()
{
    RigheArt->hide();
    RigheArt->setRedraw(false);
    RigheArt->setRows(1);
    const InvioTelematico invio(m_ctx.errori);
    // Each step feeds the next: the guests give the codes to load, and guests, codes and day give
    // the check. The day is kept in m_giornoControllo because the export must later say which day
    // this check was made for.
    m_righe = invio.Elenco(m_db, filtro());
    m_codici = invio.Codici(m_db, m_righe);
    m_giornoControllo = core::Clock::today();
    m_errori = invio.ControllaElenco(m_db, m_righe, m_codici, m_giornoControllo);
    // One row more than the guests, for the header: 3 guests make 4 rows, and row 1 shows
    // m_righe[0].
    RigheArt->setRows(int(m_righe.size()) + 1);
    for (int r = 1; r <= m_righe.size(); ++r) {
        riempiRiga(r, m_righe[r - 1]);
        const bool completa = ControllaCorrettezzaRiga(r);
        if (completa) {
            RigheArt->setTextMatrix(r, ColErrori, QStringLiteral("Nessun Errore"));
            RigheArt->setCellBackColor(r, ColErrori, ColoreCompleta);
        } else {
            for (int c = 0; c < Colonne; ++c)
                RigheArt->setCellBackColor(r, c, ColoreIncompleta);
            // Bold is more than looks: RigheArt_Click reads it to tell an incomplete guest, whose
            // error cell opens the booking, from a complete one.
            RigheArt->setCellFontBold(r, ColErrori, true);
        }
        RigheArt->setCellFontBold(r, ColMarca, true);
    }
    RigheArt->setRedraw(true);
    RigheArt->show();
    CalcolaTotale();
    DimensionaGriglia_Click();
}

// Does not check anew: it looks up the result Aggiorna_Click stored in m_errori, writes any text
// found there into the error cell and returns true for an empty one. m_errori must therefore be
// filled before the rows are gone through.
bool F_InvioTelematico::ControllaCorrettezzaRiga(int riga)
{
    if (riga < 1 || riga > m_righe.size())
        return false;
    const QString manca = m_errori.value(riga - 1);
    if (!manca.isEmpty())
        RigheArt->setTextMatrix(riga, ColErrori, manca);
    return manca.isEmpty();
}

// Asks the database for the total instead of adding up the grid. With 12 the label reads "TOTALE:
// 12"; with 0 it is blank.
void F_InvioTelematico::CalcolaTotale()
{
    const int totale = InvioTelematico(m_ctx.errori).Totale(m_db, filtro());
    Label10->setText(totale > 0 ? QStringLiteral("TOTALE: ") + QString::number(totale) : QString());
}

void F_InvioTelematico::CaricaComboMultiAzienda()
{
    ControlliModulo::CaricaComboMultiAzienda(CodiceAzienda, m_db, m_ctx.errori);
}

// A click in any column but the errors one switches the row's mark on or off. In the errors column
// it opens the booking, provided the guest is incomplete and has one.
void F_InvioTelematico::RigheArt_Click()
{
    const int riga = RigheArt->row();
    if (riga < 1 || riga >= RigheArt->rows())
        return;
    if (RigheArt->col() != ColErrori) {
        RigheArt->setTextMatrix(riga, ColMarca, RigheArt->textMatrix(riga, ColMarca) == u"X" ? QString() : QStringLiteral("X"));
        return;
    }
    if (!RigheArt->cellFontBold(riga, ColErrori))
        return; // a complete guest's error cell opens nothing
    // Read from a column of zero width that still holds its text. toInt gives 0 for a text that is
    // no number, so such a cell opens nothing, like a guest without a booking.
    const std::int32_t prenotazione = RigheArt->textMatrix(riga, ColPrenotazione).toInt();
    if (prenotazione == 0 || !m_ctx.apriPrenotazione)
        return;
    // With the form already open the booking number is not handed over: the form would not read it
    // now, and the value would stay behind for a later opening.
    if (m_ctx.prenotazioneAperta && m_ctx.prenotazioneAperta()) {
        m_ctx.dialogs.message(QString::fromUtf8(kPrenotazioneAperta), ui::Buttons::Ok, ui::Icon::Exclamation);
        m_ctx.apriPrenotazione(); // the open form, brought forward with its own booking
        return;
    }
    // Both values must be set before the form opens: the top row for the next Form_Activate, the
    // booking number for the form, which reads it while loading.
    m_primaRigaVisibile = RigheArt->topRow();
    m_ctx.stato.consegne.IndicePrenotazioneDaAprire = prenotazione;
    m_ctx.apriPrenotazione();
}

// Marks incomplete guests as well. Row 0 is the header and is skipped.
void F_InvioTelematico::Command2_Click()
{
    RigheArt->hide();
    for (int r = 1; r < RigheArt->rows(); ++r)
        RigheArt->setTextMatrix(r, ColMarca, QStringLiteral("X"));
    RigheArt->show();
}

void F_InvioTelematico::Command3_Click()
{
    RigheArt->hide();
    for (int r = 1; r < RigheArt->rows(); ++r)
        RigheArt->setTextMatrix(r, ColMarca, QString());
    RigheArt->show();
}

// An empty folder means none was chosen, and the present one stays. A chosen one is saved under
// the key that Form_Load reads.
void F_InvioTelematico::Command5_Click()
{
    const QString cartella = shared::SfogliaCartella(m_ctx.dialogs);
    if (cartella.isEmpty())
        return;
    PercorsoEsportazione->setText(cartella);
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileStringa(QString::fromLatin1(ChiaveCartella), cartella);
}

namespace {

// The guests marked that another workstation's export stamped after the list was read.
QString giaInviateAltrove(int quante)
{
    // 1 gives the singular sentence, any other number the plural: with 3 it reads "Attenzione, 3
    // schede selezionate...". Callers append it to their own text or add to it.
    return quante == 1 ? QStringLiteral("Attenzione, 1 scheda selezionata è stata esportata nel frattempo da un'altra postazione: "
                                        "non è stata scritta di nuovo.")
                       : QStringLiteral("Attenzione, ") + QString::number(quante)
                             + QStringLiteral(" schede selezionate sono state esportate nel frattempo da un'altra postazione: "
                                              "non sono state scritte di nuovo.");
}

// The guests marked and left out, each with why.
QString escluse(const QStringList &righe)
{
    return QStringLiteral("Attenzione, queste schede selezionate non sono state scritte né segnate come inviate:\n")
           + righe.join(u'\n');
}

} // namespace

void F_InvioTelematico::avvisaRecuperati(const QStringList &file)
{
    // The guests of such a file are held as sent: the operator sends it as any file of the day.
    for (const QString &percorso : file)
        m_ctx.dialogs.message(QStringLiteral("Il file \"") + QFileInfo(percorso).fileName()
                                  + QStringLiteral("\" di un'esportazione interrotta è stato completato: contiene schede segnate come "
                                                   "inviate."),
                              ui::Buttons::Ok, ui::Icon::Information);
}

// Checks the permission, the company and the folder in turn, then gathers the marked guests and
// has InvioTelematico write them. Nothing is written or stamped by this form itself; it reports
// the outcome and refreshes the list where the guests' state may have changed.
void F_InvioTelematico::CreaFile_Click()
{
    // The export stamps the guests it writes.
    if (!shared::VerificaPermesso(m_ctx.stato, shared::ControlloPermessi::Area::InvioTelematico,
                                  shared::ControlloPermessi::Azione::Modifica, m_ctx.dialogs))
        return;
    if (m_ctx.MultiAzienda() && CodiceAzienda->currentText().isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("ATTENZION!Selezionare Azienda"), ui::Buttons::Ok, ui::Icon::Information);
        CodiceAzienda->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (PercorsoEsportazione->text().isEmpty())
        return;
    // The maximum counts the header row too, which matches the r + 1 below: with 3 guests it is 4
    // and the bar goes through 2, 3 and 4. The bar follows the gathering of the marks, not the
    // writing.
    ProgressBar1->setMaximum(RigheArt->rows());
    ProgressBar1->setValue(0);
    QList<SchedaOspite> marcate;
    for (int r = 1; r < RigheArt->rows(); ++r) {
        ProgressBar1->setValue(r + 1 > ProgressBar1->maximum() ? ProgressBar1->maximum() : r + 1);
        // The mark is read from the grid but the guest is taken from m_righe, as it was when the
        // list was read. The bound keeps a grid row without a guest from being looked up.
        if (RigheArt->textMatrix(r, ColMarca) == u"X" && r <= m_righe.size())
            marcate << m_righe[r - 1];
    }
    if (marcate.isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("Nessuna riga selezionata"), ui::Buttons::Ok, ui::Icon::Critical);
        ProgressBar1->setValue(0);
        return;
    }
    using E = InvioTelematico::Esito;
    // The day of the check goes along with the present time because the two can differ: a list
    // read on the 3rd and exported after midnight passes the 3rd as its check day and the 4th as
    // now.
    const InvioTelematico::Risultato r =
        InvioTelematico(m_ctx.errori).CreaFile(m_db, PercorsoEsportazione->text(), marcate, core::Clock::now(), m_giornoControllo);
    ProgressBar1->setValue(0);
    // Told before the outcome and whatever it is, since files of a stopped export may have been
    // completed even if this export then wrote nothing.
    avvisaRecuperati(r.recuperati);
    switch (r.esito) {
    case E::Esportate:
        Aggiorna_Click();
        // An export with nothing to add gets the short confirmation below. A further file of the
        // day, a name not given, guests sent elsewhere or guests left out need a dialog, whose
        // text is put together one line per circumstance.
        if (r.ulteriore || !r.nominato || r.giaInviate > 0 || !r.escluse.isEmpty()) {
            QString testo = QStringLiteral("Esportate ") + QString::number(r.schede) + QStringLiteral(" schede di notifica nel file \"")
                            + QFileInfo(r.percorso).fileName() + QStringLiteral("\"");
            // The day's earlier file stays as it was: the operator sends this one too.
            if (r.ulteriore)
                testo += QStringLiteral("; il file di oggi creato in precedenza resta com'era");
            testo += QStringLiteral(".");
            if (!r.nominato)
                testo += QStringLiteral("\n") + QString::fromUtf8(InvioTelematico::NomeNonDato);
            if (r.giaInviate > 0)
                testo += QStringLiteral("\n") + giaInviateAltrove(r.giaInviate);
            if (!r.escluse.isEmpty())
                testo += QStringLiteral("\n") + escluse(r.escluse);
            // The exclamation icon is for guests left out, which still need the operator's work;
            // the other notes remain information.
            m_ctx.dialogs.message(testo, ui::Buttons::Ok, r.escluse.isEmpty() ? ui::Icon::Information : ui::Icon::Exclamation);
        } else {
            shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"),
                                    QStringLiteral("Esportate ") + QString::number(r.schede) + QStringLiteral(" schede di notifica!"), 1500, 0);
        }
        break;
    case E::GiaInviate:
        Aggiorna_Click();
        m_ctx.dialogs.message(giaInviateAltrove(r.giaInviate) + QStringLiteral(" Nessun file è stato creato."), ui::Buttons::Ok,
                              ui::Icon::Exclamation);
        break;
    case E::Escluse:
        Aggiorna_Click();
        // Both reasons can hold at once: guests sent elsewhere come first, then the list of those
        // left out, then the statement that no file was made.
        m_ctx.dialogs.message((r.giaInviate > 0 ? giaInviateAltrove(r.giaInviate) + QStringLiteral("\n") : QString())
                                  + escluse(r.escluse) + QStringLiteral("\nNessun file è stato creato."),
                              ui::Buttons::Ok, ui::Icon::Exclamation);
        break;
    // No refresh here or for unread codes: no guest was stamped, and leaving the grid alone keeps
    // the marks for another attempt.
    case E::FileNonScritto:
        m_ctx.dialogs.message(QStringLiteral("Attenzione, il file \"") + r.percorso
                                  + QStringLiteral("\" non è stato creato: nessuna scheda è stata esportata né segnata come inviata."),
                              ui::Buttons::Ok, ui::Icon::Critical);
        break;
    case E::CodiciNonLetti:
        m_ctx.dialogs.message(QStringLiteral("Attenzione, le tabelle dei codici non sono state lette: il file delle schede di "
                                             "notifica non è stato creato."),
                              ui::Buttons::Ok, ui::Icon::Critical);
        break;
    case E::TimbriNonScritti:
        Aggiorna_Click(); // the routine has told what was not done
        break;
    // An empty selection was already reported above, before the export was called, so there is
    // nothing to add.
    case E::NessunaRiga:
        break;
    }
}

// Changing the text from code does not emit the combo's activated signal, so the list has to be
// refreshed explicitly.
void F_InvioTelematico::CAzienda_Click()
{
    CodiceAzienda->setEditText(QString());
    Aggiorna_Click();
}

void F_InvioTelematico::CodiceAzienda_Click()
{
    Aggiorna_Click();
}

void F_InvioTelematico::Fine_Click()
{
    unloadForm();
}

} // namespace vm::authorities
