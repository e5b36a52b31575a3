// The numbers typed into the configuration form's boxes, key by key on the shown window, then
// saved: each is stored as the number typed or refused by the box's name on its own tab with
// nothing written, never read as another number.
#include "settings/forms/ConfigurazioniTestSupport.h"
#include "support/NumeroNelBox.h"

#include "settings/forms/SchedaDatabase.h"
#include "settings/forms/SchedaParametriIva.h"
#include "settings/forms/SchedaSky.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace vm::settings::test {
namespace {

using vm::ui::Icon;

struct CasoImpostazione {
    const char *digitato;
    const char *memorizzato; // the stored value as the archive gives it; nullptr: refused
    const char *rifiuto;     // a part of the refusal's message
};

class NumeriDigitatiImpostazioni : public ConfigurazioniForm
{
protected:
    F_Configurazioni &apriAttiva()
    {
        F_Configurazioni &form = apri();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // The box's tab shown and the text typed into the box with the keys.
    static void digitaNelBoxImpostazioni(QLineEdit *box, const QString &testo)
    {
        box->window()->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentWidget(scheda(box));
        vm::test::digitaNumero(box, testo);
    }

    static QWidget *scheda(QWidget *box)
    {
        QWidget *w = box;
        while (w->parentWidget() && !qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
            w = w->parentWidget();
        return w;
    }

    QString memorizzato(const char *nome) const
    {
        const db::Value v = campo(nome);
        return v.isNull() ? QStringLiteral("NULL") : v.toString();
    }

    void prova(F_Configurazioni &form, QLineEdit *box, const char *nome, const CasoImpostazione &c)
    {
        SCOPED_TRACE(std::string(nome) + " typed: " + c.digitato);
        const QString prima = righe(QStringLiteral("Configurazioni")) ? memorizzato(nome) : QString();
        digitaNelBoxImpostazioni(box, QString::fromUtf8(c.digitato));
        if (!c.memorizzato)
            dialogs.expectMessage(QString::fromUtf8(c.rifiuto)).icon(Icon::Critical);
        salva(form);
        if (forms.unload<shared::MessaggioBox>()) {
            // The notice of a save closed, the operator goes on in the form.
            form.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        }
        if (c.memorizzato) {
            EXPECT_EQ(memorizzato(nome), QString::fromUtf8(c.memorizzato));
        } else {
            EXPECT_EQ(righe(QStringLiteral("Configurazioni")) ? memorizzato(nome) : QString(), prima) << "nothing is written";
            EXPECT_TRUE(box->hasFocus()) << "the box is handed back";
            EXPECT_TRUE(box->isVisible()) << "on its own tab";
        }
    }
};

TEST_F(NumeriDigitatiImpostazioni, TheRatesThePricesAndTheCounts)
{
    // The beach on: its rates shown.
    aggiungi(QStringLiteral("Variabili"), {{"Nomevar", "Avvio_AbilitaGestioneSpiaggia"}, {"ValoreBoolean", true}});
    F_Configurazioni &form = apriAttiva();
    // A rate typed with a point is its decimal comma; one that is no number is refused by name.
    // A rate goes from 0 to 100, as in the room price lists, and its refusal says so.
    const CasoImpostazione aliquote[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Iva Affitto camere non è un numero corretto: scrivere un numero da 0 a 100."},
        {"1e5", nullptr, "«1e5» nel campo Iva Affitto camere non è un numero corretto: scrivere un numero da 0 a 100."},
        {"-1", nullptr, "«-1» nel campo Iva Affitto camere non è ammesso: scrivere un numero da 0 a 100."},
        {"", "0", nullptr},
        {"abc", nullptr, "«abc» nel campo Iva Affitto camere non è un numero corretto: scrivere un numero da 0 a 100."},
        {"2147483648", nullptr, "«2147483648» nel campo Iva Affitto camere non è ammesso: scrivere un numero da 0 a 100."},
        {"12.5", "12,5", nullptr},
        {"100", "100", nullptr},
    };
    for (const CasoImpostazione &c : aliquote)
        prova(form, form.parametri->IvaPrenotazioni, "IvaPrenotazioni", c);
    // Every other rate box the same.
    const struct {
        QLineEdit *box;
        const char *nome;
        const char *campo;
    } altre[] = {{form.parametri->IvaAbbuono, "IvaAbbuono", "Iva Abbuono"},
                 {form.parametri->IvaRistorante, "IvaRistorante", "Iva Ristorante"},
                 {form.parametri->IvaPrenotazioniSale, "IvaPrenotazioniSale", "Iva Affitto Sale"},
                 {form.parametri->IvaSky, "IvaSky", "Iva Sky"},
                 {form.parametri->IvaCentralino, "IvaCentralino", "Iva Centralino"},
                 {form.parametri->IvaSpiaggia, "IvaSpiaggia", "Iva Spiaggia"},
                 {form.parametri->IvaAbbuonoSpiaggia, "IvaAbbuonoSpiaggia", "Iva Abbuono Spiaggia"}};
    for (const auto &a : altre) {
        const std::string campo = std::string("nel campo ") + a.campo + " non è ammesso: scrivere un numero da 0 a 100.";
        const std::string oltre = "«100000» " + campo, lungo = "«2147483648» " + campo;
        prova(form, a.box, a.nome, {"100000", nullptr, oltre.c_str()});
        prova(form, a.box, a.nome, {"2147483648", nullptr, lungo.c_str()});
        prova(form, a.box, a.nome, {"22", "22", nullptr});
    }

    // An amount's refusal proposes what its box takes by keys: a typed "." is a comma there.
    const CasoImpostazione prezzi[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Mezza Pensione non è un numero corretto: scrivere ad esempio 1234,50."},
        {"1e5", nullptr, "«1e5» nel campo Mezza Pensione non è un numero corretto"},
        {"-1", "-1", nullptr},
        {"", "0", nullptr},
        {"abc", nullptr, "«abc» nel campo Mezza Pensione non è un numero corretto"},
        {"2147483648", "2147483648", nullptr},
        {"12.5", "12,5", nullptr},
    };
    for (const CasoImpostazione &c : prezzi)
        prova(form, form.parametri->PrezzoAggiuntivoMezzaPensione, "PrezzoAggiuntivoMezzaPensione", c);

    // At least 20 backups are kept; a text that is no whole number is refused, never cut.
    const CasoImpostazione backup[] = {
        {"1.234,50", nullptr, "«1.234,50» nel campo N° di Backup da mantenere non è ammesso"},
        {"1e5", nullptr, "«1e5» nel campo N° di Backup da mantenere non è un numero corretto"},
        {"-1", "20", nullptr},
        {"", "20", nullptr},
        {"abc", "20", nullptr},
        {"2147483648", nullptr, "«2147483648» nel campo N° di Backup da mantenere non è ammesso"},
        {"25,7", nullptr, "«25,7» nel campo N° di Backup da mantenere non è ammesso"},
        {"1.000", "1000", nullptr},
    };
    for (const CasoImpostazione &c : backup)
        prova(form, form.database->NumeroBackupDaMantenere, "NumeroBackupDaMantenere", c);

    const CasoImpostazione minuti[] = {
        {"1.234,50", nullptr, "«1.234,50» nel campo Intervallo (minuti) non è ammesso"},
        {"1e5", nullptr, "«1e5» nel campo Intervallo (minuti) non è un numero corretto"},
        {"-1", nullptr, "«-1» nel campo Intervallo (minuti) non è ammesso"},
        {"", "60", nullptr},
        {"abc", nullptr, "«abc» nel campo Intervallo (minuti) non è un numero corretto"},
        {"2147483648", nullptr, "«2147483648» nel campo Intervallo (minuti) non è ammesso"},
        {"90.5", nullptr, "«90.5» nel campo Intervallo (minuti) non è un numero corretto"},
    };
    for (const CasoImpostazione &c : minuti)
        prova(form, form.sky->IntervalloAggiornamentoAutomaticoSky, "IntervalloAggiornamentoAutomaticoSky", c);
}

// A rate stored above 100 before rates were held to 100: refused by name where the operator can
// type it again; kept as stored, never blocking the save, where its box is not shown.
TEST_F(NumeriDigitatiImpostazioni, AStoredRateAbove100IsRefusedOnlyWhereItsBoxIsShown)
{
    impostazioni({{"RagSociale", "Albergo Belvedere"}, {"IvaSpiaggia", 100000.0}, {"IvaSky", 22.0}});
    {
        F_Configurazioni &form = apriAttiva();
        ASSERT_FALSE(form.parametri->IvaSpiaggia->isVisibleTo(&form)) << "the beach is off";
        salva(form);
        forms.unload<shared::MessaggioBox>();
        EXPECT_EQ(memorizzato("IvaSpiaggia"), QStringLiteral("100000"));
        forms.unloadAll();
    }
    aggiungi(QStringLiteral("Variabili"), {{"Nomevar", "Avvio_AbilitaGestioneSpiaggia"}, {"ValoreBoolean", true}});
    F_Configurazioni &form = apriAttiva();
    digitaNelBoxImpostazioni(form.parametri->IvaSky, QStringLiteral("10"));
    dialogs.expectMessage(QStringLiteral("«100000» nel campo Iva Spiaggia non è ammesso: scrivere un numero da 0 a 100.")).icon(Icon::Critical);
    salva(form);
    EXPECT_TRUE(form.parametri->IvaSpiaggia->hasFocus()) << "the box refused handed back";
    EXPECT_EQ(memorizzato("IvaSky"), QStringLiteral("22")) << "nothing saved";
    prova(form, form.parametri->IvaSpiaggia, "IvaSpiaggia", {"22", "22", nullptr});
}

// "Iva Centralino" as the operator reaches it: its tab clicked, a click in the box, letters typed
// after what it shows. The save refuses it by the box's name, as every rate box, and stores
// nothing; the rate typed over whole is stored.
TEST_F(NumeriDigitatiImpostazioni, TheSwitchboardRateIsRefusedByNameAtTheSave)
{
    F_Configurazioni &form = apriAttiva();
    salva(form); // a settings row to read back
    forms.unload<shared::MessaggioBox>();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QLineEdit *box = form.parametri->IvaCentralino;
    auto *schede = form.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    QTest::mouseClick(schede->tabBar(), Qt::LeftButton, {}, schede->tabBar()->tabRect(schede->indexOf(scheda(box))).center());
    ASSERT_TRUE(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("abc"));
    const QString prima = memorizzato("IvaCentralino");
    dialogs.expectMessage(QStringLiteral("nel campo Iva Centralino non è un numero corretto: scrivere un numero da 0 a 100."))
        .icon(Icon::Critical);
    salva(form);
    EXPECT_EQ(forms.find<shared::MessaggioBox>(), nullptr) << "no success told";
    EXPECT_EQ(memorizzato("IvaCentralino"), prima) << "nothing is written";
    EXPECT_TRUE(box->hasFocus());

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("22"));
    salva(form);
    EXPECT_EQ(memorizzato("IvaCentralino"), QStringLiteral("22"));
}

TEST_F(NumeriDigitatiImpostazioni, TheVatSlots)
{
    F_Configurazioni &form = apriAttiva();
    QLineEdit *slot = form.parametri->Iva.at(5);
    // Leaving the slot writes a rate plainly or empties it; a text that is no number stays, and
    // the save refuses it by the slot's name.
    const CasoImpostazione casi[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Aliquota Iva 5 non è un numero corretto"},
        {"1e0", nullptr, "«1e0» nel campo Aliquota Iva 5 non è un numero corretto"},
        {"-1", "0", nullptr},
        {"", "0", nullptr},
        {"abc", nullptr, "«abc» nel campo Aliquota Iva 5 non è un numero corretto"},
        {"2147483648", "0", nullptr},
        {"12.5", "12,5", nullptr}, // typed: never the rate 125, emptied
    };
    for (const CasoImpostazione &c : casi)
        prova(form, slot, "ValIva5", c);
}

} // namespace
} // namespace vm::settings::test
