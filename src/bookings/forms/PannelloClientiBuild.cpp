// The controls of the guests tab, as designed: the frames "GENERALI", "ANAGRAFICI", "NASCITA" and
// "DOCUMENTO" of the guest panel over the frame "LISTA CLIENTI" with the guest list and the panel
// of the police cards. Geometry in twips.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/SchedeNotifica.h"
#include "bookings/forms/BookingsContext.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/RicercaComune.h"
#include "rooms/forms/FormControls.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings {

using rooms::controls::label;
using rooms::controls::make;

namespace {

constexpr int kAltezza = 315;

QLineEdit *casella(QWidget *parent, const char *name, int left, int top, int width, int lunghezza = 250)
{
    auto *e = make<QLineEdit>(parent, name, left, top, width, kAltezza);
    e->setMaxLength(lunghezza);
    return e;
}

// A combo whose text is typed, its list following the typing.
QComboBox *combo(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *c = make<QComboBox>(parent, name, left, top, width, kAltezza);
    guests::CampiModulo::preparaCombo(c);
    c->lineEdit()->setMaxLength(250);
    return c;
}

// A combo whose text is chosen from its list only; the program may still show any text in it.
QComboBox *scelta(QWidget *parent, const char *name, int left, int top, int width)
{
    QComboBox *c = combo(parent, name, left, top, width);
    c->lineEdit()->setReadOnly(true);
    return c;
}

QRadioButton *opzione(QWidget *parent, const char *name, const QString &testo, int left, int top, int width)
{
    return make<QRadioButton>(parent, name, testo, left, top, width, 260);
}

// The two options form one group of their own.
void coppia(QWidget *parent, QRadioButton *a, QRadioButton *b)
{
    auto *gruppo = new QButtonGroup(parent);
    gruppo->addButton(a);
    gruppo->addButton(b);
}

QPushButton *bottone(QWidget *parent, const char *name, const QString &testo, const QString &suggerimento, int left,
                     int top, int width = 300)
{
    auto *b = make<QPushButton>(parent, name, testo, left, top, width, 340);
    b->setToolTip(suggerimento);
    return b;
}

// The insert button's two looks: a plus for a new guest, a circling arrow for a guest replaced.
QIcon icona(bool sostituisci)
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(sostituisci ? QColor(192, 0, 0) : QColor(0, 128, 0), 3));
    if (sostituisci) {
        pittore.drawArc(QRectF(3, 3, 14, 14), 30 * 16, 300 * 16);
        pittore.drawLine(QPointF(15, 2), QPointF(16, 7));
        pittore.drawLine(QPointF(16, 7), QPointF(11, 7));
    } else {
        pittore.drawLine(QPointF(10, 3), QPointF(10, 17));
        pittore.drawLine(QPointF(3, 10), QPointF(17, 10));
    }
    return QIcon(p);
}

} // namespace

void PannelloClienti::build()
{
    setObjectName(QStringLiteral("PannelloClienti"));
    buildGenerali();
    buildAnagrafici();
    buildNascitaDocumento();
    buildLista();
}

void PannelloClienti::buildGenerali()
{
    auto *f = make<QGroupBox>(this, "FrameDatiGeneraliCliente", 60, 30, 15060, 1420);
    f->setTitle(QStringLiteral("GENERALI"));
    label(f, "LabelTipoDiAlloggiato", QStringLiteral("Tipo Alloggiato:"), 120, 200, 1900);
    TipoDiAlloggiato = scelta(f, "TipoDiAlloggiato", 120, 420, 1900);
    Label45 = label(f, "Label45", QStringLiteral("Capo Gruppo o Famiglia:"), 2080, 200, 2300);
    CapoGruppoFamiglia = scelta(f, "CapoGruppoFamiglia", 2080, 420, 2300);
    label(f, "LabelNroCameraCliente", QStringLiteral("N° Cam.:"), 4440, 200, 800);
    NroCameraCliente = scelta(f, "NroCameraCliente", 4440, 420, 800);
    label(f, "LabelDataArrivo", QStringLiteral("Data Arrivo:"), 5300, 200, 1550);
    DataArrivo = combo(f, "DataArrivo", 5300, 420, 1250);
    DataArrivo->lineEdit()->setMaxLength(10);
    Command8 = bottone(f, "Command8", QStringLiteral("..."), QStringLiteral("APRI CALENDARIO"), 6560, 410);
    label(f, "LabelDataPartenza", QStringLiteral("Data Partenza:"), 6920, 200, 1550);
    DataPartenza = combo(f, "DataPartenza", 6920, 420, 1250);
    DataPartenza->lineEdit()->setMaxLength(10);
    Command9 = bottone(f, "Command9", QStringLiteral("..."), QStringLiteral("APRI CALENDARIO"), 8180, 410);
    LCamereOccupate = label(f, "LCamereOccupate", QStringLiteral("Camere Occ.:"), 8540, 200, 1220);
    CamereOccupate = casella(f, "CamereOccupate", 8540, 420, 900, 10);
    CamereOccupate->setText(QStringLiteral("1"));
    label(f, "LabelNroArrivo", QStringLiteral("N° Arrivo:"), 9800, 200, 1400);
    NroArrivo = casella(f, "NroArrivo", 9800, 420, 800, 10);
    NroArrivo->setToolTip(QStringLiteral("NUMERO DI ARRIVO"));
    Command13 = bottone(f, "Command13", QStringLiteral("P"), QStringLiteral("PROPONI NUMERO DI ARRIVO"), 10610, 410);
    CancellaNroArrivo = bottone(f, "CancellaNroArrivo", QStringLiteral("C"), QStringLiteral("CANCELLA NUMERO DI ARRIVO"), 10920, 410);
    Arrivato = make<QCheckBox>(f, "Arrivato", QStringLiteral("ARRIVATO"), 11300, 440, 1350, 280);
    Arrivato->setToolTip(QStringLiteral("CLIENTE ARRIVATO (CHECK-IN)"));
    label(f, "LabelStatoInvio", QStringLiteral("Sch. Notifica:"), 12700, 200, 2300);
    StatoInvioSchedeNotifica = label(f, "StatoInvioSchedeNotifica", QString(), 12700, 400, 2300, 420);
    StatoInvioSchedeNotifica->setWordWrap(true);

    label(f, "LabelTipoTurismo", QStringLiteral("Turismo:"), 120, 760, 1700);
    TipoTurismo = scelta(f, "TipoTurismo", 120, 980, 1700);
    TipoTurismo->addItems({QStringLiteral("Affari"), QStringLiteral("Balneare"), QStringLiteral("Cicloturismo"),
                           QStringLiteral("Congressuale"), QStringLiteral("Culturale"), QStringLiteral("Enogastronomico"),
                           QStringLiteral("Fieristico"), QStringLiteral("Fitness"), QStringLiteral("Lavoratore"),
                           QStringLiteral("Montagna estiva"), QStringLiteral("Nautico"), QStringLiteral("Parchi Tematici"),
                           QStringLiteral("Parchi/Natura"), QStringLiteral("Religioso"), QStringLiteral("Sci/Sport invernali"),
                           QStringLiteral("Scolastico"), QStringLiteral("Sociale"), QStringLiteral("Sportivo"),
                           QStringLiteral("Termale"), QStringLiteral("Altro")});
    label(f, "LabelMezzoDiTrasporto", QStringLiteral("Trasporto:"), 1880, 760, 1600);
    MezzoDiTrasporto = scelta(f, "MezzoDiTrasporto", 1880, 980, 1600);
    MezzoDiTrasporto->addItems({QStringLiteral("Aereo"), QStringLiteral("Auto"), QStringLiteral("Autobus"),
                                QStringLiteral("Barca"), QStringLiteral("Bicicletta"), QStringLiteral("Fly & Drive"),
                                QStringLiteral("Moto"), QStringLiteral("Nave"), QStringLiteral("Roulette/Camper"),
                                QStringLiteral("Treno"), QStringLiteral("Altro")});
    for (QComboBox *c : {TipoTurismo, MezzoDiTrasporto})
        guests::CampiModulo::impostaTesto(c, QString());
    label(f, "LabelTipoTrattamento", QStringLiteral("Trattamento:"), 3540, 760, 2200);
    TipoTrattamento = scelta(f, "TipoTrattamento", 3540, 980, 2200);
    LabelListinoTrattamenti = label(f, "LabelListinoTrattamenti", QStringLiteral("Listino:"), 5800, 760, 1600);
    ListinoTrattamenti = scelta(f, "ListinoTrattamenti", 5800, 980, 1600);
    label(f, "LabelPrezzoTrattamento", QStringLiteral("Prezzo:"), 7460, 760, 900);
    PrezzoTrattamento = casella(f, "PrezzoTrattamento", 7460, 980, 900, 30);
    PrezzoTrattamento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PrezzoTrattamento->setToolTip(QStringLiteral("PREZZO TRATTAMENTO AL GIORNO"));
    Command18 = bottone(f, "Command18", QStringLiteral("€"), QStringLiteral("CALCOLA TRATTAMENTO"), 8370, 970);
    ClienteIntestatario = make<QCheckBox>(f, "ClienteIntestatario", QStringLiteral("Intestatario per Ricevuta / Fattura"), 8780,
                                          1000, 3400, 280);

    Command1 = bottone(f, "Command1", QStringLiteral("Nuovo"), QStringLiteral("NUOVO CLIENTE"), 12260, 940, 900);
    Command10 = bottone(f, "Command10", QStringLiteral("Rimuovi"), QStringLiteral("RIMUOVI CLIENTE DALLA PRENOTAZIONE"), 13200, 940,
                        1000);
    Command4 = make<QPushButton>(f, "Command4", QString(), 14240, 940, 720, 340);
    Command4->setAutoFillBackground(true);
    CommandInserisciRosso = make<QPushButton>(f, "CommandInserisciRosso", QString(), 0, 0, 300, 300);
    CommandInserisciRosso->setIcon(icona(true));
    CommandInserisciRosso->hide();
    CommandInserisciGrigio = make<QPushButton>(f, "CommandInserisciGrigio", QString(), 0, 0, 300, 300);
    CommandInserisciGrigio->setIcon(icona(false));
    CommandInserisciGrigio->hide();
    RigaClienteSelezionato = casella(f, "RigaClienteSelezionato", 0, 0, 300);
    RigaClienteSelezionato->hide();
}

void PannelloClienti::buildAnagrafici()
{
    auto *f = make<QGroupBox>(this, "FrameAnagrafici", 60, 1500, 9300, 3380);
    f->setTitle(QStringLiteral("ANAGRAFICI"));
    label(f, "LabelCodiceAnagrafica", QStringLiteral("Codice:"), 120, 200, 900);
    CodiceAnagrafica = casella(f, "CodiceAnagrafica", 120, 420, 900);
    IndiceCliente = combo(f, "IndiceCliente", 0, 0, 300);
    IndiceCliente->hide();
    label(f, "LabelRagSociale", QStringLiteral("Ragione Sociale:"), 1080, 200, 2900);
    RagSociale = combo(f, "RagSociale", 1080, 420, 2900);
    label(f, "LabelCognome", QStringLiteral("Cognome:"), 4040, 200, 2000);
    Cognome = combo(f, "Cognome", 4040, 420, 2000);
    label(f, "LabelNome", QStringLiteral("Nome:"), 6100, 200, 2000);
    Nome = combo(f, "Nome", 6100, 420, 2000);
    Command14 = bottone(f, "Command14", QStringLiteral("..."), QStringLiteral("SCHEDA ANAGRAFICA"), 8160, 410, 400);
    Command14->setEnabled(false);

    label(f, "LabelIndirizzo", QStringLiteral("Indirizzo:"), 120, 780, 2900);
    Indirizzo = casella(f, "Indirizzo", 120, 1000, 2900, 50);
    label(f, "LabelCap", QStringLiteral("Cap:"), 3080, 780, 700);
    Cap = casella(f, "Cap", 3080, 1000, 700, 5);
    label(f, "LabelCitta", QStringLiteral("Città:"), 3840, 780, 2200);
    Citta = casella(f, "Citta", 3840, 1000, 2200);
    label(f, "LabelProvincia", QStringLiteral("Prov.:"), 6100, 780, 500);
    Provincia = casella(f, "Provincia", 6100, 1000, 500, 2);
    label(f, "LabelNazione", QStringLiteral("Nazione:"), 6660, 780, 2500);
    Nazione = combo(f, "Nazione", 6660, 1000, 2500);

    ResidenzaItaliana = opzione(f, "ResidenzaItaliana", QStringLiteral("Residenza italiana"), 120, 1600, 1900);
    ResidenzaEstera = opzione(f, "ResidenzaEstera", QStringLiteral("Residenza estera"), 2020, 1600, 1800);
    coppia(f, ResidenzaItaliana, ResidenzaEstera);
    label(f, "LabelResidenzaIstat", QStringLiteral("Residenza ISTAT:"), 3860, 1360, 1800);
    ResidenzaIstat = combo(f, "ResidenzaIstat", 3860, 1580, 1800);
    ProponiIstat = bottone(f, "ProponiIstat", QStringLiteral("<"), QString(), 5670, 1570);
    label(f, "LabelPiva", QStringLiteral("Partita Iva:"), 6030, 1360, 1400);
    Piva = casella(f, "Piva", 6030, 1580, 1400, 20);
    label(f, "LabelCodiceFiscale", QStringLiteral("Codice Fiscale:"), 7490, 1360, 1700);
    CodiceFiscale = casella(f, "CodiceFiscale", 7490, 1580, 1700, 30);

    label(f, "LabelCellulare", QStringLiteral("Cellulare:"), 120, 1940, 1400);
    Cellulare = casella(f, "Cellulare", 120, 2160, 1400, 50);
    label(f, "LabelTelefono", QStringLiteral("Telefono:"), 1580, 1940, 1400);
    Telefono = casella(f, "Telefono", 1580, 2160, 1400, 50);
    label(f, "LabelFax", QStringLiteral("Fax:"), 3040, 1940, 1300);
    Fax = casella(f, "Fax", 3040, 2160, 1300, 50);
    label(f, "LabelEmail", QStringLiteral("E-mail:"), 4400, 1940, 2500);
    Email = casella(f, "Email", 4400, 2160, 2500, 200);
    label(f, "LabelWeb", QStringLiteral("Web:"), 6960, 1940, 2200);
    Web = casella(f, "Web", 6960, 2160, 2200, 200);

    label(f, "LabelNoteCliente", QStringLiteral("Note:"), 120, 2520, 1000);
    NoteCliente = make<QPlainTextEdit>(f, "NoteCliente", 120, 2740, 5400, 560);
    NoteCliente->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NonModificareDatiCliente = make<QCheckBox>(f, "NonModificareDatiCliente", QStringLiteral("Non Aggiornare Anagrafica"), 5640,
                                               2740, 3500, 280);
    InserisciUltimiDatiInseriti = make<QPushButton>(f, "InserisciUltimiDatiInseriti", QStringLiteral("inserisci ultimi dati inseriti »"),
                                                    5640, 3000, 3500, 320);
    InserisciUltimiDatiInseriti->hide();

    guests::RicercaComune::Campi campi;
    campi.cap = Cap;
    campi.citta = Citta;
    campi.provincia = Provincia;
    campi.indirizzo = [this] { return Indirizzo->text(); };
    campi.nome = [this] { return Nome->currentText(); };
    campi.dopoProvincia = Nazione;
    campi.dopoScelta = Nazione;
    ricercaComune = new guests::RicercaComune(campi, f, m_ctx.stato, m_ctx.errori);
    ricercaComune->posiziona(vm::ui::Twips::toPixels(780),
                             QRect(Citta->x(), Citta->y() - vm::ui::Twips::toPixels(930), Citta->width(), vm::ui::Twips::toPixels(930)));
}

void PannelloClienti::buildNascitaDocumento()
{
    auto *n = make<QGroupBox>(this, "Frame15", 9420, 1500, 5700, 1680);
    n->setTitle(QStringLiteral("NASCITA"));
    NascitaItalia = opzione(n, "NascitaItalia", QStringLiteral("Nato/a in Italia"), 120, 220, 1800);
    NascitaEstero = opzione(n, "NascitaEstero", QStringLiteral("Nato/a all'estero"), 1950, 220, 1900);
    coppia(n, NascitaItalia, NascitaEstero);
    Maschio = opzione(n, "Maschio", QStringLiteral("M"), 4300, 220, 560);
    Femmina = opzione(n, "Femmina", QStringLiteral("F"), 4900, 220, 560);
    coppia(n, Maschio, Femmina);
    label(n, "LabelDataNascita", QStringLiteral("Data:"), 120, 520, 1100);
    DataNascita = casella(n, "DataNascita", 120, 740, 1100, 10);
    label(n, "LabelLuogoNascita", QStringLiteral("Luogo:"), 1280, 520, 2900);
    LuogoNascita = combo(n, "LuogoNascita", 1280, 740, 2900);
    label(n, "LabelProvinciaDiNascita", QStringLiteral("Prov.:"), 4240, 520, 600);
    ProvinciaDiNascita = casella(n, "ProvinciaDiNascita", 4240, 740, 600);
    label(n, "LabelStatoDiNascita", QStringLiteral("Stato:"), 120, 1080, 2700);
    StatoDiNascita = combo(n, "StatoDiNascita", 120, 1300, 2700);
    label(n, "LabelCittadinanza", QStringLiteral("Cittadinanza:"), 2880, 1080, 2700);
    Cittadinanza = combo(n, "Cittadinanza", 2880, 1300, 2700);

    auto *d = make<QGroupBox>(this, "FrameDocumento", 9420, 3220, 5700, 1440);
    d->setTitle(QStringLiteral("DOCUMENTO"));
    DocumentoItalia = opzione(d, "DocumentoItalia", QStringLiteral("Documento rilasciato in Italia"), 120, 220, 3000);
    DocumentoEstero = opzione(d, "DocumentoEstero", QStringLiteral("Documento rilasciato all'estero"), 120, 480, 3100);
    coppia(d, DocumentoItalia, DocumentoEstero);
    label(d, "LabelTipoDocumento", QStringLiteral("Tipo:"), 3260, 200, 2340);
    TipoDocumento = combo(d, "TipoDocumento", 3260, 420, 2340);
    label(d, "LabelNroDocumento", QStringLiteral("Numero:"), 120, 780, 2000);
    NroDocumento = casella(d, "NroDocumento", 120, 1000, 2000);
    NroDocumento->setMaxLength(32767);
    label(d, "LabelDataDocumento", QStringLiteral("Rilasciato il:"), 2180, 780, 1100);
    DataDocumento = casella(d, "DataDocumento", 2180, 1000, 1100, 10);
    label(d, "LabelLuogoDocumento", QStringLiteral("Luogo di rilascio:"), 3340, 780, 2260);
    LuogoDocumento = combo(d, "LuogoDocumento", 3340, 1000, 2260);
}

void PannelloClienti::buildLista()
{
    auto *f = make<QGroupBox>(this, "FrameListaClienti", 60, 4920, 15060, 2480);
    f->setTitle(QStringLiteral("LISTA CLIENTI"));
    GrigliaAnagrafiche = make<vm::ui::FlexGrid>(f, "GrigliaAnagrafiche", 120, 220, 14820, 1560);
    GrigliaAnagrafiche->setFixedRows(1);
    GrigliaAnagrafiche->setFixedCols(0);
    GrigliaAnagrafiche->setCols(MappaAnagrafiche::Colonne);
    GrigliaAnagrafiche->setRows(1);
    GrigliaAnagrafiche->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    GrigliaAnagrafiche->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    GrigliaAnagrafiche->setAllowBigSelection(false);
    Label77 = label(f, "Label77", QStringLiteral("N° Persone in Pren.:"), 120, 1860, 1800);
    auto *legenda = label(f, "ShapeArrivati", QString(), 2000, 1880, 240, 200);
    legenda->setAutoFillBackground(true);
    legenda->setStyleSheet(QStringLiteral("background-color: rgb(135, 150, 190);"));
    label(f, "LabelArrivati", QStringLiteral("Clienti Arrivati"), 2300, 1860, 1450);
    ModalitaSchedaNotifica = make<QCheckBox>(f, "ModalitaSchedaNotifica", QStringLiteral("Schede Notifica"), 3850, 1850, 2000, 280);
    Duplice = opzione(f, "Duplice", QStringLiteral("Duplice"), 5950, 1860, 1050);
    Singolo = opzione(f, "Singolo", QStringLiteral("Singola"), 7050, 1860, 1050);
    coppia(f, Duplice, Singolo);
    OrdinaperCliente = opzione(f, "OrdinaperCliente", QStringLiteral("Ordina per Ragione Sociale"), 120, 2160, 2950);
    OrdinaperInserimento = opzione(f, "OrdinaperInserimento", QStringLiteral("Ordina per Inserimento"), 3150, 2160, 2700);
    coppia(f, OrdinaperCliente, OrdinaperInserimento);
    label(f, "LabelTotalePrezzoTrattamento", QStringLiteral("Totale Trattamenti:"), 10900, 1880, 1900);
    TotalePrezzoTrattamento = casella(f, "TotalePrezzoTrattamento", 12860, 1840, 2100, 30);
    TotalePrezzoTrattamento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalePrezzoTrattamento->setReadOnly(true);

    FrameStampaSchedeDiNotifica = make<QGroupBox>(this, "FrameStampaSchedeDiNotifica", 60, 3560, 9300, 1320);
    FrameStampaSchedeDiNotifica->setTitle(QStringLiteral("SCHEDE DI NOTIFICA"));
    FrameStampaSchedeDiNotifica->setAutoFillBackground(true);
    label(FrameStampaSchedeDiNotifica, "LabelSchedeNotifica",
          QStringLiteral("Attenzione, selezionare dall'elenco i clienti ai quali si intende stampare la scheda di notifica"), 120, 260,
          9000, 300);
    TipoStampaSchedaNotifica = scelta(FrameStampaSchedeDiNotifica, "TipoStampaSchedaNotifica", 120, 720, 3600);
    TipoStampaSchedaNotifica->addItems(SchedeNotifica::voci());
    StampaModuloArrivo = make<QPushButton>(FrameStampaSchedeDiNotifica, "StampaModuloArrivo", QStringLiteral("STAMPA"), 3900, 680,
                                           1600, 400);
    StampaModuloArrivo->setToolTip(QStringLiteral("STAMPA SCHEDA DI NOTIFICA"));
    Command16 = make<QPushButton>(FrameStampaSchedeDiNotifica, "Command16", QStringLiteral("CHIUDI"), 5600, 680, 1600, 400);
    StampaModuloArrivo->setEnabled(false);
    TipoStampaSchedaNotifica->setEnabled(false);
    FrameStampaSchedeDiNotifica->hide();
}

} // namespace vm::bookings
