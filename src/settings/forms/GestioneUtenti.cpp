// The users' tab: its controls and their connections.
#include "settings/forms/GestioneUtenti.h"

#include "settings/CampiUtente.h"
#include "settings/forms/CampoPassword.h"

#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vm::settings {

namespace {

// ASCII code of Escape, compared with the character code that the grid's keyPress signal delivers.
constexpr int KeyEscape = 27;

QLabel *etichetta(const QString &testo, QWidget *parent, bool titolo = false)
{
    auto *label = new QLabel(testo, parent);
    if (titolo) {
        // Works on a copy of the label's font, so the bold reaches the label only through setFont.
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// Picture-only button: with no text set, the tooltip is the only wording the operator gets. The
// icon comes from the parent's style, so parent must not be null.
QToolButton *pulsanteFigura(const QString &nome, const QString &suggerimento, QStyle::StandardPixmap figura, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setToolTip(suggerimento);
    b->setIcon(parent->style()->standardIcon(figura));
    b->setIconSize(QSize(32, 32));
    return b;
}

} // namespace

// The order matters: build() creates the widgets that m_record and the connections point to, and
// the pointers hold nothing usable before it. The emptying comes last, when toggles already reach
// Area_Click.
GestioneUtenti::GestioneUtenti(SettingsContext &ctx, QWidget *parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("GestioneUtenti"));
    build();

    m_record.aggiungi({Indice, Utente, NonAttivo});
    for (QCheckBox *c : std::as_const(m_caselle))
        m_record.aggiungi({c});
    // The password boxes by whether the operator typed into them: their text is a sign or a mask.
    m_record.aggiungi([this] { return QString::number(int(PasswordUtente->modificata())) + QString::number(int(ConfermaPasswordUtente->modificata())); });
    // With neither password box typed into, the function above yields "00"; typing in the first
    // alone gives "10", in the second alone "01". This call fixes the state that modificato()
    // compares against.
    m_record.fissa();

    // Enter in the name box takes the same path as the REGISTRA button, so both ways of saving
    // share one handler.
    connect(Utente, &QLineEdit::returnPressed, this, &GestioneUtenti::Ins_Click); // Utente_KeyPress, Enter
    connect(Ins, &QToolButton::clicked, this, &GestioneUtenti::Ins_Click);
    connect(Command16, &QToolButton::clicked, this, &GestioneUtenti::Command16_Click);
    connect(Command17, &QToolButton::clicked, this, &GestioneUtenti::Command17_Click);
    connect(Command14, &QPushButton::clicked, this, &GestioneUtenti::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &GestioneUtenti::Command15_Click);
    connect(AggiornaUtenti, &QPushButton::clicked, this, &GestioneUtenti::AggiornaUtenti_Click);
    connect(DimensionaGrigliaUtenti, &QPushButton::clicked, this, &GestioneUtenti::DimensionaGrigliaUtenti_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &GestioneUtenti::RigheArt_Click);
    connect(RigheArt, &ui::FlexGrid::keyPress, this, &GestioneUtenti::RigheArt_KeyPress);
    for (const CampiUtente::Permesso &p : CampiUtente::permessi()) {
        // A permission without a "Solo Lettura" partner has no second box to keep in step, so it
        // gets no connection.
        if (p.soloLettura.isEmpty())
            continue;
        // Also when the box is set by the program (a row click), as a click would.
        connect(casella(p.campo), &QCheckBox::toggled, this, [this, area = p.campo] { Area_Click(area); });
        // toggled fires only when a box changes state, and a new box is already unchecked, so the
        // first pass has to be called by hand.
        Area_Click(p.campo); // the "Solo Lettura" boxes start disabled
    }
    PulisciCampiUtente();
}

// The field name serves as both object name and key in m_caselle. A box made without this helper
// would be missed by casella() and by the constructor's loop that hands the boxes to m_record.
// Field names must be unique, since a repeated one would replace the earlier entry.
QCheckBox *GestioneUtenti::nuovaCasella(const QString &campo, const QString &didascalia, QWidget *parent)
{
    auto *box = new QCheckBox(didascalia, parent);
    box->setObjectName(campo);
    m_caselle.insert(campo, box);
    return box;
}

void GestioneUtenti::build()
{
    auto *pagina = new QHBoxLayout(this);

    FrameParametri = new QGroupBox(this);
    FrameParametri->setObjectName(QStringLiteral("FrameParametri"));
    auto *parametri = new QVBoxLayout(FrameParametri);
    LabelParametri = etichetta(QStringLiteral("PARAMETRI UTENTE"), FrameParametri, true);
    LabelParametri->setObjectName(QStringLiteral("LabelParametri"));
    parametri->addWidget(LabelParametri);

    auto *dati = new QGridLayout;
    dati->addWidget(etichetta(QStringLiteral("NOME UTENTE:"), FrameParametri), 0, 0);
    Utente = new QLineEdit(FrameParametri);
    Utente->setObjectName(QStringLiteral("Utente"));
    // The limit also cuts text set by the program, not just what is typed.
    Utente->setMaxLength(250);
    dati->addWidget(Utente, 0, 1, 1, 3);
    dati->addWidget(etichetta(QStringLiteral("PASSWORD"), FrameParametri), 1, 1);
    dati->addWidget(etichetta(QStringLiteral("CONFERMA PASSWORD"), FrameParametri), 1, 3);
    PasswordUtente = new CampoPassword(FrameParametri);
    PasswordUtente->setObjectName(QStringLiteral("PasswordUtente"));
    ConfermaPasswordUtente = new CampoPassword(FrameParametri);
    ConfermaPasswordUtente->setObjectName(QStringLiteral("ConfermaPasswordUtente"));
    dati->addWidget(PasswordUtente, 2, 1);
    dati->addWidget(ConfermaPasswordUtente, 2, 3);
    // Made through nuovaCasella like the permission boxes, so code that walks m_caselle meets this
    // flag too.
    NonAttivo = nuovaCasella(CampiUtente::nonAttivo(), QStringLiteral("UTENTE NON ATTIVO"), FrameParametri);
    dati->addWidget(NonAttivo, 3, 1, 1, 3);
    parametri->addLayout(dati);

    // Each area box with its "Solo Lettura" box beside it, in two columns.
    QHash<QString, CampiUtente::Permesso> perCampo;
    // Indexed by field name because the boxes follow the order of aree(), and a "Solo Lettura"
    // caption has to be fetched from that field's own entry.
    for (const CampiUtente::Permesso &p : CampiUtente::permessi())
        perCampo.insert(p.campo, p);
    auto *caselle = new QGridLayout;
    const QStringList &aree = CampiUtente::aree();
    // Rounds up so that an odd count puts the extra area on the left. With 5 areas this is 3:
    // indexes 0 to 2 fill the left side, 3 and 4 the right.
    const int perColonna = int((aree.size() + 1) / 2);
    for (int i = 0; i < aree.size(); ++i) {
        // The reference keeps the returned copy alive for this pass. An area missing from
        // permessi() would give a default entry, not an error.
        const CampiUtente::Permesso &p = perCampo.value(aree.at(i));
        const int riga = i % perColonna;
        // Doubled to leave the odd grid columns to the "Solo Lettura" boxes: with 3 per column,
        // index 4 lands in row 1, column 2, and its partner in column 3.
        const int colonna = (i / perColonna) * 2;
        caselle->addWidget(nuovaCasella(p.campo, p.didascalia, FrameParametri), riga, colonna);
        if (!p.soloLettura.isEmpty())
            caselle->addWidget(nuovaCasella(p.soloLettura, perCampo.value(p.soloLettura).didascalia, FrameParametri), riga,
                               colonna + 1);
    }
    parametri->addLayout(caselle);

    auto *pulsanti = new QHBoxLayout;
    Command14 = new QPushButton(QStringLiteral("SELEZIONA TUTTI"), FrameParametri);
    Command14->setObjectName(QStringLiteral("Command14"));
    Command15 = new QPushButton(QStringLiteral("DESELEZIONA TUTTI"), FrameParametri);
    Command15->setObjectName(QStringLiteral("Command15"));
    Ins = pulsanteFigura(QStringLiteral("Ins"), QStringLiteral("REGISTRA"), QStyle::SP_DialogSaveButton, FrameParametri);
    Command16 = pulsanteFigura(QStringLiteral("Command16"), QStringLiteral("ELIMINA UTENTE SELEZIONATO"), QStyle::SP_TrashIcon,
                         FrameParametri);
    Command17 = pulsanteFigura(QStringLiteral("Command17"), QStringLiteral("NUOVO UTENTE"), QStyle::SP_FileIcon, FrameParametri);
    pulsanti->addWidget(Command14);
    pulsanti->addWidget(Command15);
    pulsanti->addStretch();
    pulsanti->addWidget(Ins);
    pulsanti->addWidget(Command16);
    pulsanti->addWidget(Command17);
    parametri->addLayout(pulsanti);
    parametri->addStretch();

    FrameLista = new QGroupBox(this);
    FrameLista->setObjectName(QStringLiteral("FrameLista"));
    auto *lista = new QVBoxLayout(FrameLista);
    LabelLista = etichetta(QStringLiteral("LISTA UTENTI"), FrameLista, true);
    LabelLista->setObjectName(QStringLiteral("LabelLista"));
    lista->addWidget(LabelLista);
    // The key of the user being edited and the list's own procedures: not for the operator.
    Indice = new QLineEdit(FrameLista);
    // Hidden but still among the fields m_record watches, so a change of key counts as part of the
    // frame's state.
    Indice->setObjectName(QStringLiteral("Indice"));
    Indice->setReadOnly(true);
    Indice->hide();
    // This button and the next stay hidden and outside the layout, yet the constructor connects
    // them, so a click() from code still runs their handlers.
    AggiornaUtenti = new QPushButton(FrameLista);
    AggiornaUtenti->setObjectName(QStringLiteral("AggiornaUtenti"));
    AggiornaUtenti->hide();
    DimensionaGrigliaUtenti = new QPushButton(FrameLista);
    DimensionaGrigliaUtenti->setObjectName(QStringLiteral("DimensionaGrigliaUtenti"));
    DimensionaGrigliaUtenti->hide();
    RigheArt = new ui::FlexGrid(FrameLista);
    RigheArt->setObjectName(QStringLiteral("RigheArt"));
    RigheArt->setCols(int(CampiUtente::colonneElenco().size()));
    RigheArt->setFixedCols(0);
    // Only the heading row at first; users start at row 1, which is how mostraUtente counts them.
    RigheArt->setRows(1);
    RigheArt->setFixedRows(1);
    RigheArt->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    RigheArt->setHighlight(ui::FlexGrid::Highlight::Never);
    RigheArt->setMinimumWidth(220);
    lista->addWidget(RigheArt);

    // Width is shared 3 to 1, but the grid's minimum of 220 wins in a narrow window: at 800 pixels
    // a quarter would be only 200.
    pagina->addWidget(FrameParametri, 3);
    pagina->addWidget(FrameLista, 1);
}

// The key is tested first so that other keys never reach confermaUscita, which may put a question
// to the operator. When it returns false the frame keeps the user shown and the edits.
void GestioneUtenti::RigheArt_KeyPress(int keyAscii)
{
    // Escape leaves the user shown as "NUOVO UTENTE" does: its changes asked about first.
    if (keyAscii == KeyEscape && confermaUscita())
        PulisciCampiUtente();
}

} // namespace vm::settings
