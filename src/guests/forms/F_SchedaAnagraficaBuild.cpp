// The guest record's controls, as designed: the personal data, residence, birth, document and
// notes frames on the left, the booking tabs on the right, the commands below.
#include "guests/forms/F_SchedaAnagrafica.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/ControlliModulo.h"
#include "guests/forms/RicercaComune.h"
#include "guests/forms/StoricoArrivi.h"
#include "guests/forms/StoricoSpiaggia.h"

#include "ui/Colours.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vm::guests {

using ui::Twips;

namespace {

using controlli::crea;

// The caption at the left of a row: `y` is that of the row's boxes, and the 30 twips added centre
// a label of 255 on a box of 315. A row at 280 has its caption from 310 to 565.
void etichettaRiga(QWidget *parent, const QString &testo, int y)
{
    auto *l = new QLabel(testo, parent);
    l->setGeometry(Twips::rect(120, y + 30, 1400, 255));
}

// One choice of a pair. Qt makes radio buttons exclusive within their parent, so each pair (sex,
// residence, birth, document) needs a frame of its own; two pairs in one frame would uncheck each
// other.
QRadioButton *opzione(QWidget *parent, const char *nome, const QString &testo, int x, int y, int larghezza)
{
    auto *o = crea<QRadioButton>(parent, nome, x, y, larghezza, 255);
    o->setText(testo);
    return o;
}

// A frame of the left column, from 120 to 8020 twips across; the tabs begin at 8160. The callers
// stack the frames by hand: the first, at 60 and 3020 high, ends at 3080, and the next starts at
// 3120. A taller frame means moving those below it.
QGroupBox *cornice(QWidget *parent, const QString &titolo, int y, int altezza)
{
    auto *f = new QGroupBox(titolo, parent);
    f->setGeometry(Twips::rect(120, y, 7900, altezza));
    return f;
}

} // namespace

// Makes the frames first, then the booking tabs, the Tab order and the town search, since the last
// two take controls made before them. The booking lists must exist when this ends: Form_Load fills
// them.
void F_SchedaAnagrafica::build()
{
    setObjectName(QStringLiteral("F_SchedaAnagrafica"));
    setWindowTitle(QStringLiteral("Scheda Anagrafica"));
    setFixedSize(Twips::size(16100, 9780));

    // Never shown: its text is the key of the guest in the form, read through indiceScheda(). It
    // starts at "0", which is no guest.
    Indice = crea<QComboBox>(this, "Indice", 0, 0, 100);
    CampiModulo::preparaCombo(Indice);
    Indice->setEditText(QStringLiteral("0"));
    Indice->hide();

    auto *dati = cornice(this, QStringLiteral("DATI ANAGRAFICI"), 60, 3020);
    dati->setObjectName(QStringLiteral("FrameDati"));
    buildDati(dati);
    auto *residenza = cornice(this, QStringLiteral("RESIDENZA"), 3120, 1860);
    residenza->setObjectName(QStringLiteral("FrameResidenza"));
    buildResidenza(residenza);
    auto *nascita = cornice(this, QStringLiteral("NASCITA"), 5020, 1420);
    nascita->setObjectName(QStringLiteral("FrameNascita"));
    auto *documento = cornice(this, QStringLiteral("DOCUMENTO"), 6480, 1420);
    documento->setObjectName(QStringLiteral("FrameDocumento"));
    buildNascitaDocumento(nascita, documento);
    auto *note = cornice(this, QStringLiteral("NOTE"), 7940, 1130);
    note->setObjectName(QStringLiteral("FrameNote"));
    Note = crea<QPlainTextEdit>(note, "Note", 120, 260, 7660, 780);
    Note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Note->setStyleSheet(ui::Colours::backgroundStyle(ColoreNote));
    buildComandi();

    SSTab1 = crea<QTabWidget>(this, "SSTab1", 8160, 60, 7840, 9620);
    // The lists get a function and not a number, so each refresh asks for the guest in the form at
    // that moment. They are made without a parent; addTab gives them to the tab widget, which
    // deletes them.
    storicoArrivi = new StoricoArrivi(m_ctx, [this] { return indiceScheda(); }, m_coloreRicordato);
    storicoSpiaggia = new StoricoSpiaggia(m_ctx, [this] { return indiceScheda(); }, m_coloreRicordato);
    SSTab1->addTab(storicoArrivi, QStringLiteral("STORICO ARRIVI"));
    // The beach list must stay the second tab: Form_Load shows or hides it by its index, 1.
    SSTab1->addTab(storicoSpiaggia, QStringLiteral("STORICO PRENOTAZIONI SPIAGGIA"));

    // Tab follows the order of Enter.
    const QList<QWidget *> ordine{CodiceAnagrafica, RagSociale, Cognome, Nome, Indirizzo, Cap, Citta, Provincia, Nazione,
                                  ResidenzaIstat, Piva, CodiceFiscale, Cellulare, Telefono, Fax, Email, Web, DataNascita,
                                  LuogoNascita, ProvinciaDiNascita, StatoDiNascita, Cittadinanza, TipoDocumento, NroDocumento,
                                  DataDocumento, LuogoDocumento, Note};
    // Each call links one box to the next, from CodiceAnagrafica to RagSociale, then RagSociale to
    // Cognome, down to Note. A new box has to be put in the list at its place, or the chain passes
    // it by.
    for (qsizetype i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    // The pointers are copied as they are now, so the residence and birth frames must already be
    // built. Address and name are passed as functions, which read the text when it is needed.
    RicercaComune::Campi campi;
    campi.cap = Cap;
    campi.citta = Citta;
    campi.provincia = Provincia;
    campi.indirizzo = [this] { return Indirizzo->text(); };
    campi.nome = [this] { return Nome->currentText(); };
    campi.dopoProvincia = Nazione;
    campi.dopoScelta = DataNascita;
    ricercaComune = new RicercaComune(campi, residenza, m_ctx.stato, m_ctx.errori);
    // The proposals cover the address line; the list reaches from the top of the frame to the town.
    ricercaComune->posiziona(Indirizzo->y(), QRect(Citta->x(), Twips::toPixels(150), Citta->width(), Citta->y() - Twips::toPixels(150)));
}

// Rows are 380 twips apart (280, 660, 1040 and so on), which leaves 65 between boxes of 315. The
// last, at 2560, ends at 2875, inside the frame's 3020; one more row would not fit without a
// taller frame.
void F_SchedaAnagrafica::buildDati(QGroupBox *f)
{
    etichettaRiga(f, QStringLiteral("Codice:"), 280);
    CodiceAnagrafica = crea<QLineEdit>(f, "CodiceAnagrafica", 1500, 280, 1500);
    Maschio = opzione(f, "Maschio", QStringLiteral("M"), 3200, 310, 600);
    Femmina = opzione(f, "Femmina", QStringLiteral("F"), 3900, 310, 600);
    etichettaRiga(f, QStringLiteral("Rag.Sociale:"), 660);
    RagSociale = crea<QComboBox>(f, "RagSociale", 1500, 660, 6250);
    etichettaRiga(f, QStringLiteral("Cogn./Nome:"), 1040);
    Cognome = crea<QComboBox>(f, "Cognome", 1500, 1040, 3050);
    Nome = crea<QComboBox>(f, "Nome", 4600, 1040, 3150);
    // The casts give the list a single type, as line edits and combo boxes are mixed in it.
    for (QWidget *w : {static_cast<QWidget *>(CodiceAnagrafica), static_cast<QWidget *>(RagSociale), static_cast<QWidget *>(Cognome),
                       static_cast<QWidget *>(Nome)})
        w->setStyleSheet(ui::Colours::backgroundStyle(ColoreCampiChiave));
    etichettaRiga(f, QStringLiteral("PIva/CF:"), 1420);
    Piva = crea<QLineEdit>(f, "Piva", 1500, 1420, 3050);
    Piva->setMaxLength(20);
    CodiceFiscale = crea<QLineEdit>(f, "CodiceFiscale", 4600, 1420, 3150);
    CodiceFiscale->setMaxLength(30);
    etichettaRiga(f, QStringLiteral("Cell/Tel/Fax.:"), 1800);
    Cellulare = crea<QLineEdit>(f, "Cellulare", 1500, 1800, 1900);
    Telefono = crea<QLineEdit>(f, "Telefono", 3450, 1800, 2100);
    Fax = crea<QLineEdit>(f, "Fax", 5600, 1800, 2150);
    etichettaRiga(f, QStringLiteral("Email:"), 2180);
    Email = crea<QLineEdit>(f, "Email", 1500, 2180, 5750);
    Command1 = crea<QPushButton>(f, "Command1", 7300, 2180, 450);
    Command1->setText(QStringLiteral("@"));
    Command1->setToolTip(QStringLiteral("Invia e-mail"));
    etichettaRiga(f, QStringLiteral("web:"), 2560);
    Web = crea<QLineEdit>(f, "Web", 1500, 2560, 5750);
    OpenUrl = crea<QPushButton>(f, "OpenUrl", 7300, 2560, 450);
    OpenUrl->setText(QStringLiteral("www"));
    QFont piccolo = OpenUrl->font(); // whole in the small button
    piccolo.setPointSizeF(7);
    OpenUrl->setFont(piccolo);
}

// The town search puts its list in this frame as well, and takes its place from Indirizzo and
// Citta: moving those two boxes moves it with them.
void F_SchedaAnagrafica::buildResidenza(QGroupBox *f)
{
    ResidenzaItaliana = opzione(f, "ResidenzaItaliana", QStringLiteral("Residenza italiana"), 1500, 270, 2400);
    ResidenzaEstera = opzione(f, "ResidenzaEstera", QStringLiteral("Residenza estera"), 3900, 270, 2400);
    etichettaRiga(f, QStringLiteral("Indirizzo:"), 620);
    Indirizzo = crea<QLineEdit>(f, "Indirizzo", 1500, 620, 6250);
    // A limit on a line edit binds the program too: a longer text set from a record is cut to its
    // first 50 characters in the box. The same holds for the other limits in these frames.
    Indirizzo->setMaxLength(50);
    etichettaRiga(f, QStringLiteral("Cap/Citta/Pr.:"), 1000);
    Cap = crea<QLineEdit>(f, "Cap", 1500, 1000, 750);
    Cap->setMaxLength(5);
    Citta = crea<QLineEdit>(f, "Citta", 2300, 1000, 4700);
    Provincia = crea<QLineEdit>(f, "Provincia", 7050, 1000, 700);
    // Room for a province's two-letter code only; a full name would be cut to its first two
    // letters.
    Provincia->setMaxLength(2);
    etichettaRiga(f, QStringLiteral("Stato / Istat:"), 1380);
    Nazione = crea<QComboBox>(f, "Nazione", 1500, 1380, 2850);
    ResidenzaIstat = crea<QComboBox>(f, "ResidenzaIstat", 4400, 1380, 2900);
    CampiModulo::preparaCombo(ResidenzaIstat);
    ResidenzaIstat->setMaxVisibleItems(12);
    ResidenzaIstat->setStyleSheet(ui::Colours::backgroundStyle(ColoreResidenzaIstat));
    ProponiIstat = crea<QPushButton>(f, "ProponiIstat", 7350, 1380, 400);
    ProponiIstat->setText(QStringLiteral("<"));
    ProponiIstat->setToolTip(QStringLiteral("PROPONI PAESE ESTERO O PROVINCIA ITALIANA DI RESIDENZA PER MODULO ISTAT"));
}

// Both frames have the same plan: the pair of options at 250, then rows at 600 and 980. The last
// row ends at 1295, within the 1420 that build() gives each frame.
void F_SchedaAnagrafica::buildNascitaDocumento(QGroupBox *n, QGroupBox *d)
{
    NascitaItalia = opzione(n, "NascitaItalia", QStringLiteral("Nato/a in Italia"), 1500, 250, 2400);
    NascitaEstero = opzione(n, "NascitaEstero", QStringLiteral("Nato/a all'estero"), 3900, 250, 2400);
    etichettaRiga(n, QStringLiteral("Data/Com./Pr:"), 600);
    DataNascita = crea<QLineEdit>(n, "DataNascita", 1500, 600, 1150);
    DataNascita->setAlignment(Qt::AlignCenter);
    LuogoNascita = crea<QComboBox>(n, "LuogoNascita", 2700, 600, 4200);
    ProvinciaDiNascita = crea<QLineEdit>(n, "ProvinciaDiNascita", 6950, 600, 800);
    ProvinciaDiNascita->setAlignment(Qt::AlignCenter);
    etichettaRiga(n, QStringLiteral("Stato/Cittadin.:"), 980);
    StatoDiNascita = crea<QComboBox>(n, "StatoDiNascita", 1500, 980, 3050);
    Cittadinanza = crea<QComboBox>(n, "Cittadinanza", 4600, 980, 3150);

    DocumentoItalia = opzione(d, "DocumentoItalia", QStringLiteral("Documento rilasciato in Italia"), 1500, 250, 3100);
    DocumentoEstero = opzione(d, "DocumentoEstero", QStringLiteral("Documento rilasciato all'estero"), 4650, 250, 3200);
    etichettaRiga(d, QStringLiteral("Tipo/N°:"), 600);
    TipoDocumento = crea<QComboBox>(d, "TipoDocumento", 1500, 600, 3050);
    NroDocumento = crea<QLineEdit>(d, "NroDocumento", 4600, 600, 3150);
    etichettaRiga(d, QStringLiteral("Data/Luogo:"), 980);
    DataDocumento = crea<QLineEdit>(d, "DataDocumento", 1500, 980, 1150);
    DataDocumento->setAlignment(Qt::AlignCenter);
    LuogoDocumento = crea<QComboBox>(d, "LuogoDocumento", 2700, 980, 5050);
}

void F_SchedaAnagrafica::buildComandi()
{
    // The table holds the addresses of the members, not their values, which are still null: the
    // loop makes each button and stores it through the address.
    const struct {
        QPushButton **pulsante;
        const char *nome;
        const char *testo;
    } comandi[] = {
        {&Nuovo, "Nuovo", "Nuovo"},     {&Registra, "Registra", "Registra"}, {&Cancella, "Cancella", "Elimina"},
        {&Command2, "Command2", "Cerca"}, {&Fine, "Fine", "Esci"},
    };
    int x = 120;
    for (const auto &c : comandi) {
        *c.pulsante = crea<QPushButton>(this, c.nome, x, 9150, 1500, 480);
        (*c.pulsante)->setText(QString::fromUtf8(c.testo));
        // A step of 1600 for buttons 1500 wide leaves 100 between them. The five start at 120,
        // 1720, 3320, 4920 and 6520, and the last ends at 8020, in line with the right edge of the
        // frames; a sixth would run under the tabs.
        x += 1600;
    }
    // Buttons that are made but not shown. The pairs are copied by the loop, yet the address in
    // each still leads to the member, which is what gets set.
    for (auto [pulsante, nome] : {std::pair{&Aggiorna, "Aggiorna"}, std::pair{&Registra2, "Registra2"}, std::pair{&ImportaFile, "ImportaFile"}}) {
        *pulsante = crea<QPushButton>(this, nome, 0, 0, 100);
        (*pulsante)->hide();
    }
}

} // namespace vm::guests
