/*
 * Runs the life of the document form: construction, loading of stored options, activation, and the
 * question asked before closing. The constructor builds the controls, attaches the town lookup and
 * connects the handlers; Form_Load then applies options and permissions and fixes the empty form
 * as the state to compare with. Form_Activate serves a request to open a document left in the
 * shared state. Closing goes through Form_QueryUnload to confirmClose, which compares the controls
 * with the last fixed state. Around engine calls the controls are first read into the model and
 * afterwards shown from it.
 */
#include "documents/forms/DocumentoNew_E.h"

#include "documents/ElenchiDocumento.h"

#include "guests/forms/RicercaComune.h"

#include "shared/ControlloPermessi.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/PrintersLookup.h"

#include "core/Paths.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace vm::documents {

using vm::ui::Twips;

// The engine works through m_dialoghi, so the header must keep declaring that member before
// m_motore: members are built in that order and destroyed in reverse. build() comes first in the
// body because the town lookup takes pointers to the controls.
DocumentoNew_E::DocumentoNew_E(const DocumentsContext &contesto, QWidget *parent)
    : vm::ui::Form(parent), m_contesto(contesto), m_dialoghi(contesto.dialogs, contesto.forms, contesto.stato),
      m_motore(contesto.stato, contesto.errori, m_dialoghi)
{
    build();
    guests::RicercaComune::Campi campi;
    campi.cap = Cap;
    campi.citta = Citta;
    campi.provincia = Provincia;
    campi.indirizzo = [this] { return Indirizzo->text(); };
    campi.nome = [this] { return RagSociale->currentText(); };
    campi.dopoProvincia = Piva;
    campi.dopoScelta = Piva;
    campi.dopoConferma = Piva;
    // The underline of SNcomuni is the switch itself: underlined means the town lookup is off.
    // Restyling that label would change behaviour.
    campi.attiva = [this] { return !SNcomuni->font().underline(); };
    m_comune = new guests::RicercaComune(campi, Frame3, contesto.stato, contesto.errori);
    // The proposals over the address row; the list of towns in the town's column, from the top of
    // the block down to just above the town.
    m_comune->posiziona(Indirizzo->y(), QRect(Citta->x(), Twips::toPixels(90), Citta->width(), Citta->y() - Twips::toPixels(100)));
    for (QLineEdit *proposta : {m_comune->CapV, m_comune->CittaV, m_comune->ProvinciaV}) {
        proposta->setAlignment(Qt::AlignCenter);
        proposta->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128); color: rgb(128, 64, 0);"));
        proposta->installEventFilter(this);
    }
    m_motore.setMultiAzienda(contesto.inMultiAzienda());
    collega();
    collegaCliente();
    collegaCorpo();
}

DocumentoNew_E::~DocumentoNew_E() = default;

void DocumentoNew_E::Form_Load()
{
    centreOnScreen();
    shared::Variabili opzioni(m_contesto.stato, m_contesto.errori);
    ModelloDocumento &d = doc();
    d.DocumentoModificato = false;
    d.ConMessaggi = true;
    d.NumeroDoppioNelGruppo = false;
    RiposizionaGriglia = false;
    ColonneDiServizio = false;
    ChiediPosizioneRiga = true;
    ChiudiListaDopoInserimento = true;
    ClienteDaAnagrafica = false;
    RigaEvidenziataListino = 1;
    m_comune->CampoRicercaComune = -1;
    // Frame1 is placed from Frame3's bottom edge, so Frame3 must get its height first.
    Frame3->resize(Frame3->width(), Twips::toPixels(2450));
    Frame1->move(Frame1->x(), Frame3->y() + Frame3->height());

    const bool multi = m_contesto.inMultiAzienda();
    // Asked again at load, since the answer may have changed after the constructor ran.
    m_motore.setMultiAzienda(multi);
    if (multi)
        CaricaComboMultiAzienda();
    else
        CodiceAzienda->clear();
    CodiceAzienda->setVisible(multi);
    TipoDocAzienda->setVisible(multi);
    if (shared::PrintersLookup(m_contesto.stato, m_contesto.stampanti()).TrovaStampantePdf())
        StampaPdf->show();
    StampaTotaleQta->hide();
    MatrIns->hide();
    altro->hide();
    ImmMatricola->hide();
    if (m_contesto.stato.configurazione.UsaImposta)
        LPrezziIvaInclusa->hide();
    // The text must be set before the form loads; one made only of spaces counts as empty.
    Command8->setVisible(!AnnotazionePredefinita.trimmed().isEmpty());
    CaricaDatiBanca();
    CaricaComboTitolo();
    QFont sottolineato = SNcomuni->font();
    // Stored value 1 underlines the label and so turns the town lookup off; other values leave it
    // on.
    sottolineato.setUnderline(opzioni.LeggiVariabileNumerica(QStringLiteral("Doc_SNcomuni")) == 1);
    SNcomuni->setFont(sottolineato);

    VisualizzazioneAvanzata->setChecked(opzioni.LeggiVariabileNumerica(QStringLiteral("DocumentoNew_visualizzazioneAvanzata")) != 0);
    // With the archive on a network path the price proposals are hidden and switched off, and the
    // stored option is not even read.
    if (vm::core::Paths::isNetworkPath(m_contesto.stato.programma.PercorsoArchivio)) {
        ProponiPrezzi->hide();
        ProponiPrezzi->setChecked(false);
    } else {
        ProponiPrezzi->setChecked(opzioni.LeggiVariabileNumerica(QStringLiteral("DocumentoNew_ProponiPrezzi")) != 0);
    }
    RicStr->setChecked(opzioni.LeggiVariabileNumerica(QStringLiteral("DocumentoNew_RicStr")) != 0);
    ConAnteprima->setChecked(opzioni.LeggiVariabileNumerica(QStringLiteral("DocumentoNew_ConAnteprima")) != 0);
    // One group: a stored True selects its option and clears the others, a False clears its own.
    ModuloPreimpostato->setChecked(true);
    const std::pair<QRadioButton *, const char *> moduli[] = {{ModuloPreimpostato, "DocumentoNew_ModuloPreimpostato"},
                                                              {ModuloPersonalizzato, "DocumentoNew_ModuloPersonalizzato"},
                                                              {ModuloPreimpostatoA5, "DocumentoNew_ModuloPreimpostatoA5"}};
    // The stored values apply in list order, so the last True wins: True, True, False ends on
    // ModuloPersonalizzato. Inside the loop, altro is a radio button and hides the form's member
    // of the same name.
    for (const auto &[modulo, chiave] : moduli) {
        const bool scelto = opzioni.LeggiVariabileBoolean(QString::fromLatin1(chiave));
        if (scelto)
            for (const auto &[altro, _] : moduli)
                altro->setChecked(false);
        modulo->setChecked(scelto);
    }
    mostraCopie(opzioni.LeggiVariabileNumerica(QStringLiteral("DocumentoNew_NumeroCopie")));
    StampaStatoPagamento->setChecked(opzioni.LeggiVariabileNumerica(QStringLiteral("DocumentoNew_StampaStatoPagamento")) != 0);
    FTotalePagato->setVisible(StampaStatoPagamento->isChecked());
    d.StampaStatoPagamento = StampaStatoPagamento->isChecked();
    StampaDiretta->setText(QStringLiteral("STAMPA ") + QString::number(3) + QStringLiteral(" COPIE"));
    LeggiPagamenti();
    fissaDocumento(true); // the empty form: nothing to ask about before a document is shown
    m_aperto = true;
    // Without a pending request the form starts on the last used document type. With one, the type
    // is left alone, because Form_Activate will load the requested document.
    if (m_contesto.stato.fattura.RichiestaApriDocumento.isEmpty()) {
        const QString tipo = opzioni.LeggiVariabileStringa(QStringLiteral("DocumentoNew_TipoDocumento"));
        if (!tipo.isEmpty())
            testo(TipoDoc, tipo);
        TipoDoc_Click();
    }
    TipoArt->setEditText(opzioni.LeggiVariabileStringa(QStringLiteral("DocumentoNew_TipoArt")));
    const shared::ControlloPermessi permessi(m_contesto.stato);
    // The statistics button needs both an opener in the context and the right to use it, as
    // administrator or by permission.
    Command6->setEnabled(m_contesto.apriStatistiche
                         && (permessi.amministratore() || m_contesto.stato.permessi.PermessoStatistiche));
    Trova->setEnabled(bool(m_contesto.apriRicerca));
    Utility->setEnabled(bool(m_contesto.apriUtility));
    TimerBanca->start();
}

// Serves a pending request to open a document, then refreshes the article types and the user's
// permissions.
void DocumentoNew_E::Form_Activate()
{
    doc().MarcaCella = QString(QChar(171));
    DimensionaGrigliaHelp_Click();
    if (!m_contesto.stato.fattura.RichiestaApriDocumento.isEmpty()) {
        // The engine judges and may save the document from the model, so what is on screen has to
        // be read into it first. The old type is kept because the request can replace it.
        leggiDocumento();
        const QString tipoPrima = doc().TipoDoc;
        const MotoreDocumento::EsitoRichiesta esito = m_motore.ServiRichiestaApriDocumento();
        if (!esito.rifiutata.isEmpty())
            m_contesto.dialogs.message(QStringLiteral("Attenzione, il documento ") + esito.rifiutata
                                           + QStringLiteral(" non è stato aperto: il documento mostrato ha modifiche non "
                                                            "registrate. Registrarle o annullarle e richiederlo di nuovo."),
                                       vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        // The type handler runs before the loaded document is shown, and the outcome of a
        // registration comes last, so that it acts on the final content.
        if (esito.servita) {
            if (doc().TipoDoc != tipoPrima)
                TipoDoc_Change();
            dopoCaricamento(esito.caricamento);
            if (esito.registrazione)
                dopoRegistrazione(*esito.registrazione);
            if (esito.registrazione && esito.registrazione->registrato && esito.registrazione->chiudi) {
                // Closing waits for the event loop, because the form is still inside its own
                // activation here. With this as context, the call is dropped if the form is
                // destroyed first.
                QTimer::singleShot(0, this, [this] { unloadForm(); });
                return;
            }
        }
    }
    CaricaComboTipoArt();
    ClassificaNuoviDocumenti();
    SettaPermessiUtente();
}

void DocumentoNew_E::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(mode);
    // A document whose save was refused stays on screen: nothing is lost by closing.
    if (!confirmClose())
        cancel = true;
}

// Returns true when the form may close. An unchanged document closes without a question; otherwise
// the answer depends on the operator and on whether the save succeeds.
bool DocumentoNew_E::confirmClose()
{
    if (!documentoCambiato())
        return true;
    if (doc().NumeroDoppioNelGruppo)
        return ModificareDoc(); // such a document cannot be saved: its changes go without a question
    // The callback saves what is on screen and reports whether it was stored. The model is shown
    // again even after a refused save, so the controls match what the engine left in it.
    const bool chiudi = askToSave(m_contesto.dialogs, MotoreDocumento::DomandaSalvare(), vm::ui::Icon::Critical, [this] {
        leggiDocumento();
        const bool registrato = m_motore.SalvaModifiche();
        mostraDocumento();
        return registrato;
    });
    // Fixing the state again makes documentoCambiato false, so a second check during the same
    // closing does not repeat the question.
    if (chiudi)
        fissaDocumento(true); // saved, or dropped by "No"
    return chiudi;
}

void DocumentoNew_E::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    TimerBanca->stop();
}

void DocumentoNew_E::mostraCopie(double copie)
{
    // Zero, as well as a negative number, becomes one copy; a stored 3 is shown as 3.
    NumeroCopie->setText(copie > 0 ? QString::number(copie) : QStringLiteral("1"));
}

int DocumentoNew_E::colore(const QWidget *box)
{
    // Tests whether the property exists, not its value, because black is 0 and is a valid colour.
    // A box never coloured by colora counts as window background.
    return box->property("BackColor").isValid() ? box->property("BackColor").toInt() : vm::ui::Colours::WindowBackground;
}

// Keeps the Windows number as a property beside the palette, so colore returns exactly what was
// set, without converting back from a Qt colour.
void DocumentoNew_E::colora(QWidget *box, int colore)
{
    box->setProperty("BackColor", colore);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, vm::ui::Colours::toQColor(colore));
    box->setPalette(p);
    // An editable combo draws its text in an inner line edit, which needs the palette too or the
    // typed area could keep the old background.
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(p);
}

} // namespace vm::documents
