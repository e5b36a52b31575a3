// The companies form: its controls, their connections and the code box's keys.
#include "settings/forms/GestioneMultiAzienda.h"

#include "settings/forms/SettingsContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vm::settings {

namespace {

// The longest company code, in characters; CodiceAzienda_LostFocus cuts what goes beyond it.
constexpr int LunghezzaCodice = 50;

// Works on a copy of the label's font, since font() gives no write access: the bold takes effect
// through setFont. The parent owns the label.
QLabel *intestazioneGruppo(const QString &testo, QWidget *parent)
{
    auto *label = new QLabel(testo, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

// The names are the ones gruppoDati and gruppoBanca pass to nuovoTesto, so each is both the object
// name of a box and its key in m_testi. A field added here needs its box there, under the same
// spelling. The list is built at the first call and lives to the end of the program, so the
// reference stays valid.
const QStringList &GestioneMultiAzienda::campiTesto()
{
    static const QStringList list = {
        QStringLiteral("RagSociale"), QStringLiteral("Indirizzo"), QStringLiteral("Cap"), QStringLiteral("Comune"),
        QStringLiteral("Provincia"),  QStringLiteral("Piva"),      QStringLiteral("CodFis"), QStringLiteral("Tel"),
        QStringLiteral("Fax"),        QStringLiteral("Banca"),     QStringLiteral("Cab"), QStringLiteral("Abi"),
        QStringLiteral("Cin"),        QStringLiteral("CC"),        QStringLiteral("Iban"), QStringLiteral("Agenzia"),
    };
    return list;
}

// The keys of m_interruttori, matching the nuovoInterruttore calls in gruppoDati and gruppoLogo.
// Attivo is not among them: gruppoCodice creates it directly and it is reached through its own
// member.
const QStringList &GestioneMultiAzienda::campiInterruttori()
{
    static const QStringList list = {
        QStringLiteral("VisualizzaIntestazione"),
        QStringLiteral("VisualizzaLogo"),
        QStringLiteral("NascondiIntestazioneInStampaDocumenti"),
        QStringLiteral("NascondiLogoInStampaDocumenti"),
    };
    return list;
}

GestioneMultiAzienda::GestioneMultiAzienda(SettingsContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("GestioneMultiAzienda"));
    setWindowTitle(QStringLiteral("Gestione Multi Azienda"));
    // Comes before the filter and the connections, which read the pointers it fills.
    build();

    // In an editable combo box the inner line edit receives the typing and the focus, so the
    // filter goes there and not on the combo box itself.
    CodiceAzienda->lineEdit()->installEventFilter(this);
    // activated is emitted for a choice of the operator, not when code changes the current index,
    // so filling the list does not run the handler.
    connect(CodiceAzienda, &QComboBox::activated, this, &GestioneMultiAzienda::CodiceAzienda_Click);
    connect(AggiornaDatiAzienda, &QPushButton::clicked, this, &GestioneMultiAzienda::AggiornaDatiAzienda_Click);
    connect(Nuovo, &QPushButton::clicked, this, &GestioneMultiAzienda::Nuovo_Click);
    connect(Registra, &QPushButton::clicked, this, &GestioneMultiAzienda::Registra_Click);
    connect(Cancella, &QPushButton::clicked, this, &GestioneMultiAzienda::Cancella_Click);
    connect(Command8, &QPushButton::clicked, this, &GestioneMultiAzienda::Command8_Click);
    connect(Command20, &QPushButton::clicked, this, &GestioneMultiAzienda::Command20_Click);
    connect(Command1, &QPushButton::clicked, this, &GestioneMultiAzienda::Command1_Click);
}

// Creates a text box and records it in m_testi under the field's name. The length binds also a
// text set by code, which QLineEdit cuts without a message: with a limit of 2, as for Provincia,
// "ROMA" becomes "RO".
QLineEdit *GestioneMultiAzienda::nuovoTesto(const QString &campo, int lunghezza, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(campo);
    box->setMaxLength(lunghezza);
    m_testi.insert(campo, box);
    return box;
}

// The check box counterpart of nuovoTesto, recorded in m_interruttori; the field's name is the key
// and didascalia is just the text shown.
QCheckBox *GestioneMultiAzienda::nuovoInterruttore(const QString &campo, const QString &didascalia, QWidget *parent)
{
    auto *box = new QCheckBox(didascalia, parent);
    box->setObjectName(campo);
    m_interruttori.insert(campo, box);
    return box;
}

QGroupBox *GestioneMultiAzienda::gruppoCodice()
{
    auto *g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("FrameCodice"));
    auto *l = new QGridLayout(g);
    l->addWidget(intestazioneGruppo(QStringLiteral("CODICE  AZIENDA"), g), 0, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Codice Azienda:"), g), 1, 0);
    CodiceAzienda = new QComboBox(g);
    CodiceAzienda->setObjectName(QStringLiteral("CodiceAzienda"));
    // Needed by the constructor: lineEdit() is null on a combo box that is not editable, and the
    // event filter is installed on it.
    CodiceAzienda->setEditable(true);
    // A code typed and closed with Enter is not added to the list, which holds what the program
    // puts in it.
    CodiceAzienda->setInsertPolicy(QComboBox::NoInsert);
    CodiceAzienda->setMinimumWidth(200);
    l->addWidget(CodiceAzienda, 1, 1);
    Attivo = new QCheckBox(QStringLiteral("Attivo"), g);
    Attivo->setObjectName(QStringLiteral("Attivo"));
    l->addWidget(Attivo, 1, 2);
    // Row 2 is empty and takes the spare height, so the rows above stay together at the top; the
    // next two groups do the same with the row after their last one.
    l->setRowStretch(2, 1);
    return g;
}

QGroupBox *GestioneMultiAzienda::gruppoDati()
{
    auto *g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("FrameDati"));
    auto *l = new QGridLayout(g);
    l->addWidget(intestazioneGruppo(QStringLiteral("DATI  AZIENDA"), g), 0, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Rag. Sociale:"), g), 1, 0);
    // The grid has four columns: the label in the first, and a long field across the other three.
    // Rows with several fields split those three columns among them.
    l->addWidget(nuovoTesto(QStringLiteral("RagSociale"), 200, g), 1, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Indirizzo:"), g), 2, 0);
    l->addWidget(nuovoTesto(QStringLiteral("Indirizzo"), 200, g), 2, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Cap/Comune/Pr:"), g), 3, 0);
    l->addWidget(nuovoTesto(QStringLiteral("Cap"), 200, g), 3, 1);
    l->addWidget(nuovoTesto(QStringLiteral("Comune"), 200, g), 3, 2);
    l->addWidget(nuovoTesto(QStringLiteral("Provincia"), 2, g), 3, 3);
    l->addWidget(new QLabel(QStringLiteral("P.Iva/Cod. Fis.:"), g), 4, 0);
    l->addWidget(nuovoTesto(QStringLiteral("Piva"), 11, g), 4, 1);
    l->addWidget(nuovoTesto(QStringLiteral("CodFis"), 16, g), 4, 2, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Tel/Fax:"), g), 5, 0);
    l->addWidget(nuovoTesto(QStringLiteral("Tel"), 200, g), 5, 1);
    l->addWidget(nuovoTesto(QStringLiteral("Fax"), 200, g), 5, 2, 1, 2);
    l->addWidget(nuovoInterruttore(QStringLiteral("VisualizzaIntestazione"), QStringLiteral(" Visualizza in Stampa"), g), 6, 1);
    l->addWidget(nuovoInterruttore(QStringLiteral("NascondiIntestazioneInStampaDocumenti"),
                                   QStringLiteral("Nascondi in Stampa Documenti"), g),
                 6, 2, 1, 2);
    l->setRowStretch(7, 1);
    return g;
}

QGroupBox *GestioneMultiAzienda::gruppoBanca()
{
    auto *g = new QGroupBox(QStringLiteral("Coordinate Bancarie"), this);
    g->setObjectName(QStringLiteral("FrameBanca"));
    auto *l = new QGridLayout(g);
    l->addWidget(intestazioneGruppo(QStringLiteral("COORDINATE  BANCARIE"), g), 0, 0, 1, 5);
    l->addWidget(new QLabel(QStringLiteral("Banca:"), g), 1, 0);
    // Five columns here, since row 2 holds a label and four boxes; the single fields span the four
    // columns beside their label.
    l->addWidget(nuovoTesto(QStringLiteral("Banca"), 250, g), 1, 1, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Cab/Abi/Cin/CC:"), g), 2, 0);
    l->addWidget(nuovoTesto(QStringLiteral("Cab"), 250, g), 2, 1);
    l->addWidget(nuovoTesto(QStringLiteral("Abi"), 250, g), 2, 2);
    l->addWidget(nuovoTesto(QStringLiteral("Cin"), 250, g), 2, 3);
    l->addWidget(nuovoTesto(QStringLiteral("CC"), 250, g), 2, 4);
    l->addWidget(new QLabel(QStringLiteral("Iban:"), g), 3, 0);
    l->addWidget(nuovoTesto(QStringLiteral("Iban"), 250, g), 3, 1, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Agenzia:"), g), 4, 0);
    l->addWidget(nuovoTesto(QStringLiteral("Agenzia"), 250, g), 4, 1, 1, 4);
    l->setRowStretch(5, 1);
    return g;
}

QGroupBox *GestioneMultiAzienda::gruppoLogo()
{
    auto *g = new QGroupBox(QStringLiteral("Scegli Logo:"), this);
    g->setObjectName(QStringLiteral("FrameLogo"));
    auto *l = new QGridLayout(g);
    l->addWidget(intestazioneGruppo(QStringLiteral("LOGO  AZIENDA"), g), 0, 0, 1, 3);
    Logo = new QLabel(g);
    Logo->setObjectName(QStringLiteral("Logo"));
    // The same proportions as the 800 x 600 picture named below: 240 / 800 and 180 / 600 are both
    // 0.3, so a picture of that size scales into the frame without distortion.
    Logo->setFixedSize(240, 180);
    Logo->setFrameShape(QFrame::Box);
    Logo->setAlignment(Qt::AlignCenter);
    // The picture covers rows 1 to 4 of the first column, which leaves those rows of the second
    // column to the two switches and the two picture buttons. Row 5 holds the format note and
    // AggiornaDatiAzienda.
    l->addWidget(Logo, 1, 0, 4, 1);
    l->addWidget(new QLabel(QStringLiteral("Formato Immagine 800 x 600 pixel."), g), 5, 0);
    l->addWidget(nuovoInterruttore(QStringLiteral("VisualizzaLogo"), QStringLiteral(" Visualizza in Stampa"), g), 1, 1);
    l->addWidget(nuovoInterruttore(QStringLiteral("NascondiLogoInStampaDocumenti"),
                                   QStringLiteral("Nascondi in Stampa Documenti"), g),
                 2, 1);
    Command8 = new QPushButton(QStringLiteral("Seleziona Immagine"), g);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command20 = new QPushButton(QStringLiteral("Cancella Immagine"), g);
    Command20->setObjectName(QStringLiteral("Command20"));
    AggiornaDatiAzienda = new QPushButton(QStringLiteral("Aggiorna"), g);
    AggiornaDatiAzienda->setObjectName(QStringLiteral("AggiornaDatiAzienda"));
    l->addWidget(Command8, 3, 1);
    l->addWidget(Command20, 4, 1);
    l->addWidget(AggiornaDatiAzienda, 5, 1);
    return g;
}

// Creates the controls and fills the members and the two maps; it connects nothing. It runs once,
// from the constructor, since a widget takes a single layout and a second run would create every
// control again.
void GestioneMultiAzienda::build()
{
    auto *forma = new QVBoxLayout(this);
    LabelTitolo = intestazioneGruppo(QStringLiteral("CONFIGURAZIONE  MULTI  AZIENDA"), this);
    LabelTitolo->setObjectName(QStringLiteral("LabelTitolo"));
    LabelTitolo->setAlignment(Qt::AlignCenter);
    forma->addWidget(LabelTitolo);
    // Created without a parent, like pulsanti below: addLayout hands both to the form's layout,
    // which then owns them.
    auto *gruppi = new QGridLayout;
    gruppi->addWidget(gruppoCodice(), 0, 0);
    gruppi->addWidget(gruppoDati(), 1, 0);
    gruppi->addWidget(gruppoBanca(), 0, 1, 1, 1);
    gruppi->addWidget(gruppoLogo(), 1, 1);
    forma->addLayout(gruppi);
    auto *pulsanti = new QHBoxLayout;
    Nuovo = new QPushButton(QStringLiteral("Nuova Azienda"), this);
    Nuovo->setObjectName(QStringLiteral("Nuovo"));
    Registra = new QPushButton(QStringLiteral("Registra"), this);
    Registra->setObjectName(QStringLiteral("Registra"));
    Cancella = new QPushButton(QStringLiteral("Elimina Azienda"), this);
    Cancella->setObjectName(QStringLiteral("Cancella"));
    Command1 = new QPushButton(QStringLiteral("Esci"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The order of this list is the order of the buttons from left to right.
    for (QPushButton *b : {Nuovo, Registra, Cancella, Command1})
        pulsanti->addWidget(b);
    forma->addLayout(pulsanti);
}

// Sees the events of the code's line edit before the line edit does. Returning true swallows an
// event; the others go on to the base class.
bool GestioneMultiAzienda::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CodiceAzienda->lineEdit()) {
        // CodiceAzienda_KeyPress: a typed apostrophe never reaches the code.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String("'"))
            return true;
        // The code is trimmed but the event is not swallowed: the line edit still has to receive
        // its loss of focus to finish its own handling.
        if (event->type() == QEvent::FocusOut)
            CodiceAzienda_LostFocus();
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void GestioneMultiAzienda::CodiceAzienda_LostFocus()
{
    const QString codice = CodiceAzienda->currentText();
    // A code of 53 characters keeps its first 50, without a message; one of exactly 50 or fewer is
    // not touched, so its text is not set again at every loss of focus.
    if (codice.size() > LunghezzaCodice)
        CodiceAzienda->setEditText(codice.left(LunghezzaCodice));
}

} // namespace vm::settings
