// The guests of the chosen booked room and the guest search of F_GestioneCamere.
#include "roomservice/forms/ControlliServizio.h"
#include "roomservice/forms/F_GestioneCamere.h"

#include "roomservice/OspitiCamera.h"
#include "roomservice/forms/RoomServiceContext.h"

#include "rooms/forms/FormControls.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace vm::roomservice {

using rooms::controls::make;

namespace {

// The chosen guest row of the guests list, light yellow.
constexpr int ColoreOspiteEvidenziato = 0x80FFFF;
// Entries of the name list: the names found and blank ones up to eight.
constexpr int VociNomi = 100;
// The drop-down also shows this many entries at once, so a short list of names is padded to fill
// it.
constexpr int VociMinime = 8;

} // namespace

void F_GestioneCamere::buildClienti()
{
    Label2 = make<QLabel>(this, "Label2", QStringLiteral("CLIENTI ASSOCIATI CAMERA"), 120, 4740, 9300, 255);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    rooms::controls::sfondo(*Label2, 0x404040);
    QPalette p = Label2->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    Label2->setPalette(p);
    GrigliaInf = controlli::elenco(this, "GrigliaInf", 120, 4995, 9300, 2400, ColonneOspiti);
    IndiceCliente = make<QLineEdit>(this, "IndiceCliente", 0, 0, 600, 315);
    IndiceCliente->hide();

    Frame2 = make<QGroupBox>(this, "Frame2", 120, 7500, 9300, 1140);
    Frame2->setTitle(QStringLiteral("RICERCA CLIENTE"));
    make<QLabel>(Frame2, "Label3", QStringLiteral("Rag.Sociale:"), 120, 330, 1080, 300);
    RagSociale = make<QComboBox>(Frame2, "RagSociale", 1200, 300, 3600, 315);
    RagSociale->setEditable(true);
    // With another policy, Enter could insert the typed text as an entry, and the names would no
    // longer line up with the keys in IndiceClienteRic.
    RagSociale->setInsertPolicy(QComboBox::NoInsert);
    RagSociale->setMaxVisibleItems(VociMinime);
    RagSociale->setCompleter(nullptr); // typing rebuilds the list and completes nothing
    make<QLabel>(Frame2, "Label4", QStringLiteral("Codice:"), 4920, 330, 720, 300);
    CodiceAnagrafica = make<QLineEdit>(Frame2, "CodiceAnagrafica", 5640, 300, 1320, 315);
    // Runs parallel to RagSociale: entry k holds the key of name k, while its edit text holds the
    // key of the chosen guest. It is editable so that CercaAnagrafica can set a key that is not
    // among the entries.
    IndiceClienteRic = make<QComboBox>(Frame2, "IndiceClienteRic", 0, 0, 600, 315);
    IndiceClienteRic->setEditable(true);
    IndiceClienteRic->hide();
    Cerca = make<QPushButton>(Frame2, "Cerca", QStringLiteral("Cerca Cliente"), 7080, 255, 2100, 405);
    ProgressBar = make<QProgressBar>(Frame2, "ProgressBar", 120, 780, 4680, 240);
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();
    LAttendereRicercaInCorso = make<QLabel>(Frame2, "LAttendereRicercaInCorso", QStringLiteral("ATTENDERE RICERCA IN CORSO"), 4920, 750,
                                            4260, 300);
    QPalette rosso = LAttendereRicercaInCorso->palette();
    rosso.setColor(QPalette::WindowText, Qt::red);
    LAttendereRicercaInCorso->setPalette(rosso);
    LAttendereRicercaInCorso->hide();
    DimensionaGrigliaInf_Click();
}

// Adds the guests of one room of a booking below the titles. When the archive does not open or no
// guest is found it returns without touching the grid, so the caller has to empty the grid first,
// as RigheArt_Click does.
void F_GestioneCamere::CaricaClientiAssociatiCamera(std::int32_t prenotazione, const QString &camera)
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    const auto ospiti =
        m_ctx.errori.value([&] { return OspitiCamera::ospiti(*db, prenotazione, camera); }, QList<OspitiCamera::Ospite>());
    if (ospiti.isEmpty())
        return;
    // One row more than the guests, for the titles: three guests make four rows, and guest k goes
    // to row k + 1.
    GrigliaInf->setRows(1 + int(ospiti.size()));
    for (int k = 0; k < ospiti.size(); ++k) {
        const OspitiCamera::Ospite &o = ospiti.at(k);
        // The cells follow the order of ColonnaOspiti. A new column needs a cell here and an entry
        // in DimensionaGrigliaInf_Click, or both loops would read past the end of their arrays.
        const QString celle[] = {QString::number(o.indiceCliente), o.codiceAnagrafica, o.ragSociale, o.arrivo, o.partenza, o.trattamento};
        for (int c = 0; c < ColonneOspiti; ++c)
            GrigliaInf->setTextMatrix(k + 1, c, celle[c]);
    }
}

// Removes the guests and sets titles and widths again; PulisciGrigliaInf, by contrast, drops just
// the highlight and keeps the rows.
void F_GestioneCamere::CancellaGrigliaInf()
{
    GrigliaInf->clear();
    GrigliaInf->setRows(1);
    DimensionaGrigliaInf_Click();
}

// Column 0 gets no title and width 0: it carries the guest's key, which GrigliaInf_DblClick reads
// from the grid.
void F_GestioneCamere::DimensionaGrigliaInf_Click()
{
    const std::pair<const char *, int> colonne[] = {{"", 0},         {"Codice", 1100},  {"Rag. Sociale", 3000},
                                                    {"Arrivo", 1200}, {"Partenza", 1200}, {"Trattamento", 2500}};
    for (int c = 0; c < ColonneOspiti; ++c) {
        if (c > 0)
            GrigliaInf->setTextMatrix(0, c, QString::fromLatin1(colonne[c].first));
        GrigliaInf->setColWidth(c, colonne[c].second);
    }
}

void F_GestioneCamere::PulisciGrigliaInf()
{
    shared::PulisciEvidenziazione(*GrigliaInf);
}

// Colours a row of the rooms list without choosing it, so Cerca_Click can mark several rooms at
// once and the hidden keys stay untouched.
void F_GestioneCamere::ColoraRiga(int riga)
{
    shared::ColoraRiga(*RigheArt, riga, shared::ColoreRigaEvidenziata);
}

void F_GestioneCamere::GrigliaInf_Click()
{
    shared::EvidenziaRiga(*GrigliaInf, m_ctx.stato.griglia, GrigliaInf->row(), -1, ColoreOspiteEvidenziato);
}

// Remembers the guest's key and opens the registry card. A key of 0, or no opener set in the
// context, stops after the key is remembered.
void F_GestioneCamere::GrigliaInf_DblClick()
{
    const auto indice = std::int32_t(shared::ConvertiInNumero(GrigliaInf->textMatrix(GrigliaInf->row(), OIndiceCliente)));
    IndiceCliente->setText(QString::number(indice));
    if (indice == 0 || !m_ctx.apriSchedaAnagrafica)
        return;
    // The opener takes no argument, so the key has to be in the shared state before the call.
    m_ctx.stato.consegne.IndiceAnagraficaDaAprire = indice;
    m_ctx.apriSchedaAnagrafica();
}

// Looks up the names for the typed text and rebuilds both parallel lists. The guard is needed
// because clearing, filling and setting the text of RagSociale each change its edit text and would
// call this method again.
void F_GestioneCamere::RagSociale_Change()
{
    if (m_guardia)
        return;
    m_guardia = true;
    const QString testo = RagSociale->currentText();
    QList<OspitiCamera::Nome> nomi;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        nomi = m_ctx.errori.value([&] { return OspitiCamera::nomiDa(*db, testo); }, QList<OspitiCamera::Nome>());
    // The chosen key, the typed text and the cursor are saved before the lists are cleared,
    // because clearing empties the edit texts and adding a first entry selects it.
    const QString chiave = IndiceClienteRic->currentText();
    IndiceClienteRic->clear();
    IndiceClienteRic->setEditText(chiave);
    const int cursore = RagSociale->lineEdit()->cursorPosition();
    RagSociale->clear();
    for (int k = 0; k < nomi.size() && k < VociNomi; ++k) {
        RagSociale->addItem(nomi.at(k).ragSociale);
        IndiceClienteRic->addItem(QString::number(nomi.at(k).indice));
    }
    // Three names get five blank entries to reach eight, while no names leave the list empty.
    // IndiceClienteRic gets no blanks, so choosing one in RagSociale_Click reads past its entries
    // and yields an empty key text.
    if (!nomi.isEmpty())
        while (RagSociale->count() < VociMinime)
            RagSociale->addItem(QString());
    // The lists take no entry as chosen: the boxes keep their texts.
    RagSociale->setEditText(testo);
    // Setting the text moves the cursor to its end; putting it back lets the user go on typing in
    // the middle of a name.
    RagSociale->lineEdit()->setCursorPosition(cursore);
    IndiceClienteRic->setEditText(chiave);
    m_guardia = false;
}

void F_GestioneCamere::RagSociale_Click(int voce)
{
    IndiceClienteRic->setEditText(IndiceClienteRic->itemText(voce));
    // CaricaDatiCliente writes the name box; without the guard that would start a lookup and
    // rebuild the list just chosen from.
    m_guardia = true;
    CaricaDatiCliente();
    m_guardia = false;
}

void F_GestioneCamere::CercaAnagrafica()
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    const QString codice = CodiceAnagrafica->text();
    const auto indice = m_ctx.errori.value([&] { return OspitiCamera::perCodice(*db, codice); }, std::optional<std::int32_t>());
    if (!indice)
        return; // the typed code stays, and the guest chosen before stays chosen
    // The guard is not set on this path, so a changed name also runs RagSociale_Change, which
    // refreshes the name list and keeps the key set here.
    IndiceClienteRic->setEditText(QString::number(*indice));
    CaricaDatiCliente();
}

// Works from the key in the edit text of IndiceClienteRic, which both callers set beforehand. A
// key without a record empties all three search fields; an archive that does not open leaves them
// as they are.
void F_GestioneCamere::CaricaDatiCliente()
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    const auto indice = chiaveNascosta(IndiceClienteRic->currentText());
    const auto trovata = m_ctx.errori.value([&] { return OspitiCamera::anagrafica(*db, indice); }, std::optional<OspitiCamera::Anagrafica>());
    if (!trovata) {
        PulisciCampiRicercaCliente();
        return;
    }
    CodiceAnagrafica->setText(trovata->codiceAnagrafica);
    RagSociale->setEditText(trovata->ragSociale);
}

void F_GestioneCamere::PulisciCampiRicercaCliente()
{
    IndiceClienteRic->setEditText(QString());
    CodiceAnagrafica->clear();
    RagSociale->setEditText(QString());
}

// Goes through the rooms now listed and colours those where the chosen guest stays, so the options
// in force also narrow the search. The colours of an earlier search are removed first.
void F_GestioneCamere::Cerca_Click()
{
    PulisciGriglia();
    CancellaGrigliaInf();
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    // The maximum counts the title row. With three rooms it is 4, and the bar moves through 2, 3
    // and 4.
    ProgressBar->setMaximum(RigheArt->rows());
    ProgressBar->setValue(0);
    ProgressBar->show();
    LAttendereRicercaInCorso->show();
    // The loop does not return to the event loop, so the label and the bar are repainted
    // explicitly to appear during the search.
    LAttendereRicercaInCorso->repaint();
    Cerca->setEnabled(false);
    RigheArt->setRedraw(false);
    // The archive is tested in the loop condition instead of by an early return, so the lines
    // after the loop still turn redrawing and the button back on when it does not open.
    for (int r = 1; db && r < RigheArt->rows(); ++r) {
        ProgressBar->setValue(std::min(r + 1, ProgressBar->maximum()));
        ProgressBar->repaint();
        const auto prenotazione = std::int32_t(shared::ConvertiInNumero(RigheArt->textMatrix(r, CPrenotazione)));
        const QString camera = RigheArt->textMatrix(r, CNroCamera);
        const auto cliente = chiaveNascosta(IndiceClienteRic->currentText());
        if (m_ctx.errori.value([&] { return OspitiCamera::clienteInCamera(*db, prenotazione, cliente, camera); }, false))
            ColoraRiga(r);
    }
    RigheArt->setRedraw(true);
    ProgressBar->hide();
    LAttendereRicercaInCorso->hide();
    Cerca->setEnabled(true);
}

} // namespace vm::roomservice
