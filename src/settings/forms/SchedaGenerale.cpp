/*
 * Builds the page that holds the company data, bank details, logo, print customisation code and
 * password box, and wires the checks on the two tax fields. The constructor makes the groups
 * first, since each group method fills in the member pointers that collegaEventi uses afterwards.
 * Typing in Piva or CodFis recolours their labels by text length, while the full check runs when
 * Piva loses focus or a key is released in CodFis. The logo path is separate: both logo buttons
 * load an image and hand it to mostraLogo, which keeps the full picture and shows a reduced one.
 */
#include "settings/forms/SchedaGenerale.h"

#include "settings/forms/ControlliScheda.h"
#include "settings/forms/EventiControlli.h"
#include "settings/forms/PasswordProgramma.h"
#include "settings/forms/SettingsContext.h"

#include "core/Paths.h"
#include "shared/StatoGlobale.h"
#include "shared/TaxChecks.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace vm::settings {

namespace {

using controlli::titolo;

// Changes one colour role on a copy of the widget's palette and sets the copy back, so the other
// roles stay as they were. The colour goes to the active, inactive and disabled states alike,
// because setColor is called without a group.
void colora(QWidget *w, QPalette::ColorRole ruolo, const QColor &colore)
{
    QPalette p = w->palette();
    p.setColor(ruolo, colore);
    w->setPalette(p);
}

} // namespace

// The fields are plain pointers without an initial value, so nothing may use one before the line
// or group method that creates it has run.
SchedaGenerale::SchedaGenerale(SettingsContext &ctx, EventiControlli &eventi, QWidget *parent)
    : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("SchedaGenerale"));
    auto *griglia = new QGridLayout(this);

    Frame20 = new QGroupBox(QStringLiteral("Pers. Stampe:"), this);
    Frame20->setObjectName(QStringLiteral("Frame20"));
    auto *pers = new QHBoxLayout(Frame20);
    NomePersonalizzazione = testo("NomePersonalizzazione", 250, Frame20);
    pers->addWidget(NomePersonalizzazione);

    Frame9 = new PasswordProgramma(ctx, this);
    Frame9->setObjectName(QStringLiteral("Frame9"));

    // With Maximum the frame may not grow taller than its size hint, so spare height goes to the
    // stretch at the foot of the column.
    Frame20->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Frame20);
    sinistra->addWidget(gruppoDati());
    sinistra->addStretch();
    auto *destra = new QVBoxLayout;
    destra->addWidget(gruppoLogo());
    destra->addWidget(gruppoBanca());
    destra->addWidget(Frame9);
    destra->addStretch();
    griglia->addLayout(sinistra, 0, 0);
    griglia->addLayout(destra, 0, 1);
    // Must stay last: it dereferences fields that gruppoDati and gruppoBanca have just created.
    collegaEventi(eventi);
}

// Makes a named line edit with a length limit. The limit also cuts text set by code, not just
// typed text: Provincia, made with 2, would keep "RO" out of "ROMA".
QLineEdit *SchedaGenerale::testo(const char *nome, int lunghezza, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(nome));
    box->setMaxLength(lunghezza);
    return box;
}

// The fields are assigned inside the addWidget calls, so creating a box, storing it in its member
// and placing it happen in one statement. The grid has four columns, and boxes that span 1, 3 run
// from column 1 to the right edge.
QGroupBox *SchedaGenerale::gruppoDati()
{
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *l = new QGridLayout(Frame2);
    l->addWidget(titolo(QStringLiteral("DATI AZIENDA"), Frame2), 0, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Rag. Sociale:"), Frame2), 1, 0);
    l->addWidget(RagSociale = testo("RagSociale", 200, Frame2), 1, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Indirizzo:"), Frame2), 2, 0);
    l->addWidget(Indirizzo = testo("Indirizzo", 200, Frame2), 2, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Cap/Comune/Pr:"), Frame2), 3, 0);
    l->addWidget(Cap = testo("Cap", 200, Frame2), 3, 1);
    l->addWidget(Comune = testo("Comune", 200, Frame2), 3, 2);
    l->addWidget(Provincia = testo("Provincia", 2, Frame2), 3, 3);
    Provincia->setMaximumWidth(50);
    LabelPiva = new QLabel(QStringLiteral("P.Iva"), Frame2);
    LabelPiva->setObjectName(QStringLiteral("LabelPiva"));
    LabelCodFis = new QLabel(QStringLiteral("Cod. Fis."), Frame2);
    LabelCodFis->setObjectName(QStringLiteral("LabelCodFis"));
    l->addWidget(LabelPiva, 4, 0);
    l->addWidget(Piva = testo("Piva", 30, Frame2), 4, 1);
    l->addWidget(LabelCodFis, 4, 2, Qt::AlignRight);
    l->addWidget(CodFis = testo("CodFis", 30, Frame2), 4, 3);
    CodFis->setMinimumWidth(150);
    l->addWidget(new QLabel(QStringLiteral("Tel/Fax:"), Frame2), 5, 0);
    l->addWidget(Tel = testo("Tel", 200, Frame2), 5, 1);
    l->addWidget(Fax = testo("Fax", 200, Frame2), 5, 2, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Tipo Esercizio:"), Frame2), 6, 0);
    l->addWidget(TipoEsercizio = testo("TipoEsercizio", 250, Frame2), 6, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Stelle:"), Frame2), 7, 0);
    Stelle = new QComboBox(Frame2);
    Stelle->setObjectName(QStringLiteral("Stelle"));
    // Has to come before the call to lineEdit() below, which returns null for a combo that is not
    // editable. NoInsert keeps a typed value out of the list, so free text is allowed but the six
    // choices stay the same.
    Stelle->setEditable(true);
    Stelle->setInsertPolicy(QComboBox::NoInsert);
    Stelle->addItems({QStringLiteral("2 Stelle"), QStringLiteral("3 Stelle"), QStringLiteral("3 Stelle sup."),
                      QStringLiteral("4 Stelle"), QStringLiteral("4 Stelle sup."), QStringLiteral("5 Stelle")});
    // Adding items to an empty combo selects the first one; -1 undoes that, so the box starts
    // blank instead of showing "2 Stelle".
    Stelle->setCurrentIndex(-1);
    Stelle->lineEdit()->setMaxLength(250);
    l->addWidget(Stelle, 7, 1);
    VisualizzaIntestazione = new QCheckBox(QStringLiteral(" Visualizza in Stampa"), Frame2);
    VisualizzaIntestazione->setObjectName(QStringLiteral("VisualizzaIntestazione"));
    NascondiIntestazioneInStampaDocumenti = new QCheckBox(QStringLiteral("Nascondi in Stampa Documenti"), Frame2);
    NascondiIntestazioneInStampaDocumenti->setObjectName(QStringLiteral("NascondiIntestazioneInStampaDocumenti"));
    l->addWidget(VisualizzaIntestazione, 8, 1);
    l->addWidget(NascondiIntestazioneInStampaDocumenti, 8, 2, 1, 2);
    // Row 9 is empty and takes the spare height, which keeps the rows above it together.
    l->setRowStretch(9, 1);
    return Frame2;
}

// The picture fills column 0 over rows 1 to 4, beside the two check boxes and the two buttons,
// with the format note below it in row 5.
QGroupBox *SchedaGenerale::gruppoLogo()
{
    Frame5 = new QGroupBox(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto *l = new QGridLayout(Frame5);
    l->addWidget(titolo(QStringLiteral("LOGO AZIENDA"), Frame5), 0, 0, 1, 2);
    Logo = new QLabel(Frame5);
    Logo->setObjectName(QStringLiteral("Logo"));
    // The fixed size has the same 4:3 shape as the advised 800 x 600 format, and mostraLogo reads
    // it as the box to scale into.
    Logo->setFixedSize(240, 180);
    Logo->setFrameShape(QFrame::Box);
    Logo->setAlignment(Qt::AlignCenter);
    l->addWidget(Logo, 1, 0, 4, 1);
    l->addWidget(new QLabel(QStringLiteral("Formato Immagine 800 x 600 pixel."), Frame5), 5, 0);
    VisualizzaLogo = new QCheckBox(QStringLiteral(" Visualizza in Stampa"), Frame5);
    VisualizzaLogo->setObjectName(QStringLiteral("VisualizzaLogo"));
    NascondiLogoInStampaDocumenti = new QCheckBox(QStringLiteral("Nascondi in Stampa Documenti"), Frame5);
    NascondiLogoInStampaDocumenti->setObjectName(QStringLiteral("NascondiLogoInStampaDocumenti"));
    Command8 = new QPushButton(QStringLiteral("Seleziona Immagine"), Frame5);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command20 = new QPushButton(QStringLiteral("Cancella Immagine"), Frame5);
    Command20->setObjectName(QStringLiteral("Command20"));
    l->addWidget(VisualizzaLogo, 1, 1);
    l->addWidget(NascondiLogoInStampaDocumenti, 2, 1);
    l->addWidget(Command8, 3, 1);
    l->addWidget(Command20, 4, 1);
    connect(Command8, &QPushButton::clicked, this, &SchedaGenerale::Command8_Click);
    connect(Command20, &QPushButton::clicked, this, &SchedaGenerale::Command20_Click);
    return Frame5;
}

QGroupBox *SchedaGenerale::gruppoBanca()
{
    Frame11 = new QGroupBox(this);
    Frame11->setObjectName(QStringLiteral("Frame11"));
    auto *l = new QGridLayout(Frame11);
    l->addWidget(titolo(QStringLiteral("COORDINATE BANCARIE"), Frame11), 0, 0, 1, 5);
    l->addWidget(new QLabel(QStringLiteral("Banca:"), Frame11), 1, 0);
    l->addWidget(Banca = testo("Banca", 250, Frame11), 1, 1, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Cab/Abi/Cin/CC:"), Frame11), 2, 0);
    l->addWidget(Cab = testo("Cab", 250, Frame11), 2, 1);
    l->addWidget(Abi = testo("Abi", 250, Frame11), 2, 2);
    l->addWidget(Cin = testo("Cin", 250, Frame11), 2, 3);
    l->addWidget(CC = testo("CC", 250, Frame11), 2, 4);
    l->addWidget(new QLabel(QStringLiteral("Iban:"), Frame11), 3, 0);
    l->addWidget(Iban = testo("Iban", 250, Frame11), 3, 1, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Agenzia:"), Frame11), 4, 0);
    l->addWidget(Agenzia = testo("Agenzia", 250, Frame11), 4, 1, 1, 4);
    return Frame11;
}

// Attaches the field behaviour through the shared EventiControlli object and the text signals.
// NomePersonalizzazione is in neither list below.
void SchedaGenerale::collegaEventi(EventiControlli &eventi)
{
    for (QLineEdit *campo : {RagSociale, Indirizzo, Cap, Comune, Provincia, Piva, CodFis, Tel, Fax, TipoEsercizio, Banca,
                             Cab, Abi, Cin, CC, Iban, Agenzia})
        eventi.cursoreInFondoInEntrata(campo);
    // The order of this list is the order in which the fields are linked, so a new field has to be
    // put at its place in the sequence. Stelle is a combo, which is why the list holds QWidget
    // pointers.
    const QList<QWidget *> catena = {RagSociale, Indirizzo, Cap,   Comune, Provincia, Piva, CodFis, Tel,  Fax,
                                     TipoEsercizio, Stelle,  Banca, Cab,    Abi,       Cin,  CC,     Iban, Agenzia};
    // Stops one short of the end because each step also reads the next entry: 18 fields give 17
    // links, the last from Iban to Agenzia. For Stelle the source is its inner line edit, while
    // the combo itself serves as the target of the link from TipoEsercizio.
    for (qsizetype i = 0; i + 1 < catena.size(); ++i) {
        QWidget *campo = catena.at(i) == Stelle ? static_cast<QWidget *>(Stelle->lineEdit()) : catena.at(i);
        eventi.invioPassaA(campo, catena.at(i + 1));
    }
    // textChanged also fires when code sets the text, so the label colour follows loaded values as
    // well as typed ones.
    connect(Piva, &QLineEdit::textChanged, this, &SchedaGenerale::Piva_Change);
    eventi.focusOut(Piva, [this] { Piva_LostFocus(); });
    connect(CodFis, &QLineEdit::textChanged, this, &SchedaGenerale::CodFis_Change);
    eventi.rilascioTasto(CodFis, [this] { CodFis_KeyUp(); });
}

// Greys the label while the number has an unfinished length. Empty and 11 characters give black; 5
// give grey, and so do 13, as when a two-letter country prefix is typed before the 11 digits. This
// looks at the length alone, and the content is left to Piva_LostFocus.
void SchedaGenerale::Piva_Change()
{
    const qsizetype lunghezza = Piva->text().size();
    const bool grigia = lunghezza != 0 && lunghezza != 11;
    colora(LabelPiva, QPalette::WindowText, grigia ? ui::Colours::toQColor(EtichettaGrigia) : QColor(Qt::black));
}

// Only warns: the text stays as typed and the focus is not sent back to the field.
void SchedaGenerale::Piva_LostFocus()
{
    if (!shared::TaxChecks::ControllaPartitaIva(Piva->text()))
        m_ctx.dialogs.message(QStringLiteral("Controllare Partita Iva"), ui::Buttons::Ok, ui::Icon::Exclamation);
}

// Accepts two lengths besides empty, 11 and 16, so a code of 12 to 15 characters turns the label
// grey again until the sixteenth is typed.
void SchedaGenerale::CodFis_Change()
{
    // An empty palette drops the error background that CodFis_KeyUp may have set, so the mark goes
    // as soon as the text changes and comes back only if the new text fails the check.
    CodFis->setPalette(QPalette());
    const qsizetype lunghezza = CodFis->text().size();
    const bool grigia = lunghezza != 0 && lunghezza != 11 && lunghezza != 16;
    colora(LabelCodFis, QPalette::WindowText, grigia ? ui::Colours::toQColor(EtichettaGrigia) : QColor(Qt::black));
}

// Runs after the key press has already changed the text, so it comes after the reset in
// CodFis_Change. A non-empty result from the check counts as an error. Codes of other lengths, 11
// included, are not checked here.
void SchedaGenerale::CodFis_KeyUp()
{
    if (CodFis->text().size() == 16 && !shared::TaxChecks::ControllaCodiceFiscale(CodFis->text()).isEmpty())
        colora(CodFis, QPalette::Base, ui::Colours::toQColor(SfondoErrato));
}

// Keeps the picture at full size in m_logo, which immagineLogo() returns, and scales only the copy
// on the label. An 800 x 600 image becomes 240 x 180 and fills it; a 600 x 600 one becomes 180 x
// 180 and is centred. A null image empties the label.
void SchedaGenerale::mostraLogo(const QImage &immagine)
{
    m_logo = immagine;
    if (m_logo.isNull())
        Logo->clear();
    else
        Logo->setPixmap(QPixmap::fromImage(m_logo).scaled(Logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void SchedaGenerale::Command8_Click()
{
    // A reference into the shared state, not a local copy: the chosen path is visible there while
    // the image loads and is cleared at the end.
    QString &scelto = m_ctx.stato.consegne.PercorsoFileSelezionato;
    scelto = m_ctx.dialogs.openFile(QStringLiteral("Find Source File"), QStringLiteral("Immagini |*.jpg;*.bmp"));
    // Sets the working directory back to the program folder, as a file dialog may move it. It
    // stands before the empty check so that it also runs when the choice is cancelled.
    QDir::setCurrent(m_ctx.stato.programma.PercorsoProgramma);
    if (scelto.isEmpty())
        return;
    QImage immagine;
    if (immagine.load(scelto)) // a file that is no picture leaves the logo as it was
        mostraLogo(immagine);
    scelto.clear();
}

// Deleting means replacing the logo with the stock picture from the program folder, so
// immagineLogo() is not null afterwards. If that file cannot be loaded, the current logo stays.
void SchedaGenerale::Command20_Click()
{
    QImage nessuno;
    if (nessuno.load(core::Paths::join(m_ctx.stato.programma.PercorsoProgramma, QStringLiteral("Nessun logo.bmp"))))
        mostraLogo(nessuno);
}

} // namespace vm::settings
