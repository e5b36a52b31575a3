// The numbering groups form's controls and their places.
#include "documents/forms/TabellaDocumenti.h"

#include "documents/forms/ComboDigitabile.h"

#include "ui/Colours.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vm::documents {

using vm::ui::Colours;
using vm::ui::Twips;

namespace {

// The parent given owns the button and deletes it with itself, so the pointer returned is only for
// use. The name passes through fromLatin1 and is what findChild and style sheets would match.
QPushButton *pulsanteNominato(QWidget *parent, const char *nome, const QString &testo, const QRect &geometria)
{
    auto *b = new QPushButton(testo, parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(geometria);
    return b;
}

} // namespace

// Each frame is made before the controls inside it, because it is their parent and their places
// count from its corner, not from the form's.
void TabellaDocumenti::build()
{
    setObjectName(QStringLiteral("TabellaDocumenti"));
    setWindowTitle(QStringLiteral("Tabella Documenti"));
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button named here remain and the dialog cannot be minimised or maximised.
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
    ParametriBase = pulsanteNominato(Frame1, "ParametriBase", QStringLiteral("Imposta i parametri standard .."),
                            Twips::rect(4560, 300, 2880, 435));
    Label2 = new QLabel(QStringLiteral("Il gruppo serve per raggruppare insieme i documenti che seguono la stessa numerazione "),
                        Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setGeometry(Twips::rect(240, 840, 7200, 480));

    Frame2 = new QGroupBox(QStringLiteral("Documenti"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(Twips::rect(120, 2040, 7560, 3600));
    // The slots fill two columns of five, top to bottom. Slot 7 gets x = 3960 and y = 360 + 2 *
    // 600 = 1560, the third place of the right column.
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        const int x = i < 5 ? 240 : 3960;
        const int y = 360 + (i % 5) * 600;
        auto *tipo = new QComboBox(Frame2);
        tipo->setObjectName(QStringLiteral("TipoDoc"));
        // The slot boxes share one object name, so this number is what tells them apart.
        tipo->setProperty("Index", i);
        rendiComboDigitabile(*tipo);
        tipo->setGeometry(Twips::rect(x, y, 2940, 315));
        tipo->installEventFilter(this);
        TipoDoc.set(i, tipo);
        auto *pulisci = pulsanteNominato(Frame2, "ClsCampi", QStringLiteral("c"), Twips::rect(x + 3000, y, 315, 315));
        pulisci->setProperty("Index", i);
        // A click here takes no focus, so it causes no focus-out in the slot being edited, and Tab
        // skips the button.
        pulisci->setFocusPolicy(Qt::NoFocus);
        ClsCampi.set(i, pulisci);
        coloraSlot(i, Colours::WindowBackground);
    }

    Memorizza = pulsanteNominato(this, "Memorizza", QStringLiteral("Registra Gruppo"), Twips::rect(120, 5760, 1800, 495));
    Nuovo = pulsanteNominato(this, "Nuovo", QStringLiteral("Nuovo Gruppo"), Twips::rect(2040, 5760, 1800, 495));
    Cancella = pulsanteNominato(this, "Cancella", QStringLiteral("Cancella Gruppo"), Twips::rect(3960, 5760, 1800, 495));
    exit = pulsanteNominato(this, "exit", QStringLiteral("Esci"), Twips::rect(5880, 5760, 1800, 495));
    CaricaCombo = pulsanteNominato(this, "CaricaCombo", QStringLiteral("CaricaCombo"), Twips::rect(0, 0, 0, 0));
    // A child hidden explicitly stays hidden when the form is shown.
    CaricaCombo->hide();
}

} // namespace vm::documents
