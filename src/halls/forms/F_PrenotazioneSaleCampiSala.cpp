// The hall row entry fields: their lists, dates and times, and the price proposed from the lists.
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/ListinoSale.h"
#include "halls/PrezzoRigaSala.h"
#include "halls/forms/HallsContext.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace vm::halls {

namespace {

// Runs a handler when a box loses the focus.
class UscitaCampo : public QObject
{
public:
    UscitaCampo(QObject *parent, std::function<void(QLineEdit &)> azione) : QObject(parent), m_azione(std::move(azione)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_azione(*static_cast<QLineEdit *>(watched));
        return false;
    }

private:
    std::function<void(QLineEdit &)> m_azione;
};

void riempiElenco(QComboBox &combo, QStringList valori)
{
    std::sort(valori.begin(), valori.end());
    const QString mostrato = combo.currentText();
    combo.clear();
    combo.addItems(valori);
    combo.setCurrentIndex(-1);
    combo.setEditText(mostrato);
}

} // namespace

void F_PrenotazioneSale::connectCampiSala()
{
    const ListinoSale listino(m_ctx.stato, m_ctx.errori);
    riempiElenco(*Listino, listino.listini());
    riempiElenco(*Evento, listino.eventi());
    riempiElenco(*CodiceTipologia, listino.tipologie());

    const auto nuoviPrezzi = [this] {
        for (QLineEdit *e : {PrezzoSala, IvaSala, PrezzoColazione, PrezzoPranzo, PrezzoCena})
            e->clear();
        TrovaPrezzoSala();
    };
    connect(CodiceTipologia, &QComboBox::activated, this, [this, nuoviPrezzi] {
        NroPersoneSala->setText(QString::number(m_prenotazioni.CercaNumeroPersoneSala(CodiceTipologia->currentText())));
        nuoviPrezzi();
    });
    connect(Listino, &QComboBox::activated, this, nuoviPrezzi);
    connect(Evento, &QComboBox::activated, this, nuoviPrezzi);
    for (QLineEdit *e : {Colazioni, Pranzi, Cene, PrezzoColazione, PrezzoPranzo, PrezzoCena})
        connect(e, &QLineEdit::textEdited, this, [this] { TrovaPrezzoSala(); });

    auto *date = new UscitaCampo(this, [this](QLineEdit &campo) {
        if (!campo.isModified())
            return;
        campo.setModified(false);
        QString testo = campo.text();
        campo.setText(shared::NormalizzaData(testo, m_ctx.avvisi));
        TrovaPrezzoSala();
    });
    Dal->installEventFilter(date);
    Al->installEventFilter(date);
    auto *ore = new UscitaCampo(this, [this](QLineEdit &campo) {
        QString testo = campo.text();
        const QString normale = shared::NormalizzaOra(testo);
        const auto &c = m_ctx.stato.configurazione;
        const QTime durata = c.DurataIntervalloSale.toQTime();
        // Slots not configured yet: "1 Ora".
        const bool impostati = c.NumeroIntervalliSale > 0;
        campo.setText(PrezzoRigaSala::ArrotondaOra(normale, impostati ? int(c.NumeroIntervalliSale) : 24,
                                                   impostati ? durata.hour() * 60 + durata.minute() : 60));
    });
    DaOra->installEventFilter(ore);
    AOra->installEventFilter(ore);
}

void F_PrenotazioneSale::TrovaPrezzoSala()
{
    PrezzoRigaSala::Riga r{Listino->currentText(), CodiceTipologia->currentText(), Evento->currentText(), Dal->text(), Al->text(),
                           Colazioni->text(),      Pranzi->text(),               Cene->text(),          PrezzoColazione->text(),
                           PrezzoPranzo->text(),   PrezzoCena->text(),           IvaSala->text()};
    const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    PrezzoRigaSala::Proposta p;
    if (!m_ctx.errori.step([&] { p = PrezzoRigaSala::TrovaPrezzoSala(*db, r); }))
        return;
    PrezzoSala->setText(p.prezzoSala);
    IvaSala->setText(p.iva);
    PrezzoColazione->setText(p.prezzoColazione);
    PrezzoPranzo->setText(p.prezzoPranzo);
    PrezzoCena->setText(p.prezzoCena);
}

} // namespace vm::halls
