/*
 * Shows one floor of the room plan at a time in a grid, lets the operator draw on it and asks
 * about saving before the drawing is given up for another floor. The grid's cells are themselves
 * the working copy: caricaPiano fills them and remembers the rows as read, and celle collects them
 * again for Registra_Click. Sizing comes before loading, because the load asks for as many rows
 * and columns as the grid has at that moment.
 */
#include "rooms/forms/F_ConfiguraGriglia.h"

#include "rooms/ColoriCamere.h"
#include "rooms/TipologieCamere.h"
#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandaModifiche.h"

#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vm::rooms {

using vm::ui::Twips;

F_ConfiguraGriglia::F_ConfiguraGriglia(RoomsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_struttura(ctx.stato, ctx.errori), m_coloreSelezionato(ColoriCamere::NessunColore)
{
    build();
    connectControls();
    setColoreSelezionato(ColoriCamere::NessunColore);
    m_record.aggiungi([this] { return vm::ui::RecordMostrato::pianta(*Griglia); });
    // The floor typed is the one to load: the questions about the floor shown save that one.
    m_record.chiave({NroPiano}, [] { return true; });
}

// Registra_Click is both the button's handler and the save run from here. The flag passed along
// tells it that the question has just been answered, so the operator isn't asked twice.
bool F_ConfiguraGriglia::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, QStringLiteral("Salvare la configurazione delle Camere?"), m_record, m_salvataggioChiesto,
                                     [this] { Registra_Click(); });
}

void F_ConfiguraGriglia::connectControls()
{
    using vm::ui::FlexGrid;
    connect(Griglia, &FlexGrid::keyPress, this, &F_ConfiguraGriglia::Griglia_KeyPress);
    connect(Griglia, &FlexGrid::mouseDown, this, &F_ConfiguraGriglia::Griglia_MouseDown);
    connect(Griglia, &FlexGrid::mouseUp, this, &F_ConfiguraGriglia::Griglia_MouseUp);
    connect(GrigliaTipologie, &FlexGrid::click, this, &F_ConfiguraGriglia::GrigliaTipologie_Click);
    m_tasti->escape(GrigliaTipologie, [this] { AnnullaSelezione_Click(); });
    connect(PianoMeno, &QPushButton::clicked, this, &F_ConfiguraGriglia::PianoMeno_Click);
    connect(PianoPiu, &QPushButton::clicked, this, &F_ConfiguraGriglia::PianoPiu_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &F_ConfiguraGriglia::Aggiorna_Click);
    connect(Registra, &QPushButton::clicked, this, &F_ConfiguraGriglia::Registra_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ConfiguraGriglia::Fine_Click);
    connect(Command22, &QPushButton::clicked, this, &F_ConfiguraGriglia::Command22_Click);
    connect(Command15, &QPushButton::clicked, this, &F_ConfiguraGriglia::Command15_Click);
    connect(Command1, &QPushButton::clicked, this, &F_ConfiguraGriglia::Command1_Click);
    connect(AnnullaSelezione, &QPushButton::clicked, this, &F_ConfiguraGriglia::AnnullaSelezione_Click);
    connect(Command2, &QPushButton::clicked, this, &F_ConfiguraGriglia::Command2_Click);
    connect(CodiceAzienda, &QComboBox::editTextChanged, this, &F_ConfiguraGriglia::CodiceAzienda_Change);
    connect(Command4, &QPushButton::clicked, this, &F_ConfiguraGriglia::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &F_ConfiguraGriglia::Command3_Click);
    connect(CaricaGestioneMultiAzienda, &QPushButton::clicked, this, &F_ConfiguraGriglia::CaricaGestioneMultiAzienda_Click);
}

bool F_ConfiguraGriglia::multiAzienda() const
{
    return m_ctx.MultiAzienda();
}

void F_ConfiguraGriglia::Form_Load()
{
    centreOnScreen();
    NroPiano->setText(QStringLiteral("0"));
    NomeTipologiaSelezionata->setText(QString::fromUtf8(NessunaTipologia));
    CaricaNroCamere();
    Colonne->setText(QString::number(m_ctx.stato.configurazione.ColonneCamere));
    Righe->setText(QString::number(m_ctx.stato.configurazione.RigheCamere));
    CaricaGestioneMultiAzienda->setEnabled(bool(m_ctx.apriGestioneMultiAzienda));
    DimensionaGriglia_Click();
    caricaPiano();
}

void F_ConfiguraGriglia::Form_Activate()
{
    // Back from the room types or the companies form: their lists are current again; the plan
    // grid keeps what the operator has drawn.
    AggiornaGrigliaTipologie_Click();
    const bool multi = multiAzienda();
    if (multi)
        CaricaCombo();
    F_MultiAzienda->setVisible(multi);
}

void F_ConfiguraGriglia::DimensionaGriglia_Click()
{
    const auto &conf = m_ctx.stato.configurazione;
    // The main window counts a size of 0 as 1; so does the plan.
    const int righe = std::max<int>(1, conf.RigheCamere);
    const int colonne = std::max<int>(1, conf.ColonneCamere);
    const int visibili = multiAzienda() ? 10 : 15;
    // Beyond the visible limit each column gets that fraction of the width and the columns
    // together exceed the grid; up to it, they share the width less 500 twips. Outside
    // multi-company mode, 20 columns get 10935 / 15 = 729 each and 10 columns get (10935 - 500) /
    // 10 = 1043. The member is read before the next line sets it, so the first sizing uses 10815
    // and gives 721 and 1031.
    const int larghezza = colonne > visibili ? m_larghezzaGriglia / visibili : (m_larghezzaGriglia - 500) / colonne;
    m_larghezzaGriglia = 10935;
    Griglia->resize(Twips::toPixels(m_larghezzaGriglia), Griglia->height());

    Griglia->setRedraw(false);
    Griglia->setRows(righe);
    Griglia->setCols(colonne);
    QFont font = Griglia->font();
    font.setPointSize(14);
    font.setBold(true);
    Griglia->setFont(font);
    for (int c = 0; c < colonne; ++c) {
        Griglia->setColWidth(c, larghezza);
        Griglia->setColAlignment(c, Qt::AlignHCenter | Qt::AlignBottom);
    }
    for (int r = 0; r < righe; ++r)
        Griglia->setRowHeight(r, 600);
    Griglia->setRedraw(true);
}

void F_ConfiguraGriglia::PulisciGriglia()
{
    for (int r = 0; r < Griglia->rows(); ++r)
        for (int c = 0; c < Griglia->cols(); ++c)
            Griglia->setCellBackColor(r, c, ColoriCamere::SfondoFinestra);
}

std::optional<std::int32_t> F_ConfiguraGriglia::pianoDigitato()
{
    // Any whole number a Long holds, negative floors included.
    const std::optional<double> piano = shared::LeggiNumeroBox(
        NroPiano, QStringLiteral("Piano"), shared::RegolaNumero::numeroIntero(-shared::kMassimoLong - 1, shared::kMassimoLong),
        m_ctx.dialogs);
    if (!piano)
        return std::nullopt;
    return std::int32_t(*piano);
}

void F_ConfiguraGriglia::Aggiorna_Click()
{
    if (confirmLeave())
        caricaPiano();
}

// Asks nothing about changes: Aggiorna_Click, PianoMeno_Click and PianoPiu_Click call confirmLeave
// first. The number is read before anything is cleared, so a refused text leaves the grid,
// m_pianoCaricato and m_caricate in step.
void F_ConfiguraGriglia::caricaPiano()
{
    const std::optional<std::int32_t> piano = pianoDigitato();
    if (!piano)
        return; // the grid keeps the floor it shows
    Griglia->setRedraw(false);
    // Only the cells returned by CaricaPiano are written below; without this clearing, a room of
    // the previous floor would linger wherever the new floor has none.
    PulisciGriglia();
    for (int r = 0; r < Griglia->rows(); ++r)
        for (int c = 0; c < Griglia->cols(); ++c)
            Griglia->setTextMatrix(r, c, QString());
    // Goes together with m_caricate: Registra_Click compares with those rows only when the floor
    // typed is this one, and with an empty set otherwise.
    m_pianoCaricato = *piano;
    for (const CellaPianta &cella : m_struttura.CaricaPiano(*piano, Griglia->rows(), Griglia->cols(), multiAzienda(), &m_caricate)) {
        Griglia->setTextMatrix(cella.y, cella.x, cella.testo);
        Griglia->setCellBackColor(cella.y, cella.x, cella.colore);
    }
    Griglia->setRedraw(true);
    CaricaNroCamere();
    // Comes last, so that the cells just written count as the unchanged state and not as the
    // operator's edits.
    m_record.fissa();
}

// Column comes before row: room 105 in row 2, column 5 becomes {5, 2, "105", colour}. A cell
// painted but without text is left out, so Registra_Click doesn't receive its colour.
std::vector<CellaPianta> F_ConfiguraGriglia::celle() const
{
    std::vector<CellaPianta> out;
    for (int y = 0; y < Griglia->rows(); ++y)
        for (int x = 0; x < Griglia->cols(); ++x)
            if (!Griglia->textMatrix(y, x).isEmpty())
                out.push_back({x, y, Griglia->textMatrix(y, x), Griglia->cellBackColor(y, x)});
    return out;
}

// Besides giving the count, the call refreshes m_pianta, the rows that Command15_Click hands to
// the delete.
void F_ConfiguraGriglia::CaricaNroCamere()
{
    NCamere->setText(QString::number(m_struttura.CaricaNroCamere(&m_pianta)));
}

void F_ConfiguraGriglia::AggiornaGrigliaTipologie_Click()
{
    const QList<TipologiaCamera> tipologie = TipologieCamere(m_ctx.stato, m_ctx.errori).elenco();
    GrigliaTipologie->setRedraw(false);
    GrigliaTipologie->clear();
    GrigliaTipologie->setRows(int(tipologie.size()));
    for (int r = 0; r < tipologie.size(); ++r) {
        const TipologiaCamera &t = tipologie.at(r);
        GrigliaTipologie->setTextMatrix(r, 0, QString::number(t.indice));
        GrigliaTipologie->setTextMatrix(r, 1, t.nomeTipologia);
        GrigliaTipologie->setCellBackColor(r, 1, t.colore);
        GrigliaTipologie->setCellBackColor(r, 2, t.colore);
    }
    // Columns 0 and 2 have no width: the type's key and colour travel with the row, while the
    // operator sees only the name on its colour.
    GrigliaTipologie->setColWidth(0, 0);
    GrigliaTipologie->setColWidth(1, 3975);
    GrigliaTipologie->setColWidth(2, 0);
    GrigliaTipologie->setColAlignment(1, Qt::AlignHCenter | Qt::AlignBottom);
    GrigliaTipologie->setRedraw(true);
}

// Refilling must not look like a choice by the operator. Qt makes the first item current when
// items are added to an empty combo, so the earlier text is put back, and signals are blocked so
// that CodiceAzienda_Change doesn't run meanwhile. A code no longer in the list stays in the box.
void F_ConfiguraGriglia::CaricaCombo()
{
    const QString testo = CodiceAzienda->currentText();
    CodiceAzienda->blockSignals(true);
    CodiceAzienda->clear();
    CodiceAzienda->addItems(m_struttura.AziendeAttive());
    CodiceAzienda->setEditText(testo);
    CodiceAzienda->blockSignals(false);
}

// The box is changed only after confirmLeave, because a save made there writes to the floor in
// NroPiano: stepping first would store floor 3's drawing under floor 2.
void F_ConfiguraGriglia::PianoMeno_Click()
{
    const std::optional<std::int32_t> piano = pianoDigitato();
    if (!piano || !confirmLeave())
        return;
    NroPiano->setText(QString::number(qint64(*piano) - 1));
    DimensionaGriglia_Click();
    caricaPiano();
}

void F_ConfiguraGriglia::PianoPiu_Click()
{
    const std::optional<std::int32_t> piano = pianoDigitato();
    if (!piano || !confirmLeave())
        return;
    // Widened to 64 bits so that a step past the highest floor can't overflow; pianoDigitato then
    // refuses the number and the floor shown stays.
    NroPiano->setText(QString::number(qint64(*piano) + 1));
    DimensionaGriglia_Click();
    caricaPiano();
}

void F_ConfiguraGriglia::Fine_Click()
{
    if (!confirmLeave())
        return;
    m_ctx.stato.richieste.GrigliaDaRicreare = true;
    unloadForm();
}

} // namespace vm::rooms
