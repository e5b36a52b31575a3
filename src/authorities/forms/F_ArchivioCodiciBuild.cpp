// The code-table editor's controls, as designed: the table choice, the edit fields with their
// three buttons and the list, the search fields, the reset and "Esci".
#include "authorities/forms/F_ArchivioCodici.h"

#include "ui/FlexGrid.h"
#include "authorities/forms/ControlliModulo.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace vm::authorities {

using ui::Twips;

using namespace ControlliModulo;

// Creates every control and sets the member pointers the constructor relies on. Positions are in
// twips and relative to the parent, so those inside a frame count from the frame's corner.
void F_ArchivioCodici::build()
{
    setObjectName(QStringLiteral("F_ArchivioCodici"));
    setWindowTitle(QStringLiteral("Configurazione Tabelle"));
    setFixedSize(Twips::size(10170, 10740));

    // The four options share this frame as parent, and Qt lets only one radio button of a parent
    // be checked at a time; tabella() depends on that.
    auto *selezione = posa<QGroupBox>(this, "Frame1", 0, 0, 10170, 700);
    selezione->setTitle(QStringLiteral("SELEZIONE TABELLA"));
    const struct {
        // The address of the member pointer, so that the loop can store the new button in the form
        // itself.
        QRadioButton **opzione;
        const char *nome, *testo;
    } opzioni[] = {{&Comuni, "Comuni", "COMUNI"}, {&Stati, "Stati", "STATI"}, {&TipoAlloggiato, "TipoAlloggiato", "TIPO ALLOGGIATO"},
                   {&Documenti, "Documenti", "DOCUMENTI"}};
    int x = 60;
    for (const auto &o : opzioni) {
        *o.opzione = posa<QRadioButton>(selezione, o.nome, x, 280, 2450, 360);
        (*o.opzione)->setText(QString::fromLatin1(o.testo));
        (*o.opzione)->setStyleSheet(QStringLiteral("QRadioButton { background-color: #8080ff; color: white; font-weight: bold; }"));
        // The width of 2450 and a gap of 60: the options start at 60, 2570, 5080 and 7590, and the
        // last ends at 10040, inside the frame's 10170.
        x += 2510;
    }

    auto *modifica = posa<QGroupBox>(this, "Frame2", 0, 720, 10170, 8400);
    // Used for the search fields too, so each one stands under its edit field. Each left is the
    // one before plus its width and 15: 60 + 1095 + 15 = 1170. The arrays run in parallel, so
    // their order must stay the same.
    const int lefts[] = {60, 1170, 5880, 6780, 7710};
    const int widths[] = {1095, 4695, 885, 915, 1185};
    QLineEdit **campi[] = {&Codice, &Descrizione, &Provincia, &Cap, &PrefissoTelefonico};
    const char *nomi[] = {"Codice", "Descrizione", "Provincia", "Cap", "PrefissoTelefonico"};
    for (int i = 0; i < 5; ++i)
        *campi[i] = posa<QLineEdit>(modifica, nomi[i], lefts[i], 240, widths[i], 315);
    Ins = pulsante(modifica, "Ins", "", 9000, 200, 360, 360);
    Ins->setToolTip(QStringLiteral("REGISTRA"));
    Ins->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Command16 = pulsante(modifica, "Command16", "", 9380, 200, 360, 360);
    Command16->setToolTip(QStringLiteral("ELIMINA"));
    Command16->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    Command17 = pulsante(modifica, "Command17", "", 9760, 200, 360, 360);
    Command17->setToolTip(QStringLiteral("NUOVO"));
    Command17->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    RigheArt = posa<ui::FlexGrid>(modifica, "RigheArt", 60, 660, 10035, 7395);
    RigheArt->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    // The index in column 0 and the five fields after it.
    RigheArt->setCols(6);
    // The title row has to exist before it is made a fixed one on the next line.
    RigheArt->setRows(1);
    RigheArt->setFixedRows(1);
    RigheArt->setFixedCols(0);

    auto *ricerca = posa<QGroupBox>(this, "Frame3", 0, 9140, 10170, 760);
    ricerca->setTitle(QStringLiteral("RICERCA"));
    QLineEdit **cerca[] = {&CodiceRic, &DescrizioneRic, &ProvinciaRic, &CapRic, &PrefissoTelefonicoRic};
    const char *nomiRic[] = {"CodiceRic", "DescrizioneRic", "ProvinciaRic", "CapRic", "PrefissoTelefonicoRic"};
    for (int i = 0; i < 5; ++i)
        *cerca[i] = posa<QLineEdit>(ricerca, nomiRic[i], lefts[i], 300, widths[i], 315);
    Command2 = pulsante(ricerca, "Command2", "CERCA", 8950, 280, 750, 360);
    CancellaCampiRicerca = pulsante(ricerca, "CancellaCampiRicerca", "C", 9720, 280, 400, 360);

    auto *fondo = posa<QGroupBox>(this, "Frame4", 0, 9920, 10170, 800);
    Command3 = pulsante(fondo, "Command3", "Reimposta Dati di Default", 60, 200, 3000, 480);
    Fine = pulsante(fondo, "Fine", "Esci", 8600, 200, 1500, 480);

    // Never seen by the operator: it carries the index of the row in the entry, and is a field so
    // that m_record can watch it with the others.
    Indice = posa<QLineEdit>(this, "Indice", 0, 0, 100, 100);
    Command1 = pulsante(this, "Command1", "Command1", 0, 0, 100, 100);
    Command4 = pulsante(this, "Command4", "Command1", 0, 0, 100, 100);
    // The casts give the list one element type, without which the loop would not compile.
    for (QWidget *nascosto : {static_cast<QWidget *>(Indice), static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command4)})
        nascosto->hide();
}

// Titles and widths follow the table chosen, so it runs after every listing.
void F_ArchivioCodici::DimensionaGriglia_Click()
{
    const QStringList titoli = TabelleCodici::titoli(tabella());
    // Each column as wide as the edit field above it, and 20 twips more.
    const int larghezze[] = {1095, 4695, 885, 915, 1185};
    // Out of sight but still filled, since RigheArt_Click and ricarica read the row's index from
    // it.
    RigheArt->setColWidth(0, 0);
    for (int c = 1; c <= 5; ++c) {
        // With two titles, columns 1 and 2 are shown, the first 1095 + 20 = 1115 wide, and columns
        // 3 to 5 get no title and no width. Both are set each time, because the table listed
        // before may have shown more columns.
        const bool mostrata = c <= titoli.size();
        RigheArt->setTextMatrix(0, c, mostrata ? titoli[c - 1] : QString());
        RigheArt->setColWidth(c, mostrata ? larghezze[c - 1] + 20 : 0);
    }
}

} // namespace vm::authorities
