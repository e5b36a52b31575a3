// The numbers typed into the configuration form's boxes, key by key on the shown window, then
// saved: each is stored as the number typed or refused by the box's name on its own tab with
// nothing written, never read as another number.
#include "settings/forms/ConfigurazioniTestSupport.h"
#include "support/NumeroNelBox.h"

#include "settings/forms/SchedaDatabase.h"
#include "settings/forms/SchedaParametriIva.h"
#include "settings/forms/SchedaSky.h"

#include <QPushButton>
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
    F_Configurazioni &form = apriAttiva();
    // A rate typed with a point is its decimal comma; one that is no number is refused by name.
    const CasoImpostazione aliquote[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Iva Affitto camere non è un numero corretto"},
        {"1e5", "100000", nullptr},
        {"-1", nullptr, "«-1» nel campo Iva Affitto camere non è ammesso: scrivere un numero da 0 in su."},
        {"", "0", nullptr},
        {"abc", nullptr, "«abc» nel campo Iva Affitto camere non è un numero corretto"},
        {"2147483648", "2147483648", nullptr},
        {"12.5", "12,5", nullptr},
    };
    for (const CasoImpostazione &c : aliquote)
        prova(form, form.parametri->IvaPrenotazioni, "IvaPrenotazioni", c);

    const CasoImpostazione prezzi[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Mezza Pensione non è un numero corretto"},
        {"1e5", "100000", nullptr},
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
        {"1e5", "100000", nullptr},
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
        {"1e5", "100000", nullptr},
        {"-1", nullptr, "«-1» nel campo Intervallo (minuti) non è ammesso"},
        {"", "60", nullptr},
        {"abc", nullptr, "«abc» nel campo Intervallo (minuti) non è un numero corretto"},
        {"2147483648", nullptr, "«2147483648» nel campo Intervallo (minuti) non è ammesso"},
        {"90.5", nullptr, "«90.5» nel campo Intervallo (minuti) non è un numero corretto"},
    };
    for (const CasoImpostazione &c : minuti)
        prova(form, form.sky->IntervalloAggiornamentoAutomaticoSky, "IntervalloAggiornamentoAutomaticoSky", c);
}

TEST_F(NumeriDigitatiImpostazioni, TheVatSlots)
{
    F_Configurazioni &form = apriAttiva();
    QLineEdit *slot = form.parametri->Iva.at(5);
    // Leaving the slot writes a rate plainly or empties it; a text that is no number stays, and
    // the save refuses it by the slot's name.
    const CasoImpostazione casi[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Aliquota Iva 5 non è un numero corretto"},
        {"1e0", "1", nullptr},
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
