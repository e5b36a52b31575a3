#include "documents/forms/TabellaDocumenti.h"

#include "documents/forms/ComboDigitabile.h"

#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::documents {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Colours;
using vm::ui::Icon;
using vm::ui::Twips;

namespace {

const char *const MessaggioTroppoLungo = "Attenzione, il tipo documento non può superare 50 caratteri";

QPushButton *bottone(QWidget *parent, const char *nome, const QString &testo, const QRect &geometria)
{
    auto *b = new QPushButton(testo, parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(geometria);
    return b;
}

} // namespace

TabellaDocumenti::TabellaDocumenti(shared::StatoGlobale &stato, shared::GestoreErrori &errori, vm::ui::Dialogs &dialogs,
                                   QWidget *parent)
    : vm::ui::Form(parent), m_stato(stato), m_gruppi(stato, errori), m_dialogs(dialogs)
{
    build();
    connect(Gruppo, &QComboBox::activated, this, &TabellaDocumenti::Gruppo_Click);
    connect(ParametriBase, &QPushButton::clicked, this, &TabellaDocumenti::ParametriBase_Click);
    connect(Memorizza, &QPushButton::clicked, this, &TabellaDocumenti::Memorizza_Click);
    connect(Nuovo, &QPushButton::clicked, this, &TabellaDocumenti::Nuovo_Click);
    connect(Cancella, &QPushButton::clicked, this, &TabellaDocumenti::Cancella_Click);
    connect(exit, &QPushButton::clicked, this, &TabellaDocumenti::exit_Click);
    connect(CaricaCombo, &QPushButton::clicked, this, &TabellaDocumenti::CaricaCombo_Click);
    ClsCampi.connectEach(&QPushButton::clicked, this, [this](int i) { ClsCampi_Click(i); });
}

void TabellaDocumenti::build()
{
    setObjectName(QStringLiteral("TabellaDocumenti"));
    setWindowTitle(QStringLiteral("Tabella Documenti"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::size(7800, 6420));

    Label1 = new QLabel(QStringLiteral("Documenti con la stessa numerazione (Gruppo)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(120, 120, 7560, 285));
    QFont titolo = Label1->font();
    titolo.setBold(true);
    Label1->setFont(titolo);

    Frame1 = new QGroupBox(QStringLiteral("Gruppo"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::rect(120, 480, 7560, 1440));
    Gruppo = new QComboBox(Frame1);
    Gruppo->setObjectName(QStringLiteral("Gruppo"));
    rendiComboDigitabile(*Gruppo);
    Gruppo->setGeometry(Twips::rect(240, 360, 4200, 315));
    ParametriBase = bottone(Frame1, "ParametriBase", QStringLiteral("Imposta i parametri standard .."),
                            Twips::rect(4560, 300, 2880, 435));
    Label2 = new QLabel(QStringLiteral("Il gruppo serve per raggruppare insieme i documenti che seguono la stessa numerazione "),
                        Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setGeometry(Twips::rect(240, 840, 7200, 480));

    Frame2 = new QGroupBox(QStringLiteral("Documenti"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(Twips::rect(120, 2040, 7560, 3600));
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        const int x = i < 5 ? 240 : 3960;
        const int y = 360 + (i % 5) * 600;
        auto *tipo = new QComboBox(Frame2);
        tipo->setObjectName(QStringLiteral("TipoDoc"));
        tipo->setProperty("Index", i);
        rendiComboDigitabile(*tipo);
        tipo->setGeometry(Twips::rect(x, y, 2940, 315));
        tipo->installEventFilter(this);
        TipoDoc.set(i, tipo);
        auto *pulisci = bottone(Frame2, "ClsCampi", QStringLiteral("c"), Twips::rect(x + 3000, y, 315, 315));
        pulisci->setProperty("Index", i);
        pulisci->setFocusPolicy(Qt::NoFocus);
        ClsCampi.set(i, pulisci);
        coloraSlot(i, Colours::WindowBackground);
    }

    Memorizza = bottone(this, "Memorizza", QStringLiteral("Registra Gruppo"), Twips::rect(120, 5760, 1800, 495));
    Nuovo = bottone(this, "Nuovo", QStringLiteral("Nuovo Gruppo"), Twips::rect(2040, 5760, 1800, 495));
    Cancella = bottone(this, "Cancella", QStringLiteral("Cancella Gruppo"), Twips::rect(3960, 5760, 1800, 495));
    exit = bottone(this, "exit", QStringLiteral("Esci"), Twips::rect(5880, 5760, 1800, 495));
    CaricaCombo = bottone(this, "CaricaCombo", QStringLiteral("CaricaCombo"), Twips::rect(0, 0, 0, 0));
    CaricaCombo->hide();
}

void TabellaDocumenti::Form_Load()
{
    centreOnScreen();
    CaricaCombo_Click();
    ClassificaNuoviDocumenti();
}

bool TabellaDocumenti::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The slot's own drop-down list and a switch to another window take the focus away
        // without the operator leaving the slot.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const int i = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ? -1 : TipoDoc.indexOf(watched);
        if (i >= 0) {
            if (event->type() == QEvent::FocusIn)
                TipoDoc_GotFocus(i);
            else
                TipoDoc_LostFocus(i);
        }
    }
    return vm::ui::Form::eventFilter(watched, event);
}

GruppiDocumenti::Slot TabellaDocumenti::slot() const
{
    GruppiDocumenti::Slot tipi;
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i)
        tipi[std::size_t(i)] = TipoDoc[i].currentText();
    return tipi;
}

void TabellaDocumenti::mostraSlot(const GruppiDocumenti::Slot &tipi)
{
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i)
        TipoDoc[i].setEditText(tipi[std::size_t(i)]);
}

void TabellaDocumenti::coloraSlot(int index, int colore)
{
    QComboBox &tipo = TipoDoc[index];
    QPalette p = tipo.palette();
    p.setColor(QPalette::Base, Colours::toQColor(colore));
    tipo.setPalette(p);
    if (QLineEdit *testo = tipo.lineEdit())
        testo->setPalette(p);
    tipo.setProperty("BackColor", colore);
}

int TabellaDocumenti::coloreSlot(int index) const
{
    return TipoDoc[index].property("BackColor").toInt();
}

void TabellaDocumenti::coloraInConflitto(const QList<int> &slot)
{
    for (int i : slot)
        coloraSlot(i, RossoChiaro);
}

void TabellaDocumenti::ClassificaNuoviDocumenti()
{
    const QStringList tipi = m_gruppi.TipiProposti();
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        const QString testo = TipoDoc[i].currentText();
        TipoDoc[i].clear();
        TipoDoc[i].addItems(tipi);
        TipoDoc[i].setEditText(testo);
    }
}

bool TabellaDocumenti::ControlloCampi()
{
    const QList<int> inConflitto = m_gruppi.SlotInConflitto(Gruppo->currentText(), slot());
    coloraInConflitto(inConflitto);
    return inConflitto.isEmpty();
}

void TabellaDocumenti::PulisciCampi()
{
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        TipoDoc[i].setEditText(QString());
        coloraSlot(i, Colours::WindowBackground);
    }
    Gruppo->setEditText(QString());
}

void TabellaDocumenti::CaricaCombo_Click()
{
    if (!ControlloCampi())
        return;
    const QString nome = Gruppo->currentText();
    Gruppo->clear();
    Gruppo->addItems(m_gruppi.NomiGruppi());
    Gruppo->setEditText(nome);
}

void TabellaDocumenti::Gruppo_Click()
{
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        TipoDoc[i].setEditText(QString());
        coloraSlot(i, Colours::WindowBackground);
    }
    mostraSlot(m_gruppi.TipiDelGruppo(Gruppo->currentText()));
}

bool TabellaDocumenti::rifiutaTroppoLunghi()
{
    bool rifiutato = false;
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        if (GruppiDocumenti::TroppoLungo(TipoDoc[i].currentText())) {
            coloraSlot(i, RossoChiaro);
            rifiutato = true;
        }
    }
    if (rifiutato)
        m_dialogs.message(QString::fromUtf8(MessaggioTroppoLungo), Buttons::Ok, Icon::Exclamation);
    return rifiutato;
}

void TabellaDocumenti::Memorizza_Click()
{
    const QString rifiuto = QStringLiteral("Non è possibile includere i campi segnalati in rosso,")
                            + QStringLiteral("sono già utilizzati in un'atro gruppo");
    if (rifiutaTroppoLunghi())
        return;
    if (!ControlloCampi()) {
        m_dialogs.message(rifiuto, Buttons::Ok, Icon::Critical);
        return;
    }
    const GruppiDocumenti::Registrazione esito = m_gruppi.RegistraGruppo(Gruppo->currentText(), slot());
    if (!esito.conflitti.isEmpty()) {
        coloraInConflitto(esito.conflitti);
        m_dialogs.message(rifiuto, Buttons::Ok, Icon::Critical);
        return;
    }
    if (!esito.scritta)
        return; // the operator has been told
    CaricaCombo_Click();
    m_dialogs.message(QStringLiteral("Dati Registrati"), Buttons::Ok, Icon::None);
}

void TabellaDocumenti::Cancella_Click()
{
    if (Gruppo->currentText().isEmpty()) {
        m_dialogs.message(QStringLiteral("Valorizzare il campo Gruppo"), Buttons::Ok, Icon::Exclamation);
        return;
    }
    if (m_dialogs.message(QStringLiteral("ATTENZIONE! Questo comando provocherà la cancellazione del gruppo selezionato. "
                                         "Continuare?"),
                          Buttons::YesNo, Icon::Critical)
        != Answer::Yes)
        return;
    if (!m_gruppi.CancellaGruppo(Gruppo->currentText()))
        return;
    CaricaCombo_Click();
    PulisciCampi();
    m_dialogs.message(QStringLiteral("Dati Cancellati"), Buttons::Ok, Icon::Information);
}

void TabellaDocumenti::Nuovo_Click()
{
    PulisciCampi();
    Gruppo->setFocus();
}

void TabellaDocumenti::ParametriBase_Click()
{
    if (m_dialogs.message(QStringLiteral("ATTENZIONE! Verranno modificate tutte le impostazioni esistenti. Continuare?"),
                          Buttons::YesNo, Icon::Critical)
        != Answer::Yes)
        return;
    if (!m_gruppi.ImpostaParametriStandard())
        return;
    // The list is read again at the next registration, deletion or opening.
    Gruppo->clear();
    PulisciCampi();
    Gruppo->setEditText(GruppiDocumenti::GruppoStandard());
    mostraSlot(GruppiDocumenti::SlotStandard());
    m_dialogs.message(QStringLiteral("Comando Eseguito"), Buttons::Ok, Icon::None);
}

void TabellaDocumenti::ClsCampi_Click(int index)
{
    TipoDoc[index].setEditText(QString());
    coloraSlot(index, Colours::WindowBackground);
}

void TabellaDocumenti::TipoDoc_GotFocus(int index)
{
    coloraSlot(index, Colours::WindowBackground);
}

void TabellaDocumenti::TipoDoc_LostFocus(int index)
{
    const QString tipo = TipoDoc[index].currentText();
    if (tipo.trimmed().isEmpty())
        return;
    if (GruppiDocumenti::TroppoLungo(tipo)) {
        coloraSlot(index, RossoChiaro);
        m_dialogs.message(QString::fromUtf8(MessaggioTroppoLungo), Buttons::Ok, Icon::Exclamation);
        return;
    }
    if (GruppiDocumenti::Ripetuto(slot(), index))
        coloraSlot(index, RossoChiaro);
}

void TabellaDocumenti::exit_Click()
{
    unloadForm();
}

} // namespace vm::documents
