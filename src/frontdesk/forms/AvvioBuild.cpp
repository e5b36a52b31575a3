// The main window's controls, as designed: menus, toolbar, period row, command panel.
#include "frontdesk/forms/Avvio.h"

#include "frontdesk/MainWindowLayout.h"
#include "frontdesk/forms/StartUpPictures.h"

#include "ui/DatePicker.h"
#include "ui/Twips.h"
#include "ui/UpDown.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace vm::frontdesk {

using ui::Twips;

namespace {

// The extra arguments go before the parent, so W needs a constructor that takes the parent last:
// the date pickers are built as DatePicker(m_ctx.dialogs, parent). They bind as plain references,
// so a temporary cannot be passed. The parent owns the widget and deletes it; callers keep the
// pointer only for use.
template <class W, class... Args>
W *make(QWidget *parent, const char *name, const QRect &twips, Args &...args)
{
    auto *w = new W(args..., parent);
    // Style sheets elsewhere select widgets by this name, as in QFrame#Frame1, so renaming one
    // here also means changing its selectors.
    w->setObjectName(QString::fromLatin1(name));
    // The rectangle is in twips relative to the parent, not to the window. It is only a carrier of
    // four numbers until Twips::rect turns it into the geometry for the widget.
    w->setGeometry(Twips::rect(twips.left(), twips.top(), twips.width(), twips.height()));
    return w;
}

// The caption whole on the button: a long one takes a smaller font rather than losing letters.
void fitCaption(QToolButton *b)
{
    QFont font = b->font();
    // Measured in pixels, since make has already converted the geometry. The button needs its
    // final width and text before this function is called.
    const int room = b->width() - 6;
    // Goes down half a point at a time: from 9 to 8.5, 8 and so on, ending at the first size that
    // fits or at 6, where a very long caption may still be too wide. An empty caption measures 0
    // and keeps its font. A font set in pixels reports -1 points, so the loop does not start.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(b->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    b->setFont(font);
}

// The caption also chooses the layout: an empty one gives a button with the icon alone, any other
// puts the text under the icon.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &caption, const QString &tip,
                        const QIcon &icon, const QRect &twips)
{
    auto *b = make<QToolButton>(parent, name, twips);
    b->setText(caption);
    // Has to follow setText and the geometry set in make. A text given to the button later is not
    // fitted again.
    fitCaption(b);
    b->setToolTip(tip);
    b->setIcon(icon);
    b->setIconSize(QSize(36, 36));
    b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(false);
    return b;
}

// Entries appear in the order of these calls, and the menu owns the action it returns.
QAction *entry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// A menu stands in the bar through its menuAction(), a separate object with a name of its own, so
// both are given the same one.
QMenu *menuOf(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

// An action placed straight in the bar has no menu under it: clicking it triggers it at once.
QAction *barEntry(QMenuBar *bar, const char *name, const QString &caption)
{
    QAction *a = bar->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

// Builds the entries and their starting state only; nothing is connected here. The order of the
// calls is the order on screen, so moving a line moves its entry.
void Avvio::buildMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Keeps the bar inside the window on platforms that would otherwise move it to a menu bar of
    // the system.
    menuBar->setNativeMenuBar(false);

    mFile = menuOf(menuBar, "mFile", QStringLiteral("File"));
    mCambiaUtente = entry(mFile, "mCambiaUtente", QStringLiteral("Cambia Utente / Disconnetti"));
    mFile->addSeparator();
    mFine = entry(mFile, "mFine", QStringLiteral("Fine"));

    mConfigurazioni = menuOf(menuBar, "mConfigurazioni", QStringLiteral("Configurazioni"));
    mConfigurazioniGenerali = entry(mConfigurazioni, "mConfigurazioniGenerali", QStringLiteral("Configurazioni"));
    mConfigurazioniCamere = entry(mConfigurazioni, "mConfigurazioniCamere", QStringLiteral("Configurazione Camere"));
    mConfigurazioniStampe = entry(mConfigurazioni, "mConfigurazioniStampe", QStringLiteral("Configurazione Stampe"));
    mConfigurazioneTabelle = entry(mConfigurazioni, "mConfigurazioneTabelle", QStringLiteral("Configurazione Tabelle"));
    mConfigurazioniSale = entry(mConfigurazioni, "mConfigurazioniSale", QStringLiteral("Definisci Tipologia Sale"));
    mConfigurazioni->addSeparator();
    // menuOf works on a bar, so this submenu is made and named by hand, and its menuAction() gets
    // no name.
    M_Grafica = mConfigurazioni->addMenu(QStringLiteral("Grafica"));
    M_Grafica->setObjectName(QStringLiteral("M_Grafica"));
    // The exclusive group lets one style be checked at a time: choosing M_Classico unchecks
    // M_Moderno without further code. The window owns the group.
    auto *stili = new QActionGroup(this);
    stili->setExclusive(true);
    M_Moderno = entry(M_Grafica, "M_Moderno", DoorStyle::caption(DoorStyle::Style::PorteModerne));
    M_Classico = entry(M_Grafica, "M_Classico", DoorStyle::caption(DoorStyle::Style::PorteClassiche));
    M_Simbolo = entry(M_Grafica, "M_Simbolo", DoorStyle::caption(DoorStyle::Style::Simboli));
    for (QAction *a : {M_Moderno, M_Classico, M_Simbolo}) {
        a->setCheckable(true);
        stili->addAction(a);
    }
    // An exclusive group does not check anything by itself, so a first choice is made here.
    M_Moderno->setChecked(true);
    AbilitaGestioneSpiaggia = entry(mConfigurazioni, "AbilitaGestioneSpiaggia", QStringLiteral("Abilita Gestione Spiaggia"));
    // Left out of the group above: it is an on/off switch and must not uncheck a door style.
    AbilitaGestioneSpiaggia->setCheckable(true);

    mListini = menuOf(menuBar, "mListini", QStringLiteral("Listini"));
    mListinoCamere = entry(mListini, "mListinoCamere", QStringLiteral("Listino Camere"));
    mListinoAccessori = entry(mListini, "mListinoAccessori", QStringLiteral("Listino Accessori"));
    mListinoSale = entry(mListini, "mListinoSale", QStringLiteral("Listino Sale"));
    mListinoSpiaggia = entry(mListini, "mListinoSpiaggia", QStringLiteral("Listino Spiaggia"));
    mListinoSpiaggia->setVisible(false);

    mCreditiDebiti = menuOf(menuBar, "mCreditiDebiti", QStringLiteral("Pagamenti"));
    mPagamenti = entry(mCreditiDebiti, "mPagamenti", QStringLiteral("Crediti/Debiti"));

    mStampe = menuOf(menuBar, "mStampe", QStringLiteral("Stampe"));
    mStampaSituazione = entry(mStampe, "mStampaSituazione", QStringLiteral("Stampa Situazione"));
    mStampaIstat = entry(mStampe, "mStampaIstat", QStringLiteral("Stampa Istat"));
    mStampaPianoCamere = entry(mStampe, "mStampaPianoCamere", QStringLiteral("Pulizia e Manutenzione Camere"));
    mStampe->addSeparator();
    m_CreditiPerCliente = entry(mStampe, "m_CreditiPerCliente", QStringLiteral("Totale Fatture/Ricevute Cliente"));

    mUnisciSeparaPrenotazioni = barEntry(menuBar, "mUnisciSeparaPrenotazioni", QStringLiteral("Unisci / Separa Prenotazioni"));
    mUnisciSeparaPrenotazioni->setVisible(false);

    mUtility = menuOf(menuBar, "mUtility", QStringLiteral("Utility"));
    mRaggruppaPrenotazioni = entry(mUtility, "mRaggruppaPrenotazioni", QStringLiteral("Raggruppa Prenotazioni"));
    mUtility->addSeparator();
    m_Istat_Sitra = entry(mUtility, "m_Istat_Sitra", QStringLiteral("Creazione file ISTAT per sistema SITRA"));
    mUtility->addSeparator();
    mImportazioneTabelle = entry(mUtility, "mImportazioneTabelle", QStringLiteral("Importazione Tabelle"));
    mImportazioneTabelle->setEnabled(false); // disabled in the design; nothing enables it
    mBackup = entry(mUtility, "mBackup", QStringLiteral("Backup Archivio"));
    mOttimizzazioneArchivio = entry(mUtility, "mOttimizzazioneArchivio", QStringLiteral("Ottimizzazione Archivio"));
    mUtility->addSeparator();
    mAssistenzaRemota = entry(mUtility, "mAssistenzaRemota", QStringLiteral("Assistenza Remota"));
    mAssistenzaRemota->setEnabled(false); // the load enables it

    mInfo = barEntry(menuBar, "mInfo", QStringLiteral("Info"));
    // This caption lasts until the board's first refreshed signal, whose handler in buildBoard
    // replaces it with one made from the duration.
    mRefresh = barEntry(menuBar, "mRefresh", QStringLiteral("Refresh"));
    mOttimizzazioneDatabase = barEntry(menuBar, "mOttimizzazioneDatabase", QStringLiteral("Cencallazione Dati"));
}

// Has to run before buildPeriodRow, which places its controls in Frame1, and before buildBoard,
// which uses the counter labels and CodiceAzienda. Client must already exist.
void Avvio::buildToolbar()
{
    using L = MainWindowLayout;
    // Siblings stack in the order they are created, so the shadow is made before Frame1 in order
    // to lie beneath it. Both start from the same design rectangle.
    Frame1Ombra = make<QFrame>(Client, "Frame1Ombra", L::Frame1Design);
    Frame1Ombra->setStyleSheet(QStringLiteral("background-color: rgb(120, 120, 120);"));
    Frame1 = make<QFrame>(Client, "Frame1", L::Frame1Design);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setAutoFillBackground(true);
    Frame1->installEventFilter(this);
    // Without tracking, Qt reports mouse moves only while a button is held; with it, the filter
    // also sees the pointer just passing over the frame.
    Frame1->setMouseTracking(true);

    // slot is the address of the window's member pointer, so the loop below can store each new
    // button in its own member.
    struct Button {
        QToolButton **slot;
        const char *name;
        const char *caption;
        const char *letters;
        QColor colour;
        int left;
    };
    // The left edges are 1080 twips apart and the buttons 1100 wide, so neighbours share 20 twips:
    // the first spans 90 to 1190 and the second starts at 1170. The last ends at 6590, before
    // Command14 at 6660.
    const Button buttons[] = {
        {&Anagrafiche, "Anagrafiche", "Clienti", "Cl", QColor(70, 130, 180), 90},
        {&Command2, "Command2", "Arr. / Part.", "AP", QColor(60, 150, 110), 1170},
        {&Command3, "Command3", "Planning", "Pl", QColor(200, 140, 40), 2250},
        {&Command5, "Command5", "Prenotaz.", "Pr", QColor(150, 90, 170), 3330},
        {&Statistiche, "Statistiche", "Statistiche", "St", QColor(90, 110, 140), 4410},
        {&InvioTelematico, "InvioTelematico", "Invio Telematico", "IT", QColor(180, 70, 70), 5490},
    };
    for (const Button &b : buttons)
        *b.slot = toolButton(Frame1, b.name, QString::fromUtf8(b.caption), QString::fromUtf8(b.caption),
                             StartUpPictures::tile(QString::fromLatin1(b.letters), b.colour), QRect(b.left, 210, 1100, 1035));

    ShapeSky = make<QFrame>(Frame1, "ShapeSky", L::ShapeSky);
    ShapeSky->setFrameShape(QFrame::Box);
    Command14 = toolButton(Frame1, "Command14", QString(), QStringLiteral("GESTIONE SKY"),
                           StartUpPictures::tile(QStringLiteral("TV"), QColor(30, 60, 120)), QRect(6660, 240, 1100, 705));
    PulsanteAggiornaSky = make<QPushButton>(Frame1, "PulsanteAggiornaSky", QRect(6660, 930, 1100, 280));
    PulsanteAggiornaSky->setText(QStringLiteral("Aggiorna"));
    PulsanteAggiornaSky->setToolTip(QStringLiteral("AGGIORNA SITUAZIONE SERVER SKY"));
    PulsanteAggiornaSky->setStyleSheet(QStringLiteral("background-color: rgb(212, 208, 200);"));
    // The casts give the list a single element type; with three different pointer types the
    // compiler could not deduce one. The three widgets start hidden together.
    for (QWidget *w : {static_cast<QWidget *>(ShapeSky), static_cast<QWidget *>(Command14),
                       static_cast<QWidget *>(PulsanteAggiornaSky)})
        w->hide();

    FMultiAzienda = make<QGroupBox>(Frame1, "FMultiAzienda", L::FMultiAziendaDesign);
    FMultiAzienda->setTitle(QStringLiteral(" Azienda"));
    CodiceAzienda = make<QComboBox>(FMultiAzienda, "CodiceAzienda", QRect(60, 300, 840, 315));
    CodiceAzienda->setEditable(true);
    // Typing a code and pressing Enter uses it without adding it to the list, which Qt would do by
    // default in an editable box.
    CodiceAzienda->setInsertPolicy(QComboBox::NoInsert);
    CodiceAzienda->installEventFilter(this);
    // The text field is a child widget with its own events, mouse clicks on it among them, which a
    // filter on the box alone does not see. lineEdit() is null until setEditable(true), so this
    // order matters.
    CodiceAzienda->lineEdit()->installEventFilter(this);
    Command16 = make<QPushButton>(FMultiAzienda, "Command16", QRect(60, 660, 840, 330));
    Command16->setText(QStringLiteral("Cancella"));
    FMultiAzienda->hide();

    FInfo = make<QFrame>(Frame1, "FInfo", L::FInfoDesign);
    FInfo->setFrameShape(QFrame::StyledPanel);
    // Walks over the addresses of the two members so that one body creates both labels. They stay
    // without text until the board sends its counters.
    for (QLabel **label : {&LabelCamereLibere, &LabelPersonePresenti}) {
        // Comparing addresses tells which label is being made: LabelCamereLibere goes at 120 and
        // ends at 420, the other starts at 450.
        const bool first = label == &LabelCamereLibere;
        *label = make<QLabel>(FInfo, first ? "LabelCamereLibere" : "LabelPersonePresenti",
                              QRect(120, first ? 120 : 450, 3460, 300));
        QFont bold(QStringLiteral("Arial"));
        bold.setPointSize(9);
        bold.setBold(true);
        (*label)->setFont(bold);
        (*label)->setStyleSheet(QStringLiteral("color: rgb(25, 25, 25); background: transparent;"));
    }
    LabelAggiornamenti = make<QLabel>(FInfo, "LabelAggiornamenti", QRect(80, 860, 3540, 210));
    LabelAggiornamenti->setAlignment(Qt::AlignCenter);
    LabelAggiornamenti->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    LabelAggiornamenti->setText(QStringLiteral("Disponibile OnLine Aggiornamento Ver. 2.1.2"));
    LabelAggiornamenti->hide();
    // QLabel has no clicked signal, so a click on this text reaches the window through the event
    // filter.
    LabelAggiornamenti->installEventFilter(this);

    AggiornamentoOnLine = toolButton(Frame1, "AggiornamentoOnLine", QStringLiteral("Aggiorna Velmora"),
                                     QStringLiteral("SCARICA AGGIORNAMENTI ON LINE"), StartUpPictures::aggiornamento(),
                                     L::AggiornamentoOnLineDesign);
    Fine = toolButton(Frame1, "Fine", QStringLiteral("FINE"), QStringLiteral("TERMINA PROGRAMMA"),
                      StartUpPictures::esci(), L::FineDesign);
    // At left 0 it would lie over Anagrafiche, which begins at 90, so it starts hidden and needs a
    // place of its own before it is shown.
    CSpiaggia = toolButton(Frame1, "CSpiaggia", QStringLiteral("Spiaggia"), QStringLiteral("ENTRA NELLA SPIAGGIA"),
                           StartUpPictures::tile(QStringLiteral("Sp"), QColor(220, 180, 60)), QRect(0, 210, 1100, 1035));
    CSpiaggia->hide();

    // Never shown here: it serves as the store for the selected room, which the board's
    // cameraSelezionata handler writes into it.
    NumCameraSel = make<QLabel>(Client, "NumCameraSel", QRect(0, 0, 600, 240));
    NumCameraSel->hide();
}

void Avvio::buildPeriodRow()
{
    using L = MainWindowLayout;
    // The two backgrounds come first so that the controls created after them in the same frame are
    // stacked on top.
    Shape8 = make<QFrame>(Frame1, "Shape8", L::Shape8Design);
    Shape8->setStyleSheet(QStringLiteral("background-color: rgb(90, 100, 120);"));
    Shape2 = make<QFrame>(Frame1, "Shape2", L::Shape2Design);
    // A starting colour only: each Aggiorna_Click replaces it with the one for the current door
    // style.
    Shape2->setStyleSheet(QStringLiteral("background-color: rgb(214, 222, 234);"));

    Menu = make<QPushButton>(Frame1, "Menu", QRect(150, 1440, 840, 660));
    Menu->setCheckable(true);
    Menu->setText(QStringLiteral("Menù"));
    Menu->setToolTip(QStringLiteral("MENU'"));
    Menu->setIcon(StartUpPictures::menu());
    Menu->installEventFilter(this);

    auto *p = make<QLabel>(Frame1, "LabelPiano", QRect(1080, 1560, 195, 285));
    p->setText(QStringLiteral("P"));
    // Plain text with no validator. Aggiorna_Click passes it to the board as it stands, and
    // PrimoPianoConCamere reads it as a number and may overwrite it.
    NroPiano = make<QLineEdit>(Frame1, "NroPiano", QRect(1350, 1440, 600, 645));
    NroPiano->setAlignment(Qt::AlignCenter);
    NroPiano->installEventFilter(this);
    UpDown1 = make<ui::UpDown>(Frame1, "UpDown1", QRect(1965, 1440, 255, 645));

    // Uses make directly, so these buttons get no fitted caption, icon or tooltip. The fixed 660
    // width suits the row: MenoArrivo ends at 3000, Dal runs from 3020 to 6505 and PiuArrivo
    // starts at 6510.
    const auto arrow = [this](const char *name, const QString &text, int left) {
        QToolButton *b = make<QToolButton>(Frame1, name, QRect(left, 1440, 660, 660));
        b->setText(text);
        return b;
    };
    MenoArrivo = arrow("MenoArrivo", QStringLiteral("◀"), 2340);
    auto *da = make<QLabel>(Frame1, "LabelDal", QRect(3210, 1470, 3045, 255));
    da->setText(QStringLiteral("DA  DATA"));
    // Lies over the whole "DA  DATA" label and is created after it, so showing this field covers
    // the label and hiding it uncovers it again. SelezionaAl does the same with "A  DATA".
    SelezionaDal = make<QLineEdit>(Frame1, "SelezionaDal", QRect(3030, 1470, 3435, 285));
    SelezionaDal->setText(QStringLiteral("Seleziona: Da Data"));
    // The picker needs the dialogs as well as a parent; make passes them first.
    Dal = make<ui::DatePicker>(Frame1, "Dal", QRect(3020, 1740, 3485, 345), m_ctx.dialogs);
    PiuArrivo = arrow("PiuArrivo", QStringLiteral("▶"), 6510);
    Command6 = make<QPushButton>(Frame1, "Command6", QRect(7200, 1440, 660, 660));
    Command6->setText(QStringLiteral("OGGI"));
    MenoPartenza = arrow("MenoPartenza", QStringLiteral("◀"), 7890);
    auto *a = make<QLabel>(Frame1, "LabelAl", QRect(8700, 1470, 3105, 255));
    a->setText(QStringLiteral("A  DATA"));
    SelezionaAl = make<QLineEdit>(Frame1, "SelezionaAl", QRect(8580, 1440, 3465, 300));
    SelezionaAl->setText(QStringLiteral("Seleziona: A Data ..."));
    Al = make<ui::DatePicker>(Frame1, "Al", QRect(8550, 1740, 3495, 345), m_ctx.dialogs);
    PiuPartenza = arrow("PiuPartenza", QStringLiteral("▶"), 12060);
    // Both fields only display text: the calendar strip fills and shows them when a selection
    // starts, and Aggiorna_Click hides them again. Read-only keeps the operator from typing a date
    // there.
    for (QLineEdit *s : {SelezionaDal, SelezionaAl}) {
        s->setReadOnly(true);
        s->hide();
        s->installEventFilter(this);
    }

    // One size and top for the three boxes, 680 twips apart from left to left, which leaves 20
    // between them. Their clicks and toggles are connected in buildBoard.
    const auto toggle = [this](const char *name, const QString &text, const QString &tip, int left) {
        auto *c = make<QCheckBox>(Frame1, name, QRect(left, 1440, 660, 660));
        c->setText(text);
        c->setToolTip(tip);
        return c;
    };
    InformazioniCamera = toggle("InformazioniCamera", QStringLiteral(" INF."), QStringLiteral("INFORMAZIONI CAMERA"), 12800);
    PrenotazioneMultipla = toggle("PrenotazioneMultipla", QStringLiteral("P.M."), QStringLiteral("PRENOTAZIONE MULTIPLA"), 13480);
    MostraCalendario = toggle("MostraCalendario", QStringLiteral("CAL."), QStringLiteral("CALENDARIO"), 14160);

    // A hidden button still answers click() called from code.
    Aggiorna = make<QPushButton>(Client, "Aggiorna", QRect(0, 0, 900, 300));
    Aggiorna->setText(QStringLiteral("AGGIORNA"));
    Aggiorna->hide(); // nothing shows it: its click is the board refresh
}

// Has to run before buildBoard, which hands FramePrenotazioneMultipla to the board. The panel and
// its shadow start hidden.
void Avvio::buildCommandPanel()
{
    using L = MainWindowLayout;
    // Created before FrameMenu so that it lies beneath it; both take the same design rectangle.
    Ombra = make<QFrame>(Client, "Ombra", L::FrameMenuDesign);
    Ombra->setStyleSheet(QStringLiteral("background-color: rgb(100, 100, 100);"));
    Ombra->hide();
    FrameMenu = make<QFrame>(Client, "FrameMenu", L::FrameMenuDesign);
    FrameMenu->setFrameShape(QFrame::StyledPanel);
    FrameMenu->setAutoFillBackground(true);
    FrameMenu->hide();
    // Takes the first 240 twips of the panel; the buttons start at 360 and stay clear of it.
    // Aggiorna_Click hides it in the classic style.
    barramenu = make<QFrame>(FrameMenu, "barramenu", QRect(0, 0, 240, 4005));
    barramenu->setStyleSheet(QStringLiteral("background-color: rgb(46, 96, 180);"));

    struct Entry {
        QToolButton **slot;
        const char *name;
        const char *caption;
        QColor colour;
    };
    const Entry entries[] = {
        {&Command9, "Command9", "Prenotazione Sale", QColor(110, 80, 160)},
        {&Command12, "Command12", "Planning Sale", QColor(200, 140, 40)},
        {&Command11, "Command11", "Ristorante", QColor(190, 90, 60)},
        {&Command7, "Command7", "Documenti", QColor(60, 120, 170)},
        {&Command4, "Command4", "Sveglie", QColor(70, 150, 90)},
        {&Command15, "Command15", "Centralino", QColor(90, 100, 120)},
        {&Command8, "Command8", "Backup", QColor(150, 60, 60)},
    };
    // Each step of 540 leaves 30 twips under a button 510 high. The tops run from 240 to 3480, so
    // the last button ends at 3990, within the 4005 of the side bar.
    int top = 240;
    for (const Entry &e : entries) {
        // Picture buttons: the words are in the picture, the button has no caption of its own.
        const QString caption = QString::fromUtf8(e.caption);
        // Created with an empty caption and given its text afterwards, so fitCaption measures
        // nothing and these captions keep their normal size.
        QToolButton *b = toolButton(FrameMenu, e.name, QString(), QString(), QIcon(), QRect(360, top, 2475, 510));
        // The disabled state needs its own rule, or the button would keep its full colour when it
        // cannot be used. name() gives the #rrggbb form: QColor(60, 120, 170) becomes #3c78aa.
        b->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; color: white; font-weight: bold; }"
                                        "QToolButton:disabled { background-color: #b4b4b4; color: #e6e6e6; }")
                             .arg(e.colour.name()));
        // Replaces the icon-only style that toolButton picked for the empty caption.
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setText(caption);
        b->setAccessibleName(caption);
        *e.slot = b;
        top += 540;
    }
    Command1 = make<QPushButton>(FrameMenu, "Command1", QRect(2700, 3960, 315, 315));
    Command1->setText(QStringLiteral("!"));
    Command1->hide();
    Command10 = toolButton(Client, "Command10", QString(), QString(), QIcon(), QRect(0, 0, 1100, 1035));
    Command10->hide();

    FramePrenotazioneMultipla = make<QFrame>(Client, "FramePrenotazioneMultipla", L::FramePrenotazioneMultiplaDesign);
    FramePrenotazioneMultipla->setStyleSheet(QStringLiteral("QFrame#FramePrenotazioneMultipla { background-color: #C0C0FF; }"));
    FramePrenotazioneMultipla->hide();
    Text7 = make<QLabel>(FramePrenotazioneMultipla, "Text7", QRect(0, 0, 5715, 315));
    Text7->setText(QStringLiteral("PRENOTAZIONE MULTIPLA"));
    Text7->setStyleSheet(QStringLiteral("color: white; background-color: #616878;"));

    // Size and colour are starting values: Aggiorna_Click repaints this frame for the door style,
    // while linea keeps the colour given here as far as that refresh goes.
    quadrato = make<QFrame>(Client, "quadrato", QRect(0, 0, 100, 500));
    quadrato->setStyleSheet(QStringLiteral("background-color: rgb(214, 222, 234);"));
    linea = make<QFrame>(Client, "linea", QRect(0, 0, 100, 15));
    linea->setStyleSheet(QStringLiteral("background-color: rgb(90, 100, 120);"));
}

} // namespace vm::frontdesk
