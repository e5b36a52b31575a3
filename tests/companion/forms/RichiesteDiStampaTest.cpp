// Velmora's print requests through the runner as Velmora starts it: a request whose data cannot
// be read is told with its archive and waits, as any print that failed; requests written one after
// another queue and print once each, in order, a failed one at the next start; the pages hold the
// body's own lines; a body row no printer draws is refused; the designer previews the layout it
// shows, whatever name is typed over it.
#include "companion/forms/FatturaDiProva.h"

#include "companion/forms/ConfigurazioneStampe.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace vm::companion;
using test::dato;
using test::speciale;

namespace {

class RichiesteDiStampa : public test::EsecuzioneStampeTest
{
protected:
    // A request as Velmora writes it, for a layout and a condition of the test's own.
    void richiestaPer(const QString &layout, const QString &condizione)
    {
        ASSERT_TRUE(vm::documents::RichiestaStampaPersonalizzata::CreaFileDiStampa(
            ambiente.CartellaCondivisa, {{QStringLiteral("Nome Report"), layout},
                                         {QStringLiteral("Where"), condizione},
                                         {QStringLiteral("Numero Copie"), QStringLiteral("1")},
                                         {QStringLiteral("Nome Stampante"), vm::reports::Printers::pdfPrinterName()},
                                         {QStringLiteral("Avviso Fine Stampa"), QStringLiteral("No")},
                                         {QStringLiteral("Anteprima"), QStringLiteral("No")}}));
    }
    // The texts of the PDF files printed, the first printed first.
    QStringList stampati() const
    {
        QFileInfoList files = QDir(dir.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        std::sort(files.begin(), files.end(),
                  [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
        QStringList testi;
        for (const QFileInfo &f : files)
            testi << testoPdf(f.absoluteFilePath());
        return testi;
    }
    // The next start of Quirendal: the forms of the last one are gone.
    void chiudi()
    {
        forms.unloadAll();
        settle();
    }
    void stampanteGuasta(bool &guasta)
    {
        ctx.printers = [this, &guasta] {
            vm::reports::Printers p({}, QString());
            p.setPdfFolder(guasta ? percorso("Cartella Mancante") : dir.path());
            return p;
        };
    }
};

TEST_F(RichiesteDiStampa, DataThatCannotBeReadAreToldWithTheirArchiveAndTheRequestWaits)
{
    // The data archive is not where the layout was designed to find it.
    const QString spostato = archivio + QStringLiteral(".spostato");
    ASSERT_TRUE(QFile::rename(archivio, spostato));

    // By hand: told, with the archive, and no "saved" message; the preview tells it too.
    {
        EsecuzioneStampe &f = apriSullaFattura();
        dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita.\n\nAttenzione, i dati della stampa non possono essere "
                                             "letti dall'archivio: ")
                              + archivio)
            .icon(vm::ui::Icon::Exclamation);
        premi(f.StampaDiretta);
        dialogs.expectMessage(QStringLiteral("Attenzione, i dati della stampa non possono essere letti dall'archivio: ") + archivio)
            .icon(vm::ui::Icon::Exclamation);
        premi(f.AnteprimaStampa);
        EXPECT_TRUE(filePdf().isEmpty()) << "no document of the fixed texts alone";
        EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("3024"))) << dialogs.texts().first().toStdString();
        for (const QString &testo : dialogs.texts())
            EXPECT_FALSE(testo.contains(QStringLiteral("Stampa salvata nel file"))) << testo.toStdString();
        chiudi();
    }

    // Velmora's request: told, and it waits as a print that failed.
    richiesta(false);
    dialogs.expectMessage(QStringLiteral("dall'archivio: ") + archivio).icon(vm::ui::Icon::Exclamation);
    avvia();
    EXPECT_TRUE(QFileInfo::exists(ambiente.fileRichiestaStampa())) << "the request waits for the next start";
    EXPECT_TRUE(dialogs.texts().constLast().contains(QStringLiteral("resta in attesa"))) << dialogs.texts().constLast().toStdString();
    EXPECT_TRUE(filePdf().isEmpty());
    chiudi();

    // The archive back: the waiting request prints at the next start.
    ASSERT_TRUE(QFile::rename(spostato, archivio));
    avvia();
    EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaStampa()));
    ASSERT_EQ(stampati().size(), 1);
    EXPECT_TRUE(stampati().first().contains(QStringLiteral("Riga 60")));
}

TEST_F(RichiesteDiStampa, RequestsWrittenOneAfterAnotherPrintOnceEachInOrder)
{
    // Invoice 15, then at once invoice 16: the second never takes the first one's place.
    richiesta(false);
    richiesta(false, QStringLiteral("1"), QStringLiteral("Fattura"), QStringLiteral("16"));
    EXPECT_EQ(ambiente.richiesteStampa().size(), 2);
    avvia();
    EXPECT_TRUE(dialogs.exitRequested());
    EXPECT_TRUE(ambiente.richiesteStampa().isEmpty());
    const QStringList testi = stampati();
    ASSERT_EQ(testi.size(), 2);
    EXPECT_TRUE(testi[0].contains(QStringLiteral("Riga 1 "))) << "invoice 15 first";
    EXPECT_FALSE(testi[0].contains(QStringLiteral("Altra")));
    EXPECT_TRUE(testi[1].contains(QStringLiteral("Altra"))) << "then invoice 16";
    EXPECT_FALSE(testi[1].contains(QStringLiteral("Riga 1 ")));

    // The start Velmora asked for with the second request finds it printed: it ends at once,
    // without its start form and without printing anything again.
    chiudi();
    const int uscite = dialogs.exitRequests().size();
    avvia();
    EXPECT_EQ(dialogs.exitRequests().size(), uscite + 1);
    EXPECT_EQ(stampati().size(), 2);
    chiudi();
    // A start by hand after them shows the start form.
    forms.show<Avvio>();
    settle();
    EXPECT_TRUE(forms.isLoaded<Avvio>());
}

TEST_F(RichiesteDiStampa, AFailedRequestPrintsAtTheNextStartBeforeTheOneVelmoraWroteAfterIt)
{
    bool guasta = true;
    stampanteGuasta(guasta);
    richiesta(false);
    dialogs.expectMessage(QStringLiteral("resta in attesa")).icon(vm::ui::Icon::Exclamation);
    avvia();
    ASSERT_EQ(ambiente.richiesteStampa(), QStringList{ambiente.fileRichiestaStampa()});
    chiudi();

    // Velmora's next print, the printer back: invoice 15, as promised, then invoice 16.
    richiesta(false, QStringLiteral("1"), QStringLiteral("Fattura"), QStringLiteral("16"));
    guasta = false;
    avvia();
    EXPECT_TRUE(ambiente.richiesteStampa().isEmpty());
    const QStringList testi = stampati();
    ASSERT_EQ(testi.size(), 2);
    EXPECT_TRUE(testi[0].contains(QStringLiteral("Riga 60")));
    EXPECT_TRUE(testi[1].contains(QStringLiteral("Altra")));
}

TEST_F(RichiesteDiStampa, ThePagesHoldTheBodysOwnLinesWhateverFieldComesFirst)
{
    // The header's customer dropped into the body under a lower number than the lines.
    PianoPagine::Sezioni s;
    s.intestazione = 50;
    s.riga = 5;
    s.corpo = 200;
    s.piePagina = 30;
    s.intestazioneOgniPagina = true;
    s.piePaginaOgniPagina = true;
    layout(QStringLiteral("Fattura Cliente"), s, archivio,
           {dato(Sezioni::Corpo, QStringLiteral("Testate"), QStringLiteral("RagSociale"), QStringLiteral("Testo"), 110, 4),
            dato(Sezioni::Corpo, QStringLiteral("Righe"), QStringLiteral("Descrizione"), QStringLiteral("Testo"), 10, 4),
            speciale(Sezioni::PiePagina, TipiCampo::PagNdiM, 10, 10)});
    richiestaPer(QStringLiteral("Fattura Cliente"), QStringLiteral("nrodoc = 15"));
    avvia();
    const QStringList testi = stampati();
    ASSERT_EQ(testi.size(), 1);
    const QStringList pagine = testi.first().split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pagine.size(), 2) << testi.first().toStdString();
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Pag. 1 di 2")));
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Mario Rossi")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("Riga 41")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("Riga 60")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("Pag. 2 di 2")));
}

TEST_F(RichiesteDiStampa, ABodyRowNoPrinterDrawsIsRefusedAtOnce)
{
    PianoPagine::Sezioni s;
    s.intestazione = 50;
    s.riga = 0.0001;
    s.corpo = 200;
    layout(QStringLiteral("Righe Fitte"), s, archivio,
           {dato(Sezioni::Corpo, QStringLiteral("Righe"), QStringLiteral("Descrizione"), QStringLiteral("Testo"), 10, 4)});
    richiestaPer(QStringLiteral("Righe Fitte"), QStringLiteral("nrodoc = 15"));
    dialogs.expectMessage(QStringLiteral("Attenzione, l'altezza delle righe del corpo (0,0001 mm) è minore di quella che una stampante "
                                         "può disegnare (0,1 mm)"))
        .icon(vm::ui::Icon::Exclamation);
    QElapsedTimer tempo;
    tempo.start();
    avvia();
    EXPECT_LT(tempo.elapsed(), 5000);
    EXPECT_TRUE(filePdf().isEmpty());
    EXPECT_EQ(ambiente.richiesteStampa().size(), 1) << "it waits for the layout to be mended";
}

TEST_F(RichiesteDiStampa, TheDesignersPreviewShowsTheLayoutItShowsWhateverNameIsTypedOverIt)
{
    layout(QStringLiteral("Bolla"), PianoPagine::Sezioni{50, 5, 200, 30},
           archivio, {speciale(Sezioni::Intestazione, TipiCampo::Messaggio, 10, 10, 0, QStringLiteral("BOLLA DI CONSEGNA"))});
    ConfigurazioneStampe &designer = forms.show<ConfigurazioneStampe>();
    settle();
    // Another stored layout's name, then a new one, typed over "Fattura" as it is shown.
    for (const char *nome : {"Bolla", "Fattura Nuova"}) {
        SCOPED_TRACE(nome);
        const int at = designer.NomeConfigurazione->findText(QStringLiteral("Fattura"));
        ASSERT_GE(at, 0);
        designer.NomeConfigurazione->setCurrentIndex(at);
        emit designer.NomeConfigurazione->activated(at);
        ASSERT_TRUE(attendi([&] { return !designer.Timer1->isActive(); }));
        ASSERT_EQ(designer.CampiStampa[1].NomeCampo, QStringLiteral("RagSociale")) << "Fattura is shown";

        digita(designer.NomeConfigurazione->lineEdit(), QString::fromLatin1(nome));
        designer.Anteprima->click();
        auto *runner = forms.find<EsecuzioneStampe>();
        ASSERT_NE(runner, nullptr);
        const QStringList testi = runner->paginaMostrata().texts();
        EXPECT_TRUE(testi.contains(QStringLiteral("Albergo Centrale"))) << testi.join(u'|').toStdString();
        EXPECT_TRUE(testi.contains(QStringLiteral("Riga 1")));
        EXPECT_FALSE(testi.contains(QStringLiteral("BOLLA DI CONSEGNA")));
        forms.show(&designer);
        settle();
    }
    if (designer.modificata())
        dialogs.expectMessage(QStringLiteral("registrare le modifiche?")).answer(vm::ui::Answer::No);
    designer.Fine->click();
    EXPECT_FALSE(forms.isLoaded<ConfigurazioneStampe>());
}

} // namespace
