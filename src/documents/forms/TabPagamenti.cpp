/*
 * Edits the stored payment terms: one editable combo names the term, the other entries hold its
 * rates, intervals, VAT split and flags. Picking a name reads its row into the entries through
 * carica, and voci collects them again for checking and saving. Two pieces of state run through
 * the form: m_caricata is the row as read, handed to the save and the deletion for comparison with
 * what is stored then, and m_record is the snapshot that tells whether the screen has changed.
 * Code that fills the entries must finish with m_record.fissa, or its own values count as the
 * operator's changes.
 */
#include "documents/forms/TabPagamenti.h"

#include "documents/forms/ComboDigitabile.h"

#include "shared/ControlloPermessi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/VerificaPermesso.h"

#include "ui/Dialogs.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::documents {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

namespace {

// Left edge of the entries, in twips (1440 to the inch, so 2 inches). Labels start at 120 and are
// XCampi - 180 = 2700 wide, ending at 2820 and leaving a gap of 60 before the entry.
constexpr int XCampi = 2880;

// Keeps a missing number apart from zero: a stored 0 shows as "0", while a Null shows seManca,
// which is empty unless the caller gives a fallback.
QString intero(const std::optional<std::int32_t> &valore, const QString &seManca = QString())
{
    return valore ? QString::number(*valore) : seManca;
}

QComboBox *comboDigitabile(QWidget *parent, const char *nome, const QRect &geometria)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nome));
    rendiComboDigitabile(*c);
    c->setGeometry(geometria);
    return c;
}

} // namespace

TabPagamenti::TabPagamenti(shared::StatoGlobale &stato, shared::GestoreErrori &errori, vm::ui::Dialogs &dialogs, QWidget *parent)
    : vm::ui::Form(parent), m_stato(stato), m_termini(stato, errori), m_dialogs(dialogs)
{
    // The widget pointers have no value until build assigns them, so it must run before the
    // connections below.
    build();
    // The activated signal comes only from a choice by the operator, so the setEditText and
    // addItems calls elsewhere in this form never start a load by themselves.
    connect(DescrizionePagamento, &QComboBox::activated, this, &TabPagamenti::DescrizionePagamento_Click);
    connect(MemorizzaPagamento, &QPushButton::clicked, this, &TabPagamenti::MemorizzaPagamento_Click);
    connect(CancellaPagamento, &QPushButton::clicked, this, &TabPagamenti::CancellaPagamento_Click);
    connect(Nuovo, &QPushButton::clicked, this, &TabPagamenti::Nuovo_Click);
    connect(exit, &QPushButton::clicked, this, &TabPagamenti::exit_Click);
    connect(LeggiPagamenti, &QPushButton::clicked, this, &TabPagamenti::LeggiPagamenti_Click);
}

// Makes one label and entry pair. The label sits 30 twips below the top of the entry so that the
// two texts line up; the rows follow each other every 420 twips (540, 960, 1380 and so on). Both
// widgets are children of the form, which deletes them.
QLineEdit *TabPagamenti::riga(const char *nome, const QString &etichetta, int y, int larghezza)
{
    auto *label = new QLabel(etichetta, this);
    label->setObjectName(QStringLiteral("Label") + QString::fromLatin1(nome));
    label->setGeometry(Twips::rect(120, y + 30, XCampi - 180, 285));
    auto *campo = new QLineEdit(this);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setGeometry(Twips::rect(XCampi, y, larghezza, 315));
    return campo;
}

void TabPagamenti::build()
{
    setObjectName(QStringLiteral("TabPagamenti"));
    setWindowTitle(QStringLiteral("Tabella Pagamenti"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::size(6840, 5880));

    auto *labelDescrizione = new QLabel(QStringLiteral("Pagamento: ..............."), this);
    labelDescrizione->setObjectName(QStringLiteral("LabelDescrizionePagamento"));
    labelDescrizione->setGeometry(Twips::rect(120, 150, XCampi - 180, 285));
    DescrizionePagamento = comboDigitabile(this, "DescrizionePagamento", Twips::rect(XCampi, 120, 3780, 315));

    Nota = riga("Nota", QStringLiteral("Nota: ...................."), 540, 3780);
    NumeroDiRate = riga("NumeroDiRate", QStringLiteral("Numero di rate: .........."), 960, 1200);
    GiorniDaPrimaRata = riga("GiorniDaPrimaRata", QStringLiteral("Giorni dalla prima rata:.."), 1380, 1200);
    MesiDaPrimaRata = riga("MesiDaPrimaRata", QStringLiteral("Mesi dalla prima rata: ..."), 1800, 1200);
    GiorniTraRate = riga("GiorniTraRate", QStringLiteral("Giorni tra rate: .."), 2220, 1200);
    MesiTraRate = riga("MesiTraRate", QStringLiteral("Mesi tra rate: ...."), 2640, 1200);

    auto *labelDecorrenza = new QLabel(QStringLiteral("Decorrenza 1° rata ......."), this);
    labelDecorrenza->setObjectName(QStringLiteral("LabelDecorrenzaRate"));
    labelDecorrenza->setGeometry(Twips::rect(120, 3090, XCampi - 180, 285));
    DecorrenzaRate = comboDigitabile(this, "DecorrenzaRate", Twips::rect(XCampi, 3060, 3780, 315));
    // These are suggestions, not a closed list: the combo accepts typed text, and carica shows a
    // stored value as it is even when it matches neither entry.
    DecorrenzaRate->addItems({TerminePagamento::DataFattura(), TerminePagamento::FineMeseDataFattura()});

    auto *labelRipartizione = new QLabel(QStringLiteral("Ripartizione Iva ........."), this);
    labelRipartizione->setObjectName(QStringLiteral("LabelRipartizioneIva"));
    labelRipartizione->setGeometry(Twips::rect(120, 3510, XCampi - 180, 285));
    RipartizioneIva = comboDigitabile(this, "RipartizioneIva", Twips::rect(XCampi, 3480, 3780, 315));
    RipartizioneIva->addItems({TerminePagamento::IvaSuTutteLeRate(), TerminePagamento::PrimaRataSoloIva(),
                               TerminePagamento::IvaTuttaSullaPrimaRata()});

    SegnaPagato = new QCheckBox(QStringLiteral("Registra il documento come pagato "), this);
    SegnaPagato->setObjectName(QStringLiteral("SegnaPagato"));
    SegnaPagato->setGeometry(Twips::rect(120, 3960, 6600, 315));
    InStampaRiba = new QCheckBox(QStringLiteral("Riba (Proponi in Stampa RiBa)"), this);
    InStampaRiba->setObjectName(QStringLiteral("InStampaRiba"));
    InStampaRiba->setGeometry(Twips::rect(120, 4380, 6600, 315));

    // Each button is 1560 wide and the left edges are 1680 apart, which leaves 120 between
    // buttons: 120, 1800, 3480, 5160. The last one ends at 6720, 120 short of the form's width of
    // 6840.
    const auto bottone = [this](const char *nome, const QString &testo, int x) {
        auto *b = new QPushButton(testo, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setGeometry(Twips::rect(x, 5040, 1560, 495));
        return b;
    };
    MemorizzaPagamento = bottone("MemorizzaPagamento", QStringLiteral("Registra"), 120);
    CancellaPagamento = bottone("CancellaPagamento", QStringLiteral("Cancella"), 1800);
    Nuovo = bottone("Nuovo", QStringLiteral("Nuovo"), 3480);
    exit = bottone("exit", QStringLiteral("Esci"), 5160);
    LeggiPagamenti = new QPushButton(QStringLiteral("Leggi tabella pagamenti"), this);
    LeggiPagamenti->setObjectName(QStringLiteral("LeggiPagamenti"));
    LeggiPagamenti->hide();

    // Gives the entries their defaults before the form is loaded; the snapshot is taken later, in
    // Form_Load.
    PulisciCampi();
}

// The list is filled before the entries are registered and the snapshot taken, so that the form
// opens as unchanged. An entry added to the form must also be listed in aggiungi here, or changes
// to it would not be noticed.
void TabPagamenti::Form_Load()
{
    centreOnScreen();
    LeggiPagamenti_Click();
    m_record.aggiungi({DescrizionePagamento, Nota, NumeroDiRate, GiorniDaPrimaRata, MesiDaPrimaRata, GiorniTraRate, MesiTraRate,
                       DecorrenzaRate, RipartizioneIva, SegnaPagato, InStampaRiba});
    m_record.nome(DescrizionePagamento);
    // A description typed over the term shown names another term, not a new name for this one.
    m_record.chiave({DescrizionePagamento}, [this] { return !m_caricata.vuota(); });
    m_record.fissa();
}

bool TabPagamenti::confirmClose()
{
    // The save handler returns nothing, so its outcome shows in the record: a successful save ends
    // in carica, which takes a new snapshot, while a refused one leaves the changes standing.
    return shared::ChiediSalvataggio(m_dialogs, m_record, [this] { MemorizzaPagamento_Click(); });
}

void TabPagamenti::LeggiPagamenti_Click()
{
    // Emptying the combo also empties its text, and filling it again selects the first
    // description. The text is therefore kept aside and put back, otherwise the name on screen
    // would silently become that of another term.
    const QString descrizione = DescrizionePagamento->currentText();
    DescrizionePagamento->clear();
    DescrizionePagamento->addItems(m_termini.Descrizioni());
    DescrizionePagamento->setEditText(descrizione);
}

// Sets the entries to the values of a new term: one rate, counted from the invoice date, with the
// VAT spread over all rates. The description and m_caricata are left alone, because carica still
// needs the name after this call; Nuovo_Click resets both itself.
void TabPagamenti::PulisciCampi()
{
    Nota->clear();
    GiorniDaPrimaRata->clear();
    MesiDaPrimaRata->clear();
    GiorniTraRate->clear();
    MesiTraRate->clear();
    NumeroDiRate->setText(QStringLiteral("1"));
    SegnaPagato->setChecked(false);
    InStampaRiba->setChecked(false);
    DecorrenzaRate->setEditText(TerminePagamento::DataFattura());
    RipartizioneIva->setEditText(TerminePagamento::IvaSuTutteLeRate());
}

void TabPagamenti::DescrizionePagamento_Click()
{
    // The unsaved changes are dealt with before the new term is read, since carica overwrites
    // every entry.
    if (m_record.sceltaDalNome([this] { return confirmClose(); }))
        carica();
}

void TabPagamenti::carica()
{
    // Clearing first matters because the code below skips some Null fields: without it the values
    // of the previous term would stay in those entries.
    PulisciCampi();
    const std::optional<TerminePagamento> termine = m_termini.Leggi(DescrizionePagamento->currentText(), &m_caricata);
    // No such term: the entries stay at their defaults and become the new unchanged state, so
    // leaving the form asks nothing.
    if (!termine) {
        m_record.fissa();
        return;
    }
    // A field the row holds as Null leaves its entry as cleared.
    Nota->setText(termine->Nota);
    // The fallback is the text PulisciCampi has just set, so a Null number of rates shows "1",
    // while the four intervals below become blank.
    NumeroDiRate->setText(intero(termine->NumeroDiRate, NumeroDiRate->text()));
    GiorniTraRate->setText(intero(termine->GiorniTraRate));
    MesiTraRate->setText(intero(termine->MesiTraRate));
    GiorniDaPrimaRata->setText(intero(termine->GiorniDaPrimaRata));
    MesiDaPrimaRata->setText(intero(termine->MesiDaPrimaRata));
    if (termine->DecorrenzaRate)
        DecorrenzaRate->setEditText(*termine->DecorrenzaRate);
    if (termine->RipartizioneIva)
        RipartizioneIva->setEditText(*termine->RipartizioneIva);
    SegnaPagato->setChecked(termine->SegnaPagato);
    InStampaRiba->setChecked(termine->InStampaRiba);
    m_record.fissa();
}

// Discards what is on screen, including a description typed over the loaded one. It needs a term
// that was really read: m_caricata must hold a selection, because front() on an empty parameter
// list is undefined.
void TabPagamenti::ricarica()
{
    // The term read again under the description it was read by; gone, the entries are cleared.
    DescrizionePagamento->setEditText(m_caricata.selezione().parametri.front().toString());
    carica();
    LeggiPagamenti_Click();
}

// Hands over the entries as typed, numbers included, with no conversion. The check and the save
// both start from this, so they see the same text.
TerminiPagamento::Voci TabPagamenti::voci() const
{
    TerminiPagamento::Voci v;
    v.DescrizionePagamento = DescrizionePagamento->currentText();
    v.Nota = Nota->text();
    v.NumeroDiRate = NumeroDiRate->text();
    v.GiorniTraRate = GiorniTraRate->text();
    v.MesiTraRate = MesiTraRate->text();
    v.GiorniDaPrimaRata = GiorniDaPrimaRata->text();
    v.MesiDaPrimaRata = MesiDaPrimaRata->text();
    v.DecorrenzaRate = DecorrenzaRate->currentText();
    v.RipartizioneIva = RipartizioneIva->currentText();
    v.SegnaPagato = SegnaPagato->isChecked();
    v.InStampaRiba = InStampaRiba->isChecked();
    return v;
}

bool TabPagamenti::ControlloCampi()
{
    // The check answers with the text of the refusal, and an empty text means that the entries are
    // accepted.
    const QString rifiuto = TerminiPagamento::ControlloCampi(voci());
    if (rifiuto.isEmpty())
        return true;
    m_dialogs.message(rifiuto, Buttons::Ok, Icon::Critical);
    return false;
}

bool TabPagamenti::scritturaConsentita()
{
    using P = shared::ControlloPermessi;
    const P permessi(m_stato);
    // One of the two permissions is enough: a user who may modify CreditiDebiti but not Documenti
    // passes.
    if (permessi.consente(P::Area::Documenti, P::Azione::Modifica) || permessi.consente(P::Area::CreditiDebiti, P::Azione::Modifica))
        return true;
    m_dialogs.message(P::messaggioNegato(), Buttons::Ok, Icon::Critical);
    return false;
}

void TabPagamenti::MemorizzaPagamento_Click()
{
    // The permission comes first, so a user who may not write gets that message alone and no
    // remarks about the entries.
    if (!scritturaConsentita() || !ControlloCampi())
        return;
    // Set again at each run of the lambda, so it holds the outcome of the last attempt. It is
    // needed beside the answer because a write can fail without any clash with another
    // workstation.
    bool scritto = false;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_dialogs, m_caricata, [&](const shared::RigheCaricate &letta) {
            std::optional<shared::AltraPostazione::Scontro> scontro;
            scritto = m_termini.Registra(voci(), letta, &scontro);
            return scontro;
        });
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        ricarica();
    if (risposta != shared::RispostaAltraPostazione::Sovrascrivi || !scritto)
        return; // the operator has been told
    // The term is read again after the save, so that m_caricata describes the row just written.
    // The next save would otherwise be compared with the older reading and could take this form's
    // own write for someone else's change.
    carica();
    LeggiPagamenti_Click();
    m_dialogs.message(QStringLiteral("Dati Registrati"), Buttons::Ok, Icon::Information);
}

void TabPagamenti::CancellaPagamento_Click()
{
    const QString descrizione = DescrizionePagamento->currentText();
    // An empty description ends here without a message, before the permission is looked at.
    if (descrizione.isEmpty() || !scritturaConsentita())
        return;
    if (m_dialogs.message(QStringLiteral("Sicuro di voler effetturare l'operazione"), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    switch (m_termini.Cancella(descrizione, m_caricata, &conflitto)) {
    case TerminiPagamento::Cancellazione::NonEseguita:
        return; // the operator has been told
    case TerminiPagamento::Cancellazione::AltraPostazione:
        // The conflict is dereferenced without a test, so Cancella must fill it whenever it
        // returns AltraPostazione.
        if (shared::RifiutoCancellazioneAltraPostazione(m_dialogs, *conflitto))
            ricarica();
        return;
    // A term that is not stored still goes on to the refresh below, which drops a name that had
    // remained in the list. The operator sees this message and then the closing one.
    case TerminiPagamento::Cancellazione::NonEsiste:
        m_dialogs.message(QStringLiteral("il pagamento indicato non esiste in archivio"), Buttons::Ok, Icon::None);
        break;
    case TerminiPagamento::Cancellazione::Cancellato:
        break;
    }
    LeggiPagamenti_Click();
    m_dialogs.message(QStringLiteral("Operazione Conclusa"), Buttons::Ok, Icon::None);
}

void TabPagamenti::Nuovo_Click()
{
    if (!confirmLeave())
        return;
    // Forgetting the row read makes the next save that of a new term, and stops m_record from
    // treating a typed description as a move away from a loaded one.
    m_caricata = {};
    DescrizionePagamento->setEditText(QString());
    PulisciCampi();
    // Taken after everything is emptied, so the blank form is the state that later changes are
    // measured against.
    m_record.fissa();
    DescrizionePagamento->setFocus();
}

void TabPagamenti::exit_Click()
{
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::documents
