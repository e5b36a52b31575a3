// The tour operators form's controls, as designed: entry boxes on the left, the list on the right,
// the commands below.
#include "guests/forms/F_TourOperator.h"

#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::guests {

using ui::Twips;

// Gives every control pointer of the class its widget, each owned by the window through its Qt
// parent. Positions are in twips, and the constructor relies on all of them being set when this
// returns.
void F_TourOperator::build()
{
    setObjectName(QStringLiteral("F_TourOperator"));
    setWindowTitle(QStringLiteral("Tour Operator"));
    setFixedSize(Twips::size(13200, 6600));
    struct Riga {
        const char *etichetta;
        // Addresses of the class's pointers, so that the loop can store each new box in its
        // member. Unused places are null and end the row.
        QLineEdit **boxes[3];
        int larghezze[3];
    };
    const Riga righe[] = {
        {"Codice:", {&Codice}, {2000}},
        {"Rag.Sociale:", {&RagSociale}, {4800}},
        {"Indirizzo:", {&Indirizzo}, {4800}},
        {"Cap/Citta/Pr.:", {&Cap, &Citta, &Provincia}, {800, 3350, 550}},
        {"PIva/CF:", {&Piva, &CodiceFiscale}, {2000, 2700}},
        {"Tel/Fax.:", {&Telefono, &Fax}, {2350, 2350}},
        {" Web:", {&Web}, {4800}},
        {"Email:", {&Email}, {4800}},
    };
    // Taken one by one as the boxes are made, so the names must follow the order of righe, left to
    // right and top to bottom.
    const char *nomi[] = {"Codice", "RagSociale", "Indirizzo", "Cap", "Citta", "Provincia", "Piva", "CodiceFiscale",
                          "Telefono", "Fax", "Web", "Email"};
    int n = 0;
    int y = 120;
    for (const Riga &r : righe) {
        auto *l = new QLabel(QString::fromLatin1(r.etichetta), this);
        l->setGeometry(Twips::rect(120, y + 30, 1300, 255));
        int x = 1450;
        // The next box starts 50 twips after the last. In the Cap row they start at 1450, 2300 and
        // 5700, and the last ends at 6250, level with the single boxes 4800 wide.
        for (int i = 0; i < 3 && r.boxes[i]; ++i) {
            auto *box = new QLineEdit(this);
            box->setObjectName(QString::fromLatin1(nomi[n++]));
            box->setGeometry(Twips::rect(x, y, r.larghezze[i], 315));
            *r.boxes[i] = box;
            x += r.larghezze[i] + 50;
        }
        y += 380;
    }
    // The 16 of CodiceFiscale is also the length at which CodiceFiscale_KeyUp starts checking, so
    // the two must change together.
    for (auto [box, massimo] : {std::pair{RagSociale, 50}, std::pair{Indirizzo, 50}, std::pair{Cap, 5}, std::pair{Citta, 50},
                                std::pair{Provincia, 2}, std::pair{Piva, 11}, std::pair{CodiceFiscale, 16}})
        box->setMaxLength(massimo);
    Codice->setStyleSheet(ui::Colours::backgroundStyle(ColoreCampiChiave));
    RagSociale->setStyleSheet(ui::Colours::backgroundStyle(ColoreCampiChiave));
    auto *l = new QLabel(QStringLiteral("Note:"), this);
    // After eight rows of 380 twips, y is 120 + 3040 = 3160, which is where the notes start; they
    // end at 5060, above the buttons at 6000.
    l->setGeometry(Twips::rect(120, y + 30, 1300, 255));
    Note = new QPlainTextEdit(this);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setGeometry(Twips::rect(1450, y, 4800, 1900));
    Note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Note->setStyleSheet(ui::Colours::backgroundStyle(ColoreNote));
    // Never shown: it carries the key of the picked row from the click to the save or deletion,
    // and is empty for a new tour operator.
    Indice = new QLineEdit(this);
    Indice->setObjectName(QStringLiteral("Indice"));
    Indice->hide();

    auto *elenco = new QGroupBox(QStringLiteral("ELENCO TOUR OPERATOR"), this);
    elenco->setGeometry(Twips::rect(6450, 60, 6630, 5800));
    RigheArt = new ui::FlexGrid(elenco);
    RigheArt->setObjectName(QStringLiteral("RigheArt"));
    RigheArt->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    RigheArt->setGeometry(Twips::rect(120, 280, 6390, 5400));

    // Each pair is the object name and then the caption, which can differ: Command15 reads
    // "Cancella".
    const std::pair<QPushButton **, std::pair<const char *, const char *>> pulsanti[] = {
        {&Nuovo, {"Nuovo", "Nuovo"}}, {&Registra, {"Registra", "Registra"}}, {&Command15, {"Command15", "Cancella"}}, {&Fine, {"Fine", "Esci"}}};
    int x = 120;
    for (const auto &[pulsante, testi] : pulsanti) {
        *pulsante = new QPushButton(QString::fromLatin1(testi.second), this);
        (*pulsante)->setObjectName(QString::fromLatin1(testi.first));
        (*pulsante)->setGeometry(Twips::rect(x, 6000, 1500, 450));
        // Buttons of 1500 twips at steps of 1600 leave gaps of 100; the last runs from 4920 to
        // 6420.
        x += 1600;
    }
}

} // namespace vm::guests
