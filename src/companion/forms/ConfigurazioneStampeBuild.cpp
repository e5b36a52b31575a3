// The designer's controls, placed in twips as the form was drawn.
#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/forms/FontModulo.h"
#include "companion/forms/GeometriaTwips.h"

#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace vm::companion {

namespace {

using ui::Twips;

// Default face and weight for the form's texts. The size is a double because fractional sizes are
// passed too, such as 8.25 for "DUPLICA" and 6.75 for the height boxes.
QFont designerFont(double size, bool bold = false, const QString &family = QStringLiteral("Arial"))
{
    return FontModulo(size, bold, family);
}

// The heading is a separate label inside the frame, so it takes no room from the frame's other
// children: controls must be placed clear of it by hand. An empty title makes no label. The font
// is set before adjustSize, which measures the text in the font then in force.
QFrame *frameIn(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &title = QString())
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(Twips::rect(left, top, width, height));
    if (!title.isEmpty()) {
        auto *caption = new QLabel(title, frame);
        caption->setFont(designerFont(9, true));
        caption->move(Twips::point(90, 15));
        caption->adjustSize();
    }
    return frame;
}

// Shared base of the helpers below. W must be constructible from a parent alone. The parent owns
// the control and deletes it, and left and top count from the parent's corner, not the form's.
template <class W>
W *controlIn(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(Twips::rect(left, top, width, height));
    return w;
}

// The label gets an empty object name. One that has to be found by name must be given it
// afterwards, as Labeldb is.
QLabel *labelIn(QWidget *parent, const QString &text, int left, int top, int width, int height, bool bold = true)
{
    auto *label = controlIn<QLabel>(parent, "", left, top, width, height);
    label->setText(text);
    label->setFont(designerFont(9, bold));
    return label;
}

QPushButton *buttonIn(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *b = controlIn<QPushButton>(parent, name, left, top, width, height);
    b->setText(caption);
    b->setFont(designerFont(9, true));
    return b;
}

QCheckBox *checkIn(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *c = controlIn<QCheckBox>(parent, name, left, top, width, height);
    c->setText(caption);
    c->setFont(designerFont(9, true));
    return c;
}

// An editable list: the items are suggestions and another text can be typed. NoInsert keeps a
// typed text out of the list when Enter is pressed. Adding items to an empty list also selects the
// first one, so a list that must start blank has to be reset by its caller.
QComboBox *comboIn(QWidget *parent, const char *name, int left, int top, int width, int height, const QStringList &items = {})
{
    auto *c = controlIn<QComboBox>(parent, name, left, top, width, height);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setFont(designerFont(9));
    return c;
}

// Right alignment is the default because these boxes mostly hold measures; the callers pass false
// for paths and other text.
QLineEdit *boxIn(QWidget *parent, const char *name, int left, int top, int width, int height, bool right = true)
{
    auto *e = controlIn<QLineEdit>(parent, name, left, top, width, height);
    e->setFont(designerFont(9));
    if (right)
        e->setAlignment(Qt::AlignRight);
    return e;
}

// The picture of the remove button: a red cross.
QIcon crossIcon()
{
    // A new pixmap holds undefined pixels, hence the transparent fill before drawing. The strokes
    // run from 5 to 19 with a pen 4 wide, so with their round caps they reach from 3 to 21 and
    // stay within the 24 pixels.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(5, 5, 19, 19);
    painter.drawLine(19, 5, 5, 19);
    return QIcon(pixmap);
}

} // namespace

// Creates the controls and sets their starting texts and states, but connects no signals. The
// member pointers are null until this has run, so connectControls must come after it. Creation
// order matters twice: Qt takes it as the default tab order, and later siblings are stacked above
// earlier ones.
void ConfigurazioneStampe::build()
{
    setObjectName(QStringLiteral("ConfigurazioneStampe"));
    setWindowTitle(QStringLiteral("Configurazione Stampe"));
    // The outermost frames end at 15255 across (Frame2: 7950 + 7305) and at 10695 down (Frame5:
    // 9510 + 1185), which leaves margins of 60 and 45 twips. Widening a frame at the edge means
    // changing this size too.
    setFixedSize(Twips::size(15315, 10740));
    // Changing the flags hides a window that is already visible, so this belongs before the form
    // is shown. Minimise and maximise are not among the flags, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    // Child widgets inherit this colour unless they set their own, as the canvas and the page do.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    setPalette(p);

    // The name box takes the frame's width, so that the longest document type fits as a layout's
    // name; "DUPLICA" stands beside the frame's heading.
    Frame1 = frameIn(this, "Frame1", 60, 0, 3405, 1005, QStringLiteral(" NOME CONFIGURAZIONE"));
    NomeConfigurazione = comboIn(Frame1, "NomeConfigurazione", 60, 390, 3285, 420);
    NomeConfigurazione->setFont(designerFont(12, true));
    // The name typed is the name stored: completing "Fattura" to a stored "FatturaSemplice" would
    // make it another layout's.
    NomeConfigurazione->setCompleter(nullptr);
    // Lies over the right part of the name box (2280 to 2680, inside 60 to 3345) and is stacked
    // above it, so it has to stay hidden for the name to be usable.
    Indice = comboIn(Frame1, "Indice", 2280, 450, 400, 315);
    Indice->hide();
    Duplica = buttonIn(Frame1, "Duplica", "DUPLICA", 2190, 30, 1155, 315);
    Duplica->setFont(designerFont(8.25, true));
    Duplica->hide();

    Immag = frameIn(this, "Immag", 3480, 0, 4410, 1005);
    labelIn(Immag, QStringLiteral(" STAMPA: Correzione Margine SX"), 30, 210, 3600, 255);
    DX = boxIn(Immag, "DX", 3645, 180, 705, 315);
    labelIn(Immag, QStringLiteral(" STAMPA: Correzione Margine Superiore"), 30, 600, 3600, 255);
    DY = boxIn(Immag, "DY", 3645, 570, 705, 315);

    Frame2 = frameIn(this, "Frame2", 7950, 0, 7305, 1005, QStringLiteral(" Immagine di sfondo (mm)"));
    const char *headings[] = {"DX", "DY", "H", "L"};
    // Addresses of the member pointers, so that the loop can fill them. The three arrays run in
    // parallel, height before width. With a step of 750 the boxes start at 120, 870, 1620 and
    // 2370.
    QLineEdit **boxes[] = {&Immagine_Left, &Immagine_Top, &Immagine_Height, &Immagine_Width};
    const char *names[] = {"Immagine_Left", "Immagine_Top", "Immagine_Height", "Immagine_Width"};
    for (int i = 0; i < 4; ++i) {
        labelIn(Frame2, QLatin1String(headings[i]), 120 + i * 750, 300, 705, 225)->setAlignment(Qt::AlignCenter);
        *boxes[i] = boxIn(Frame2, names[i], 120 + i * 750, 540, 705, 315);
    }
    // Starting rectangle of the picture in millimetres: from the corner, 310 high and 210 wide.
    // The boxes exist only once the loop above has run.
    Immagine_Left->setText(QStringLiteral("0"));
    Immagine_Top->setText(QStringLiteral("0"));
    Immagine_Height->setText(QStringLiteral("310"));
    Immagine_Width->setText(QStringLiteral("210"));
    a4 = buttonIn(Frame2, "a4", QStringLiteral("A4"), 3060, 510, 555, 375);
    Immagine_Visibile = checkIn(Frame2, "Immagine_Visibile", QStringLiteral("Immagine Visibile"), 3720, 120, 3480, 255);
    SelezionaImmagine = buttonIn(Frame2, "SelezionaImmagine", QStringLiteral("Inserisci Immagine"), 3720, 450, 1710, 435);
    CancellaImmagine = buttonIn(Frame2, "CancellaImmagine", QStringLiteral("Cancella Immagine"), 5490, 450, 1710, 435);

    // The data source column.
    TuttiICampi = checkIn(this, "TuttiICampi", QStringLiteral("Visualizza tutti i Campi"), 60, 1050, 2340, 225);
    SelezionaDB = buttonIn(this, "SelezionaDB", QStringLiteral("Selezione DataBase .."), 60, 1350, 2295, 465);
    Labeldb = labelIn(this, QStringLiteral("Data Base"), 60, 1860, 2265, 225);
    Labeldb->setObjectName(QStringLiteral("Labeldb"));
    PercorsoDBST = boxIn(this, "PercorsoDBST", 60, 2100, 2325, 285, false);
    // This is the box's real content, not a placeholder: text() returns it until a path replaces
    // it.
    PercorsoDBST->setText(QStringLiteral("percorso database ..."));
    DataBaseLocale = checkIn(this, "DataBaseLocale", QStringLiteral("Daba Base Locale"), 60, 2400, 2295, 225);
    labelIn(this, QStringLiteral("Tabella"), 60, 2670, 2265, 210);
    TabellaST = comboIn(this, "TabellaST", 60, 2880, 2325, 345);
    labelIn(this, QStringLiteral("Campi"), 90, 3270, 2265, 225);
    ListaIntestazione = controlIn<QListWidget>(this, "ListaIntestazione", 60, 3510, 2325, 4125);
    ListaIntestazione->setFont(designerFont(9));
    labelIn(this, QStringLiteral("Campi Speciali"), 90, 7710, 2265, 225);
    ListCampiSpeciali = controlIn<QListWidget>(this, "ListCampiSpeciali", 60, 7950, 2325, 810);
    ListCampiSpeciali->setFont(designerFont(9));
    // The rows are the TipiCampo constants themselves, so the list follows a change of their
    // texts.
    ListCampiSpeciali->addItems({TipiCampo::Messaggio, TipiCampo::NumeroPagina, TipiCampo::PagNdiM});
    // Occupies the top of the field list's area. It is created after ListaIntestazione so that it
    // appears above the list when shown; made earlier, it would be covered.
    VediAnteprima = boxIn(this, "VediAnteprima", 90, 3540, 2265, 285, false);
    VediAnteprima->setText(QStringLiteral("xxx"));
    VediAnteprima->hide();

    buildCanvas();

    Frame4 = frameIn(this, "Frame4", 2430, 8760, 12825, 735);
    IntestazioneOgniPagina = checkIn(Frame4, "IntestazioneOgniPagina", QStringLiteral("Stampa Intestazione Ogni Pagina"), 120, 120, 4500, 255);
    PiePaginaOgniPagina = checkIn(Frame4, "PiePaginaOgniPagina", QStringLiteral("Stampa Piè Pagina Ogni Pagina"), 120, 420, 4500, 255);
    CorpoInizioPagina = checkIn(Frame4, "CorpoInizioPagina", QStringLiteral("Stampa Corpo a Partire da Inizio Pagina"), 4800, 120, 5400, 255);
    CorpoFinePagina = checkIn(Frame4, "CorpoFinePagina", QStringLiteral("Stampa Corpo Fino a Fine Pagina"), 4800, 420, 5400, 255);
    Anteprima = buttonIn(Frame4, "Anteprima", QStringLiteral("Anteprima ..."), 11220, 180, 1545, 435);
    Anteprima->hide();

    Frame3 = frameIn(this, "Frame3", 60, 8760, 2325, 735);
    // Centred in Frame3: (2325 - 645) / 2 = 840 and (735 - 555) / 2 = 90.
    RimuoviCampo = buttonIn(Frame3, "RimuoviCampo", QString(), 840, 90, 645, 555);
    RimuoviCampo->setIcon(crossIcon());
    RimuoviCampo->setToolTip(QStringLiteral("Rimuovi il campo selezionato"));
    // No field is selected at the start, so there is nothing to remove.
    RimuoviCampo->setEnabled(false);

    buildSelezione();

    Frame5 = frameIn(this, "Frame5", 10440, 9510, 4815, 1185);
    // Member to fill, object name, caption. The captions go through fromLatin1, so an accented
    // letter in a UTF-8 source would come out as two wrong characters; use a QString for such a
    // caption.
    const std::pair<QPushButton **, std::pair<const char *, const char *>> commands[] = {
        {&Aggiorna, {"Aggiorna", "Aggiorna"}},
        {&Cancella, {"Cancella", "Cancella"}},
        {&Nuovo, {"Nuovo", "Nuovo"}},
        {&RegistraConfigurazioneStampa, {"RegistraConfigurazioneStampa", "Registra"}},
        {&Fine, {"Fine", "Esci"}},
    };
    // The step of 945 is the button width of 915 plus a gap of 30: the buttons start at 75, 1020,
    // 1965, 2910 and 3855. The last ends at 4770 of the frame's 4815, so a sixth would not fit.
    int left = 75;
    for (const auto &[button, text] : commands) {
        *button = buttonIn(Frame5, text.first, QString::fromLatin1(text.second), left, 150, 915, 885);
        left += 945;
    }

    // Created with an interval of one millisecond but not started here.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
}

// Builds a fixed window, ContenitoreST, with the taller page CorpoDocumento inside it; what leaves
// the window is clipped. The sections, their height boxes and the marks are children of the page,
// so they move with it. Heights and final positions of the sections are not set here.
void ConfigurazioneStampe::buildCanvas()
{
    ContenitoreST = frameIn(this, "ContenitoreST", 2430, 1020, 12825, 7725);
    ContenitoreST->setFrameShape(QFrame::NoFrame);
    ContenitoreST->setAutoFillBackground(true);
    QPalette grey = ContenitoreST->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    ContenitoreST->setPalette(grey);
    VScrollFrame = controlIn<QScrollBar>(ContenitoreST, "VScrollFrame", 0, 0, 255, 7725);
    VScrollFrame->setOrientation(Qt::Vertical);
    // Sixteen positions, not twips. Both steps are 1, so a click on an arrow and one in the trough
    // move the bar equally.
    VScrollFrame->setRange(0, 15);
    VScrollFrame->setSingleStep(1);
    VScrollFrame->setPageStep(1);

    CorpoDocumento = new QFrame(ContenitoreST);
    CorpoDocumento->setObjectName(QStringLiteral("CorpoDocumento"));
    CorpoDocumento->setAutoFillBackground(true);
    QPalette page = CorpoDocumento->palette();
    page.setColor(QPalette::Window, QColor(192, 192, 192));
    CorpoDocumento->setPalette(page);
    // The left edge clears the 255-wide scroll bar by 56.7 twips, about 1 mm. At 1440 twips to the
    // inch, 16839.9 is about 297 mm, the height of an A4 sheet, against a window of 7725.
    poniTwips(CorpoDocumento, QRectF(311.7, 12, 13155, 16839.9));
    // The bar was created before the page and would lie beneath it wherever the two overlap.
    VScrollFrame->raise();
    auto *title = labelIn(CorpoDocumento, QStringLiteral("CONFIGURAZIONE STAMPE (misure in millimetri)"), 600, 150, 8000, 300);
    title->setFont(designerFont(11.25, true));

    LineTop = new QFrame(CorpoDocumento);
    LineTop->setObjectName(QStringLiteral("LineTop"));
    LineLeft = new QFrame(CorpoDocumento);
    LineLeft->setObjectName(QStringLiteral("LineLeft"));
    for (QFrame *line : {LineTop, LineLeft}) {
        line->setStyleSheet(QStringLiteral("border: 1px dotted #404040;"));
        // Mouse events pass through the guide lines to whatever they cross.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // One row per section: the members to fill, their object names and the heading. Pointers to
    // the member pointers let a single loop build the three alike.
    const struct {
        QFrame **section;
        const char *name;
        QLabel **picture;
        const char *pictureName;
        QLabel **label;
        const char *labelName;
        QString caption;
        QLineEdit **height;
        const char *heightName;
    } sections[] = {
        {&IntestazioneST, "IntestazioneST", &ImmagineIntestazioneST, "ImmagineIntestazioneST", &LIntestazione, "LIntestazione",
         QStringLiteral("<< Altezza Intestazione"), &H_IntestazioneST, "H_IntestazioneST"},
        {&CorpoST, "CorpoST", &ImmagineCorpoST, "ImmagineCorpoST", &LCorpo, "LCorpo", QStringLiteral("<< Altezza righe del Corpo"),
         &H_CorpoST, "H_CorpoST"},
        {&PiePaginaST, "PiePaginaST", &ImmaginePiePaginaST, "ImmaginePiePaginaST", &LPiePagina, "LPiePagina",
         QStringLiteral("<< Altezza Piè di Pagina"), &H_PiePaginaST, "H_PiePaginaST"},
    };
    // The body's total height, drawn beneath the body section.
    CorpoTotST = new QLabel(CorpoDocumento);
    // Created before the sections, so the body section is painted over it where they overlap.
    CorpoTotST->setObjectName(QStringLiteral("CorpoTotST"));
    CorpoTotST->setAutoFillBackground(true);
    CorpoTotST->setFrameShape(QFrame::Box);
    QPalette blue = CorpoTotST->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    CorpoTotST->setPalette(blue);
    for (const auto &s : sections) {
        auto *section = new QFrame(CorpoDocumento);
        section->setObjectName(QLatin1String(s.name));
        section->setAutoFillBackground(true);
        *s.section = section;
        // The picture comes before the heading so that the heading is painted over it; the
        // heading's transparent background lets the picture show through.
        auto *picture = new QLabel(section);
        picture->setObjectName(QLatin1String(s.pictureName));
        // The pixmap is stretched to the label's size without keeping its proportions, so the
        // label's geometry decides how the picture looks.
        picture->setScaledContents(true);
        picture->setFrameShape(QFrame::Box);
        *s.picture = picture;
        auto *label = new QLabel(s.caption, section);
        label->setObjectName(QLatin1String(s.labelName));
        label->setFont(designerFont(11.25, true));
        label->setStyleSheet(QStringLiteral("color: #808080; background: transparent;"));
        label->adjustSize();
        *s.label = label;
        // A child of the page, not of the section, so that it can stand beside the section without
        // being clipped by it. The three boxes share the position 30, 0 here and overlap until
        // they are moved.
        auto *height = boxIn(CorpoDocumento, s.heightName, 30, 0, 465, 255);
        height->setFont(designerFont(6.75, false, QStringLiteral("MS Serif")));
        height->setStyleSheet(QStringLiteral("background: #e0e0e0;"));
        *s.height = height;
    }
    LCorpo->move(Twips::point(30, 0));
    // Needs CorpoST as its parent, which the loop above sets.
    LCorpoTot = new QLabel(QStringLiteral("Altezza Corpo >>"), CorpoST);
    LCorpoTot->setObjectName(QStringLiteral("LCorpoTot"));
    LCorpoTot->setFont(designerFont(11.25, true));
    LCorpoTot->setStyleSheet(QStringLiteral("color: #808080; background: transparent;"));
    LCorpoTot->adjustSize();
    // Right-aligned, 4 pixels short of 11340 twips (about 200 mm). With 15 twips to the pixel that
    // edge is 756: a label 130 wide starts at 622 and ends at 752. The width is right only after
    // adjustSize.
    LCorpoTot->move(Twips::toPixels(11340) - LCorpoTot->width() - 4, 0);
    LCorpoTot->setAttribute(Qt::WA_TransparentForMouseEvents);
    HTot_CorpoST = boxIn(CorpoDocumento, "HTot_CorpoST", 0, 0, 465, 255);
    HTot_CorpoST->setFont(designerFont(6.75, false, QStringLiteral("MS Serif")));
    HTot_CorpoST->setStyleSheet(QStringLiteral("background: #e0e0e0;"));

    // Created last, so the red outline lies above the sections. Being transparent to sight and
    // mouse, it leaves what it surrounds visible and clickable.
    ShapeST = new QFrame(CorpoDocumento);
    ShapeST->setObjectName(QStringLiteral("ShapeST"));
    ShapeST->setStyleSheet(QStringLiteral("border: 5px dashed red; background: transparent;"));
    ShapeST->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShapeST->hide();
}

void ConfigurazioneStampe::buildSelezione()
{
    SELFrame = frameIn(this, "SELFrame", 60, 9510, 10335, 1185, QStringLiteral("Campo Selezionato"));
    const char *headings[] = {"Font", "Dimens.", "Allin.", "DX", "DY", "Lungh.", "Formato", "Nro Dec.", "Parametri"};
    // Ten values for nine headings: the last is the end of the row, which the width calculation
    // reads as lefts[i + 1]. "Font" gets 2610 - 90 - 30 = 2490, "Parametri" 10275 - 8820 - 30 =
    // 1425. The editors below repeat these positions as literals, so a column has to be moved in
    // both places.
    const int lefts[] = {90, 2610, 3480, 4260, 5130, 6000, 6870, 8100, 8820, 10275};
    for (int i = 0; i < 9; ++i) {
        QLabel *heading = labelIn(SELFrame, QLatin1String(headings[i]), lefts[i], 570, lefts[i + 1] - lefts[i] - 30, 225, false);
        // The indexes follow the order of the headings array; inserting a heading before
        // "Parametri" shifts them.
        if (i == 6)
            LFormato = heading;
        else if (i == 7)
            LNroDec = heading;
        else if (i == 8)
            LParametri = heading;
    }
    SelGrassetto = checkIn(SELFrame, "SelGrassetto", QStringLiteral("Grassetto"), 1860, 255, 1320, 255);
    // Puts the tick box to the right of its caption.
    SelGrassetto->setLayoutDirection(Qt::RightToLeft);
    SelFont = comboIn(SELFrame, "SelFont", 90, 780, 2460, 315);
    SelFontDim = comboIn(SELFrame, "SelFontDim", 2610, 780, 825, 315,
                         {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                          QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
                          QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("28"), QStringLiteral("32")});
    SelAllineamento = comboIn(SELFrame, "SelAllineamento", 3480, 780, 735, 315,
                              {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    SelDX = boxIn(SELFrame, "SelDX", 4260, 780, 825, 315);
    SelDY = boxIn(SELFrame, "SelDY", 5130, 780, 825, 315);
    SelLunghezza = boxIn(SELFrame, "SelLunghezza", 6000, 780, 825, 315);
    SelFormato = comboIn(SELFrame, "SelFormato", 6870, 780, 1185, 315,
                         {QStringLiteral("Testo"), QStringLiteral("Numero"), QStringLiteral("Data")});
    SelDecimali = comboIn(SELFrame, "SelDecimali", 8100, 780, 675, 315,
                          {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5")});
    // The option "Ometti se Zero" whole: the font list gave up some of its width.
    SelParametri = comboIn(SELFrame, "SelParametri", 8820, 780, 1455, 315);
    // Filling a list selected its first entry, which would show "7" or "Testo" with no field
    // selected. Index -1 also empties the editable text. For SelFont and SelParametri, still
    // without entries, it changes nothing.
    for (QComboBox *c : {SelFont, SelFontDim, SelAllineamento, SelFormato, SelDecimali, SelParametri})
        c->setCurrentIndex(-1);
}

} // namespace vm::companion
