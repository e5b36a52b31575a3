// The frame "LISTINO PASTI SALE" of the hall price list: the meal prices of the events by list.
#include "halls/forms/F_ListinoSale.h"

#include "halls/forms/HallsContext.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::halls {

using rooms::LetturaCampi;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

void F_ListinoSale::connectPasti()
{
    using F = rooms::TastiCampi::AlFocus;
    connect(InsPasti, &QPushButton::clicked, this, &F_ListinoSale::InsPasti_Click);
    connect(Command2, &QPushButton::clicked, this, &F_ListinoSale::Command2_Click);
    connect(GrigliaPasti, &vm::ui::FlexGrid::click, this, &F_ListinoSale::GrigliaPasti_Click);
    m_tasti->escape(GrigliaPasti, [this] {
        PulisciGrigliaPasti();
        PulisciCampiPasti();
    });
    m_tasti->invio(ListinoPasti, [this] { EventoPasti->setFocus(); });
    m_tasti->invio(EventoPasti, [this] { Colazione->setFocus(); });
    m_tasti->invio(Colazione, [this] { Pranzo->setFocus(); });
    m_tasti->invio(Pranzo, [this] { Cena->setFocus(); });
    m_tasti->invio(Cena, [this] { InsPasti_Click(); });
    for (QWidget *w : std::initializer_list<QWidget *>{Colazione, Pranzo, Cena})
        m_tasti->alFocus(w, F::SelezionaTutto);
}

void F_ListinoSale::AggiornaPasti_Click()
{
    // The search's hall type does not filter the meal prices.
    const QList<QStringList> righe = m_listino.righePasti(ListinoRic->currentText(), EventoRic->currentText());
    GrigliaPasti->setRedraw(false);
    GrigliaPasti->clear();
    GrigliaPasti->setCols(6);
    GrigliaPasti->setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 6; ++c)
            GrigliaPasti->setTextMatrix(r + 1, c, righe.at(r).value(c));
    GrigliaPasti->setRedraw(true);
    DimensionaGrigliaPasti_Click();
}

void F_ListinoSale::DimensionaGrigliaPasti_Click()
{
    const QWidget *campi[] = {nullptr, Listino, Evento, Colazione, Pranzo, Cena};
    const char *titoli[] = {"", "Listino", "Evento", "Colazione", "Pranzo", "Cena"};
    for (int c = 0; c < 6; ++c) {
        GrigliaPasti->setTextMatrix(0, c, QString::fromLatin1(titoli[c]));
        GrigliaPasti->setColWidth(c, campi[c] ? Twips::fromPixels(campi[c]->width()) + 20 : 0);
        if (c >= 3)
            GrigliaPasti->setColAlignment(c, Qt::AlignRight | Qt::AlignBottom);
    }
}

void F_ListinoSale::GrigliaPasti_Click()
{
    const int r = GrigliaPasti->row();
    if (r < 1 || r >= GrigliaPasti->rows())
        return; // the title row
    shared::EvidenziaRiga(*GrigliaPasti, m_ctx.stato.griglia, r);
    IndicePasti->setText(QString::number(LetturaCampi::indice(GrigliaPasti->textMatrix(r, 0))));
    ListinoPasti->setEditText(GrigliaPasti->textMatrix(r, 1));
    EventoPasti->setEditText(GrigliaPasti->textMatrix(r, 2));
    Colazione->setText(GrigliaPasti->textMatrix(r, 3));
    Pranzo->setText(GrigliaPasti->textMatrix(r, 4));
    Cena->setText(GrigliaPasti->textMatrix(r, 5));
}

void F_ListinoSale::InsPasti_Click()
{
    if (!scrivibile())
        return; // read-only price lists: nothing happens
    const RigaPastiSale riga{LetturaCampi::indice(IndicePasti->text()), ListinoPasti->currentText(), EventoPasti->currentText(),
                             Colazione->text(), Pranzo->text(), Cena->text()};
    if (const std::optional<rooms::Rifiuto> rifiuto = ListinoSale::controlla(riga)) {
        rifiuta(*rifiuto);
        return;
    }
    if (m_listino.esistePasti(riga.indice)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?"), Buttons::YesNo,
                                 Icon::Question, QString(), Answer::Yes)
               == Answer::No)
        return;
    if (!m_listino.salva(riga))
        return;
    PulisciCampiPasti();
    AggiornaPasti_Click();
    CaricaListini_Click();
    CaricaEventi_Click();
    EventoPasti->setFocus();
}

void F_ListinoSale::Command2_Click()
{
    if (!scrivibile())
        return; // read-only price lists: nothing happens
    const std::int32_t indice = rigaDaCancellare(*IndicePasti);
    if (indice == 0 || !m_listino.cancellaPasti(indice))
        return;
    PulisciCampiPasti();
    CaricaListini_Click();
    CaricaEventi_Click();
    AggiornaPasti_Click();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_ListinoSale::PulisciCampiPasti()
{
    IndicePasti->clear();
    EventoPasti->setEditText(QString()); // the list keeps its text
    for (QLineEdit *e : {Colazione, Pranzo, Cena})
        e->clear();
}

void F_ListinoSale::PulisciGrigliaPasti()
{
    shared::PulisciEvidenziazione(*GrigliaPasti);
}

} // namespace vm::halls
