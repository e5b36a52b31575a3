// The controls of "Stampa Istat" and their events.
#include "authorities/forms/F_StampaIstat.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace vm::authorities {

namespace {

// A control of the window, named as designed and placed in twips.
template <class W>
W *controlloIstat(QWidget *parent, const char *nome, int left, int top, int width, int height, const QString &testo = QString())
{
    // The Qt parent owns the control and deletes it, so the form's raw pointers need no clean-up.
    // Coordinates count from the parent's corner, which for a control in a frame is the frame's.
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(vm::ui::Twips::rect(left, top, width, height));
    // The test is made at compile time: widgets without setText, such as QGroupBox, QComboBox and
    // QProgressBar, drop this branch and would not compile with it.
    if constexpr (requires { w->setText(testo); })
        if (!testo.isEmpty())
            w->setText(testo);
    return w;
}

// A group box takes its caption through setTitle, which controlloIstat does not call, so frames
// are made here.
QGroupBox *riquadroIstat(QWidget *parent, const char *nome, const QString &titolo, int left, int top, int width, int height)
{
    auto *g = controlloIstat<QGroupBox>(parent, nome, left, top, width, height);
    g->setTitle(titolo);
    return g;
}

// Beside a print button whose top is `top`: "S", the printer chooser, level with it, and the "PDF"
// frame with its box, hidden until a PDF printer is found. The frame's title stands above the box
// and the box clear of the frame's border.
void comandiStampa(QWidget *parent, int left, int top, const std::array<const char *, 3> &nomi, QPushButton *&scelta,
                   QGroupBox *&riquadro, QCheckBox *&casella)
{
    // The three names are read in the order button, frame, box, and the new controls go back
    // through the reference parameters. With left 1740 and top 2760 the button covers 2760 to
    // 3195, while the frame starts at 2280 across and 2580 down and ends at 3375.
    scelta = controlloIstat<QPushButton>(parent, nomi[0], left, top, 435, 435, QStringLiteral("S"));
    scelta->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    riquadro = riquadroIstat(parent, nomi[1], QStringLiteral("PDF"), left + 540, top - 180, 1200, 795);
    // The box is a child of the frame, so hiding the frame hides it as well. Its top of 360 puts
    // it at 2940 in the window for a button at 2760.
    casella = controlloIstat<QCheckBox>(riquadro, nomi[2], 360, 360, 540, 300);
    riquadro->hide();
}

} // namespace

// Gives a value to every control pointer the class declares. A frame has to be created before the
// controls inside it, since it is passed to them as parent.
void F_StampaIstat::build()
{
    setObjectName(QStringLiteral("F_StampaIstat"));
    setWindowTitle(QStringLiteral("Stampa Istat"));
    // A twip is 1/1440 inch, so the window is 7 inches wide. The company frame, the grid and the
    // exit button all end at 9960, for example 6600 + 3360 for the grid, which leaves a margin of
    // 120 on the right.
    setFixedSize(vm::ui::Twips::size(10080, 7800));

    controlloIstat<QLabel>(this, "Label1", 120, 120, 1875, 240, QStringLiteral("ANNO"));
    Command2 = controlloIstat<QPushButton>(this, "Command2", 120, 360, 435, 315, QStringLiteral("<"));
    Anno = controlloIstat<QLineEdit>(this, "Anno", 600, 360, 900, 315);
    Anno->setReadOnly(true); // the year changes only through the arrows
    Anno->setAlignment(Qt::AlignCenter);
    Command3 = controlloIstat<QPushButton>(this, "Command3", 1560, 360, 435, 315, QStringLiteral(">"));
    Modello_old = controlloIstat<QRadioButton>(this, "Modello_old", 2280, 240, 2520, 300, QStringLiteral("Mod. ISTAT C/59"));
    Modello_C_59_G = controlloIstat<QRadioButton>(this, "Modello_C_59_G", 2280, 540, 2520, 300, QStringLiteral("Mod. ISTAT C/59_G"));
    // Radio buttons with the same parent exclude one another, so checking one clears the other.
    // This is only the starting choice; Form_Load sets the stored one.
    Modello_old->setChecked(true);

    FMultiAzienda = riquadroIstat(this, "FMultiAzienda", QStringLiteral("Selezione Azienda"), 5040, 120, 4920, 780);
    controlloIstat<QLabel>(FMultiAzienda, "Label7", 120, 360, 900, 240, QStringLiteral(" Azienda"));
    CodiceAzienda = controlloIstat<QComboBox>(FMultiAzienda, "CodiceAzienda", 1080, 330, 3000, 315);
    // This must come before the next line, because lineEdit() is null on a combo that is not
    // editable. It also lets setEditText show an empty choice or a text that is not in the list.
    CodiceAzienda->setEditable(true);
    CodiceAzienda->lineEdit()->setReadOnly(true); // a company is picked, never typed
    CAzienda = controlloIstat<QPushButton>(FMultiAzienda, "CAzienda", 4200, 330, 600, 315, QStringLiteral("C"));
    // Stays hidden unless Form_Load finds multi-company mode on.
    FMultiAzienda->hide();

    // The captions above their boxes, clear of "Aggiorna / Oggi", which stands level with the boxes.
    controlloIstat<QLabel>(this, "Label2", 120, 1020, 3000, 240, QStringLiteral("DATA DI RIFERIMENTO STAMPA"));
    DataRiferimento = controlloIstat<QLineEdit>(this, "DataRiferimento", 120, 1320, 1500, 315);
    controlloIstat<QLabel>(this, "Label3", 3240, 1020, 3000, 240, QStringLiteral("N.RO PROGRESSIVO STAMPA"));
    ProgressivoStampa = controlloIstat<QLineEdit>(this, "ProgressivoStampa", 3240, 1320, 1200, 315);
    ProgressivoStampa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Oggi = controlloIstat<QPushButton>(this, "Oggi", 4560, 1290, 1800, 375, QStringLiteral("Aggiorna / Oggi"));

    ReferenteTelefono = riquadroIstat(this, "ReferenteTelefono",
                                      QStringLiteral("Referente: ------------------------------------------Telefono:-------------------------"),
                                      120, 1860, 6240, 780);
    Referente = controlloIstat<QLineEdit>(ReferenteTelefono, "Referente", 120, 330, 3720, 315);
    Telefono = controlloIstat<QLineEdit>(ReferenteTelefono, "Telefono", 3960, 330, 2160, 315);
    // Shown only with the C/59_G model, by Form_Load or by a click on its radio button.
    ReferenteTelefono->hide();

    Command1 = controlloIstat<QPushButton>(this, "Command1", 120, 2760, 1500, 435, QStringLiteral("Stampa"));
    comandiStampa(this, 1740, 2760, {"Command6", "StampaPdf", "AbilitaStampaPdf"}, Command6, StampaPdf, AbilitaStampaPdf);

    RigheArt = controlloIstat<vm::ui::FlexGrid>(this, "RigheArt", 6600, 1080, 3360, 4800);
    RigheArt->setFixedRows(1);
    // Column 0 is ordinary data: it carries the index of the stored number, which RigheArt_Click
    // reads back. DimensionaGriglia_Click gives it no width, so the operator sees just the date
    // and the number.
    RigheArt->setFixedCols(0);
    RigheArt->setCols(3);
    // One row is the header alone; Aggiorna_Click adds a row for each number.
    RigheArt->setRows(1);
    RigheArt->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    RigheArt->setAllowBigSelection(false);
    // A hidden field that holds the index of the selected row. Its text changes show or hide the
    // delete button through Indice_Change, and Command4_Click takes the record to delete from it.
    Indice = controlloIstat<QLineEdit>(this, "Indice", 0, 0, 300, 315);
    Indice->hide();
    Command4 = controlloIstat<QPushButton>(this, "Command4", 6600, 6000, 1500, 435, QStringLiteral("Elimina"));
    Command4->hide();

    // Inside the month's frame everything stands below its title and border.
    FrameMese = riquadroIstat(this, "FrameMese", QStringLiteral("MESE DI RIFERIMENTO STAMPA"), 120, 3480, 6240, 3480);
    MeseSel = controlloIstat<QComboBox>(FrameMese, "MeseSel", 120, 600, 2400, 315);
    StampaMese = controlloIstat<QPushButton>(FrameMese, "StampaMese", 2640, 540, 1500, 435, QStringLiteral("Stampa"));
    // These positions count from FrameMese, not from the window: the PDF frame runs from 4800 to
    // 6000 inside a width of 6240.
    comandiStampa(FrameMese, 4260, 540, {"Command7", "StampaPdfMese", "AbilitaStampaPdfMese"}, Command7, StampaPdfMese,
                  AbilitaStampaPdfMese);
    auto *nota = controlloIstat<QLabel>(FrameMese, "Label5", 120, 1200, 6000, 480,
                                        QStringLiteral("Nota: l'esecuzione di questa stampa potrebbe richiedere diversi minuti di elaborazione"));
    nota->setWordWrap(true);
    // StampaMese_Click shows this panel while the month is being prepared and hides it before
    // printing.
    Attendere = riquadroIstat(FrameMese, "Attendere", QString(), 120, 1800, 6000, 900);
    controlloIstat<QLabel>(Attendere, "Label6", 120, 180, 5760, 240, QStringLiteral("ATTENDERE... PREPARAZIONE STAMPA IN CORSO ..."));
    ProgressStampa = controlloIstat<QProgressBar>(Attendere, "ProgressStampa", 120, 480, 5760, 300);
    Attendere->hide();

    Fine = controlloIstat<QPushButton>(this, "Fine", 8460, 7200, 1500, 435, QStringLiteral("Esci"));
}

// The signals clicked and activated report only what the operator does, so Form_Load can set radio
// buttons and combos without running their handlers. Changing one to toggled or
// currentIndexChanged would make those handlers run during loading too.
void F_StampaIstat::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &F_StampaIstat::Command1_Click);
    connect(Oggi, &QPushButton::clicked, this, &F_StampaIstat::Oggi_Click);
    connect(Command2, &QPushButton::clicked, this, &F_StampaIstat::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &F_StampaIstat::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &F_StampaIstat::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &F_StampaIstat::Command6_Click);
    // Both "S" buttons open the same printer chooser, so they share one handler.
    connect(Command7, &QPushButton::clicked, this, &F_StampaIstat::Command6_Click);
    connect(StampaMese, &QPushButton::clicked, this, &F_StampaIstat::StampaMese_Click);
    connect(CAzienda, &QPushButton::clicked, this, &F_StampaIstat::CAzienda_Click);
    connect(CodiceAzienda, &QComboBox::activated, this, &F_StampaIstat::CodiceAzienda_Click);
    connect(MeseSel, &QComboBox::activated, this, &F_StampaIstat::MeseSel_Click);
    connect(Modello_old, &QRadioButton::clicked, this, &F_StampaIstat::Modello_old_Click);
    connect(Modello_C_59_G, &QRadioButton::clicked, this, &F_StampaIstat::Modello_C_59_G_Click);
    // Here textChanged is needed, because the text is set by code, in RigheArt_Click and
    // PulisciCampi, and the delete button has to follow it.
    connect(Indice, &QLineEdit::textChanged, this, &F_StampaIstat::Indice_Change);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_StampaIstat::RigheArt_Click);
    connect(RigheArt, &vm::ui::FlexGrid::keyPress, this, &F_StampaIstat::RigheArt_KeyPress);
    connect(Fine, &QPushButton::clicked, this, &F_StampaIstat::Fine_Click);
    // QLineEdit has no signal for a double click, so the calendar opens from eventFilter, which
    // also catches the loss of focus.
    DataRiferimento->installEventFilter(this);
}

} // namespace vm::authorities
