// Velmora's print requests met by a Quirendal the operator started by hand: the designer holding a
// layout not stored when its preview, or the start form's "Esecuzione Stampe", opens the runner
// while requests wait, and the program goes on; the start ticket of a request such a runner
// printed goes with it; and a request file that lost its condition prints no other document.
#include "companion/forms/FatturaDiProva.h"

#include "companion/forms/ConfigurazioneStampe.h"

#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

using namespace vm::companion;

namespace {

class AvvioAMano : public test::EsecuzioneStampeTest
{
protected:
    // The designer opened from the start form of a start by hand, "Fattura" shown and its name
    // typed over: a layout not stored.
    ConfigurazioneStampe &designerModificato(Avvio &avvio)
    {
        avvio.ChiamaConfigurazioneStampe->click();
        settle();
        auto *designer = forms.find<ConfigurazioneStampe>();
        EXPECT_NE(designer, nullptr);
        designer->NomeConfigurazione->lineEdit()->clear();
        QTest::keyClicks(designer->NomeConfigurazione->lineEdit(), QStringLiteral("Fattura Nuova"));
        EXPECT_TRUE(designer->modificata());
        return *designer;
    }
    void rimuoviRichiesteEBiglietti() const
    {
        const QDir cartella(ambiente.CartellaCondivisa);
        for (const QString &f : cartella.entryList({QStringLiteral("QLStampa*.ini"), QStringLiteral(".QLStampa-avvio-*")},
                                                   QDir::Files | QDir::Hidden))
            QFile::remove(cartella.filePath(f));
    }
};

TEST_F(AvvioAMano, ARunnerOpenedByHandWhileRequestsWaitDoesNotEndTheDesignersWork)
{
    const struct {
        const char *nome;
        bool anteprimaDelDesigner; // else the start form's "Esecuzione Stampe"
    } casi[] = {{"the designer's preview", true}, {"the start form's Esecuzione Stampe", false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Avvio &avvio = forms.show<Avvio>(); // by hand: nothing waits yet
        settle();
        ASSERT_TRUE(forms.isLoaded<Avvio>());
        ConfigurazioneStampe &designer = designerModificato(avvio);
        // Velmora's print request meanwhile (its own start of Quirendal did not come).
        richiesta(false);
        const qsizetype uscite = dialogs.exitRequests().size();
        dialogs.setUnexpectedHandler([](const QString &) {});
        if (c.anteprimaDelDesigner)
            designer.Anteprima->click();
        else
            avvio.ChiamaEsecuzioneStampe->click();
        settle();
        EXPECT_EQ(dialogs.exitRequests().size(), uscite) << "the program ended, the layout typed and not stored lost without its question";
        EXPECT_TRUE(forms.isLoaded<ConfigurazioneStampe>());
        // The designer's preview is the layout's: the request waits for the start Velmora asks for.
        EXPECT_EQ(ambiente.richiesteStampa().size(), c.anteprimaDelDesigner ? 1 : 0);
        for (const QString &t : dialogs.texts())
            EXPECT_FALSE(t.contains(QStringLiteral("registrare le modifiche"))) << "asked: " << t.toStdString();
        forms.unloadAll();
        settle();
        rimuoviRichiesteEBiglietti();
        dialogs.setUnexpectedHandler([](const QString &report) { ADD_FAILURE() << report.toStdString(); });
    }
}

TEST_F(AvvioAMano, AStartByHandAfterARunnerByHandPrintedTheRequestShowsTheStartForm)
{
    // Velmora's request, printed by the runner the operator opened by hand from the start form.
    Avvio &avvio = forms.show<Avvio>();
    settle();
    richiesta(false);
    avvio.ChiamaEsecuzioneStampe->click();
    settle();
    ASSERT_TRUE(ambiente.richiesteStampa().isEmpty()) << "printed";
    ASSERT_EQ(filePdf().size(), 1);
    forms.unloadAll();
    settle();

    // The next start by hand: the request's start ticket is still there.
    const qsizetype uscite = dialogs.exitRequests().size();
    forms.show<Avvio>();
    settle();
    EXPECT_TRUE(forms.isLoaded<Avvio>()) << "the start by hand ended at once, showing nothing";
    EXPECT_EQ(dialogs.exitRequests().size(), uscite);
}

TEST_F(AvvioAMano, ARequestThatLostItsConditionPrintsNoOtherDocument)
{
    // Invoice 15's request cut after its first line (a disk, a copy that stopped): no "Where".
    {
        QFile f(ambiente.fileRichiestaStampa());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Stampa]\r\nNome Report=Fattura\r\n");
    }
    dialogs.setUnexpectedHandler([](const QString &) {});
    avvia();
    const QStringList pdf = filePdf();
    QString testo;
    for (const QString &p : pdf)
        testo += testoPdf(dir.filePath(p));
    EXPECT_FALSE(testo.contains(QStringLiteral("Altra"))) << "invoice 16's line printed for a request of invoice 15";
    EXPECT_TRUE(dialogs.texts().contains(QString::fromUtf8("Attenzione, la richiesta di stampa della configurazione \"Fattura\" non indica il "
                                                           "documento da stampare: la stampa non è stata eseguita.")))
        << dialogs.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(ambiente.richiesteStampa().isEmpty()) << "a request that can never print goes";
}

} // namespace
