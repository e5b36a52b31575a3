#include "bookings/forms/PannelloClienti.h"

#include "bookings/RigheCamere.h"
#include "bookings/forms/VistaGriglia.h"

#include "rooms/ListinoCamere.h"
#include "rooms/forms/FormControls.h"

#include "shared/forms/EvidenziaRiga.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vm::bookings {

using rooms::controls::label;
using rooms::controls::make;

namespace {

QComboBox *combo(QWidget *parent, const char *name, int left, int top, int width, bool editabile = true)
{
    auto *c = make<QComboBox>(parent, name, left, top, width, 315);
    c->setEditable(editabile);
    if (editabile) {
        c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // the text stays as typed
        c->lineEdit()->setMaxLength(250);
    }
    return c;
}

// The columns shown, with their titles and widths (twips); the others are hidden.
struct Colonna {
    int colonna;
    const char *titolo;
    int larghezza;
};
const Colonna kVisibili[] = {
    {2, "Data Arrivo", 1250}, {3, "Data Partenza", 1250}, {4, "Nro Arr.", 900}, {6, "Ragione Sociale", 3000},
    {7, "Nome", 1400},        {8, "Cognome", 1400},       {15, "Cellulare", 1300}, {16, "Telefono", 1300},
    {23, "N° Cam.", 800},     {33, "Tipo Alloggiato", 1900}, {55, "X", 260},
};

} // namespace

PannelloClienti::PannelloClienti(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PannelloClienti"));
    build();
    connect(Command1, &QPushButton::clicked, this, &PannelloClienti::nuovoCliente);
}

void PannelloClienti::build()
{
    auto *cliente = make<QGroupBox>(this, "FrameCliente", 60, 60, 14880, 1500);
    cliente->setTitle(QStringLiteral("CLIENTE"));
    label(cliente, "LabelTipoDiAlloggiato", QStringLiteral("Tipo Alloggiato"), 120, 280, 2400);
    TipoDiAlloggiato = combo(cliente, "TipoDiAlloggiato", 120, 520, 2400);
    label(cliente, "LabelNroCameraCliente", QStringLiteral("N° Camera"), 2640, 280, 1000);
    NroCameraCliente = combo(cliente, "NroCameraCliente", 2640, 520, 1000);
    label(cliente, "LabelDataArrivo", QStringLiteral("Data Arrivo"), 3760, 280, 1400);
    DataArrivo = combo(cliente, "DataArrivo", 3760, 520, 1400);
    label(cliente, "LabelDataPartenza", QStringLiteral("Data Partenza"), 5280, 280, 1400);
    DataPartenza = combo(cliente, "DataPartenza", 5280, 520, 1400);
    label(cliente, "LabelTipoTrattamento", QStringLiteral("Trattamento"), 6800, 280, 2600);
    TipoTrattamento = combo(cliente, "TipoTrattamento", 6800, 520, 2600);
    LabelListinoTrattamenti = label(cliente, "LabelListinoTrattamenti", QStringLiteral("Listino:"), 9520, 280, 1800);
    ListinoTrattamenti = combo(cliente, "ListinoTrattamenti", 9520, 520, 1800);
    label(cliente, "LabelPrezzoTrattamento", QStringLiteral("Prezzo Tratt."), 11440, 280, 1300);
    PrezzoTrattamento = make<QLineEdit>(cliente, "PrezzoTrattamento", 11440, 520, 1300, 315);
    PrezzoTrattamento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PrezzoTrattamento->setMaxLength(30);
    Command1 = make<QPushButton>(cliente, "Command1", QStringLiteral("Nuovo Cliente"), 12880, 480, 1860, 400);
    RigaClienteSelezionato = make<QLineEdit>(cliente, "RigaClienteSelezionato", 0, 0, 300, 315);
    RigaClienteSelezionato->hide();

    auto *lista = make<QGroupBox>(this, "FrameListaClienti", 60, 1620, 14880, 4500);
    lista->setTitle(QStringLiteral("LISTA CLIENTI"));
    GrigliaAnagrafiche = make<vm::ui::FlexGrid>(lista, "GrigliaAnagrafiche", 120, 300, 14640, 3600);
    GrigliaAnagrafiche->setFixedRows(1);
    GrigliaAnagrafiche->setFixedCols(0);
    GrigliaAnagrafiche->setCols(MappaAnagrafiche::Colonne);
    GrigliaAnagrafiche->setRows(1);
    GrigliaAnagrafiche->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    GrigliaAnagrafiche->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    GrigliaAnagrafiche->setAllowBigSelection(false);
    Label77 = label(lista, "Label77", QStringLiteral("N° Persone in Pren.:"), 120, 4020, 3000);
    label(lista, "LabelTotalePrezzoTrattamento", QStringLiteral("Totale Trattamenti:"), 10800, 4020, 1900);
    TotalePrezzoTrattamento = make<QLineEdit>(lista, "TotalePrezzoTrattamento", 12720, 3960, 2040, 315);
    TotalePrezzoTrattamento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalePrezzoTrattamento->setReadOnly(true);
    DimensionaGrigliaAnagrafiche_Click();
}

void PannelloClienti::mostra()
{
    VistaGriglia::mostra(m_righe.righe(), *GrigliaAnagrafiche);
    int persone = 0;
    for (int r = 0; r < m_righe.conteggio(); ++r)
        persone += m_righe.cella(r, MappaAnagrafiche::RagSociale).isEmpty() ? 0 : 1;
    Label77->setText(QStringLiteral("N° Persone: ") + QString::number(persone) + u' ');
    DimensionaGrigliaAnagrafiche_Click();
}

void PannelloClienti::DimensionaGrigliaAnagrafiche_Click()
{
    const auto &campi = MappaAnagrafiche::campi();
    for (int c = 0; c < MappaAnagrafiche::Colonne; ++c) {
        GrigliaAnagrafiche->setTextMatrix(0, c, QString::fromLatin1(campi[size_t(c)].nome));
        GrigliaAnagrafiche->setColWidth(c, 0);
    }
    for (const Colonna &v : kVisibili) {
        GrigliaAnagrafiche->setTextMatrix(0, v.colonna, QString::fromUtf8(v.titolo));
        GrigliaAnagrafiche->setColWidth(v.colonna, v.larghezza);
    }
    for (int c : {2, 3, 4, 55})
        GrigliaAnagrafiche->setColAlignment(c, Qt::AlignCenter);
}

void PannelloClienti::PulisciGrigliaAnagrafiche()
{
    shared::PulisciEvidenziazione(*GrigliaAnagrafiche);
}

void PannelloClienti::PulisciCampiCliente(const QString &tipoTrattamento, const QString &tipoDiAlloggiato)
{
    RigaClienteSelezionato->clear();
    NroCameraCliente->setEditText(QString());
    DataArrivo->setEditText(QString());
    DataPartenza->setEditText(QString());
    PrezzoTrattamento->clear();
    TipoTrattamento->setEditText(tipoTrattamento);
    TipoDiAlloggiato->setEditText(tipoDiAlloggiato);
}

void PannelloClienti::CaricaComboCamereAssociate(const RigheCamere &camere, QComboBox *nroCameraAccessori)
{
    if (camere.soggiorni() == 0)
        return;
    const QString camera = NroCameraCliente->currentText();
    const QString arrivo = DataArrivo->currentText();
    const QString partenza = DataPartenza->currentText();
    bool ancora = false;
    for (QComboBox *c : {NroCameraCliente, DataArrivo, DataPartenza, nroCameraAccessori}) {
        c->clear();
        c->setEditText(QString());
    }
    for (int r = 0; r < camere.conteggio(); ++r) {
        if (!camere.soggiorno(r))
            continue;
        const QString numero = camere.cella(r, RigheCamere::NroCamera);
        NroCameraCliente->addItem(numero);
        nroCameraAccessori->addItem(numero);
        DataArrivo->addItem(camere.cella(r, RigheCamere::DataArrivo));
        DataPartenza->addItem(camere.cella(r, RigheCamere::DataPartenza));
        ancora = ancora || numero == camera;
    }
    for (QComboBox *c : {NroCameraCliente, DataArrivo, DataPartenza, nroCameraAccessori})
        c->setEditText(QString());
    if (ancora && !camera.isEmpty())
        proponiCamera(camera, arrivo, partenza);
}

void PannelloClienti::proponiCamera(const QString &camera, const QString &arrivo, const QString &partenza)
{
    NroCameraCliente->setEditText(camera);
    DataArrivo->setEditText(arrivo);
    DataPartenza->setEditText(partenza);
}

void PannelloClienti::CaricaTrattamenti(const QStringList &aggiunti)
{
    PrezzoTrattamento->clear();
    const QString testo = TipoTrattamento->currentText();
    TipoTrattamento->clear();
    TipoTrattamento->addItems({QStringLiteral("Pensione Completa"), QStringLiteral("Mezza Pensione"),
                               QStringLiteral("Pernottamento e Colazione"), QStringLiteral("Pernottamento")});
    TipoTrattamento->addItems(aggiunti);
    TipoTrattamento->setEditText(testo);
}

void PannelloClienti::CaricaListinoTrattamenti(const QStringList &listini)
{
    const QString testo = ListinoTrattamenti->currentText();
    QStringList discendenti = listini;
    std::reverse(discendenti.begin(), discendenti.end());
    ListinoTrattamenti->clear();
    ListinoTrattamenti->addItems(discendenti);
    ListinoTrattamenti->setEditText(testo);
}

} // namespace vm::bookings
