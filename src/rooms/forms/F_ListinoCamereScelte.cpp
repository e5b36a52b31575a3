// The room price lists window's two kinds and the choices its boxes offer: the list names, the
// room types, the boards.
#include "rooms/forms/F_ListinoCamere.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/RoomsContext.h"

#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"

#include "ui/Colours.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::rooms {

namespace {

// Colours keep red in the low byte: 65535 is 0x00FFFF, so red 255, green 255 and no blue.
constexpr int Giallo = 65535;
constexpr int GrigioChiaro = 14737632; // 0xE0E0E0

using controls::sfondo;

} // namespace

// When daOperatore is false only the label and the controls follow the kind: nothing is stored and
// the list is not refilled. Either way SettaOggetti empties the boxes, so typed text does not
// survive the switch.
void F_ListinoCamere::sceltaTipo(bool daOperatore)
{
    Label4->setText(tipo() == TipoListino::PrezzoACamera ? QStringLiteral("TIPO DI LISTINO: Prezzo a Camera")
                                                         : QStringLiteral("TIPO DI LISTINO: Prezzo a Persona"));
    SettaOggetti();
    if (!daOperatore)
        return;
    // The kind chosen is remembered, and the list shows only rows of that kind.
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    // The two options are written as opposites, so that one of them is true and the other false.
    if (tipo() == TipoListino::PrezzoACamera) {
        variabili.ScriviVariabileBoolean(QString::fromLatin1(OpzioneACamera), true);
        variabili.ScriviVariabileBoolean(QString::fromLatin1(OpzioneAPersona), false);
    } else {
        variabili.ScriviVariabileBoolean(QString::fromLatin1(OpzioneAPersona), true);
        variabili.ScriviVariabileBoolean(QString::fromLatin1(OpzioneACamera), false);
    }
    Aggiorna();
}

void F_ListinoCamere::SettaOggetti()
{
    PulisciCampi();
    PulisciGriglia();
    const bool aCamera = tipo() == TipoListino::PrezzoACamera;
    Label2->setText(aCamera ? QStringLiteral("Codice Tipologia") : QStringLiteral("Trattamento / Tipo"));
    // A room price takes its type from the list, so the text is read-only; a price per person
    // accepts a typed board of up to 250 characters. Both calls need the combo box to be editable,
    // since lineEdit() is null otherwise.
    CodiceTipologia->lineEdit()->setReadOnly(aCamera);
    CodiceTipologia->lineEdit()->setMaxLength(aCamera ? 50 : 250);
    if (aCamera)
        CaricaTipologie();
    else
        CaricaTrattamenti();
    CaricaListini();
    sfondo(*PrezzoAPersona, aCamera ? GrigioChiaro : Giallo);
    sfondo(*PrezzoACamera, aCamera ? Giallo : GrigioChiaro);
}

void F_ListinoCamere::CaricaListini()
{
    // Clearing the combo box would lose the name in it, so the text is kept and put back after the
    // loop. With "Estate" in Listino, it still reads "Estate" afterwards, while ListinoRic ends up
    // blank.
    const QString testo = Listino->currentText();
    const QStringList listini = m_listino.listini(tipo());
    for (QComboBox *c : {Listino, ListinoRic}) {
        c->clear();
        c->addItems(listini);
        // Filling an empty combo box selects its first entry; blanking the text keeps that entry
        // from looking like a choice.
        c->setEditText(QString());
    }
    Listino->setEditText(testo);
}

void F_ListinoCamere::CaricaTipologie()
{
    const QStringList codici = m_listino.tipologie();
    for (QComboBox *c : {CodiceTipologia, CodiceTipologiaRic}) {
        c->clear();
        c->addItems(codici);
        c->setEditText(QString());
    }
}

void F_ListinoCamere::CaricaTrattamenti()
{
    // The boards typed by the operator first, then the separator, then the four standard ones.
    QStringList voci = m_listino.trattamentiAggiunti();
    // The separator goes in only when there is something to separate: two typed boards give 2 + 1
    // + 4 = 7 entries, none gives just the four.
    if (!voci.isEmpty())
        voci << QString::fromLatin1(ListinoCamere::Separatore);
    voci << ListinoCamere::trattamentiStandard();
    for (QComboBox *c : {CodiceTipologia, CodiceTipologiaRic}) {
        c->clear();
        c->addItems(voci);
        c->setEditText(QString());
    }
}

void F_ListinoCamere::coloraTipologia(QComboBox &box)
{
    // A colour of 0 stands for no colour and gives the normal window background, so a black type
    // could not be shown here.
    const double colore = shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).ColoreTipologiaCamera(box.currentText());
    sfondo(box, colore == 0 ? vm::ui::Colours::WindowBackground : int(colore));
}

void F_ListinoCamere::CodiceTipologia_Change()
{
    coloraTipologia(*CodiceTipologia);
}

void F_ListinoCamere::CodiceTipologiaRic_Change()
{
    coloraTipologia(*CodiceTipologiaRic);
}

} // namespace vm::rooms
