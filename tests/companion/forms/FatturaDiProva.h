#pragma once

// The print runner's tests on Velmora's archive with invoice 15 and the layout "Fattura".

#include "companion/forms/StampaTestSupport.h"

#include "companion/forms/Avvio.h"
#include "companion/forms/EsecuzioneStampe.h"

#include "documents/ModelloDocumento.h"
#include "documents/OpzioniStampaDocumento.h"
#include "documents/RichiestaStampaPersonalizzata.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace vm::companion::test {

// Velmora's archive with an invoice of 60 lines, its settings row and a company, and the layout
// "Fattura" that prints it: the letterhead, customer, number and date in the header, a line a
// row in the body (40 a page), the page and the total in the footer on every page.
class EsecuzioneStampeTest : public test::StampaTest
{
protected:
    EsecuzioneStampeTest()
    {
        archivio = percorso("Archivi/Archivio.mdb");
        const vm::db::Database db = vm::db::Database::create(archivio);
        const vm::archive::LockRetry noRetry(0, {});
        for (const char *tabella : {"Configurazioni", "ConfigurazioneMultiAzienda", "Testate", "Righe"}) {
            const auto *tracciato = vm::archive::TableCatalogue::find(QString::fromLatin1(tabella));
            EXPECT_TRUE(tracciato && vm::archive::TableProcedure(db, noRetry).apply(*tracciato).empty()) << tabella;
        }
        db.execute(QStringLiteral("INSERT INTO Configurazioni (RagSociale) VALUES ('Albergo Centrale')"));
        db.execute(QStringLiteral("INSERT INTO ConfigurazioneMultiAzienda (CodiceAzienda, RagSociale) VALUES ('02', 'Hotel Mare')"));
        const vm::db::Value giorno(vm::DateTime::fromDate(2024, 3, 5));
        db.execute(QStringLiteral("INSERT INTO Testate (DataDoc, NroDoc, TipoDoc, RagSociale, totale) VALUES (?, 15, 'Fattura', "
                                  "'Mario Rossi', 1234.5)"),
                   {giorno});
        vm::db::Transaction righe(db);
        for (int i = 60; i >= 1; --i)
            db.execute(QStringLiteral("INSERT INTO Righe (DataDoc, NroDoc, TipoDoc, RigaDoc, Descrizione, Totale) "
                                      "VALUES (?, 15, 'Fattura', ?, ?, ?)"),
                       {giorno, i, QStringLiteral("Riga %1").arg(i), i * 1.5});
        // Another document's line, that the condition leaves out.
        db.execute(QStringLiteral("INSERT INTO Righe (DataDoc, NroDoc, TipoDoc, RigaDoc, Descrizione) VALUES (?, 16, 'Fattura', 1, 'Altra')"),
                   {giorno});
        righe.commit();

        PianoPagine::Sezioni s;
        s.intestazione = 50;
        s.riga = 5;
        s.corpo = 200;
        s.piePagina = 30;
        s.intestazioneOgniPagina = true;
        s.piePaginaOgniPagina = true;
        const QString testate = QStringLiteral("Testate");
        const QString righeDoc = QStringLiteral("Righe");
        const QString testo = QStringLiteral("Testo");
        const QString numero = QStringLiteral("Numero");
        layout(QStringLiteral("Fattura"), s, archivio,
               {dato(Sezioni::Intestazione, QStringLiteral("Configurazioni"), QStringLiteral("RagSociale"), testo, 10, 10),
                dato(Sezioni::Intestazione, testate, QStringLiteral("RagSociale"), testo, 110, 20),
                dato(Sezioni::Intestazione, testate, QStringLiteral("NroDoc"), testo, 10, 40),
                dato(Sezioni::Intestazione, testate, QStringLiteral("DataDoc"), QStringLiteral("Data"), 60, 40),
                dato(Sezioni::Corpo, righeDoc, QStringLiteral("Descrizione"), testo, 10, 4),
                dato(Sezioni::Corpo, righeDoc, QStringLiteral("Totale"), numero, 150, 4, 1, 2),
                speciale(Sezioni::PiePagina, TipiCampo::PagNdiM, 10, 10),
                dato(Sezioni::PiePagina, testate, QStringLiteral("totale"), numero, 150, 10, 1, 2)});
    }

    // The request Velmora writes for invoice 15 of 05/03/2024 of company 02.
    void richiesta(bool anteprima, const QString &copie = QStringLiteral("1"), const QString &tipo = QStringLiteral("Fattura"),
                   const QString &numero = QStringLiteral("15"))
    {
        vm::documents::ModelloDocumento doc;
        doc.TipoDoc = tipo;
        doc.DataDoc = QStringLiteral("05/03/2024");
        doc.NroDoc = numero;
        doc.CodiceAzienda = QStringLiteral("02");
        vm::documents::OpzioniStampaDocumento opzioni;
        opzioni.ModuloPersonalizzato = true;
        opzioni.NumeroCopie = copie;
        opzioni.ConAnteprima = anteprima;
        opzioni.StampaPdfVisibile = true;
        opzioni.AbilitaStampaPdf = true;
        vm::shared::StatoGlobale::Stampanti stampanti;
        stampanti.StampantePdf = vm::reports::Printers::pdfPrinterName();
        ASSERT_TRUE(vm::documents::RichiestaStampaPersonalizzata::CreaFileDiStampa(
            ambiente.CartellaCondivisa, vm::documents::RichiestaStampaPersonalizzata::chiavi(doc, opzioni, stampanti, true)));
    }
    // Quirendal started as Velmora starts it.
    EsecuzioneStampe &avvia()
    {
        forms.show<Avvio>();
        settle();
        EXPECT_FALSE(forms.isLoaded<Avvio>());
        auto *runner = forms.find<EsecuzioneStampe>();
        EXPECT_NE(runner, nullptr);
        return *runner;
    }

    // The runner opened by hand, shown and active, on the invoice of the layout "Fattura".
    EsecuzioneStampe &apriSullaFattura()
    {
        EsecuzioneStampe &f = forms.show<EsecuzioneStampe>();
        settle();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        settle();
        EXPECT_EQ(QApplication::activeWindow(), &f);
        const int at = f.NomeConfigurazione->findText(QStringLiteral("Fattura"));
        EXPECT_GE(at, 0);
        f.NomeConfigurazione->setFocus();
        // From the entry before it (none for the first), one key down.
        f.NomeConfigurazione->setCurrentIndex(at - 1);
        QTest::keyClick(f.NomeConfigurazione, Qt::Key_Down);
        EXPECT_EQ(f.Indice->currentText().toInt(), 1);
        f.QueryDiSelezione->setEditText(QStringLiteral("nrodoc = 15"));
        return f;
    }
    static void digita(QLineEdit *box, const QString &testo)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        settle();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (testo.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, testo);
    }
    static void premi(QWidget *pulsante)
    {
        QTest::mouseClick(pulsante, Qt::LeftButton, {}, QPoint(pulsante->width() / 2, pulsante->height() / 2));
        settle();
    }
    int pagineStampate() const
    {
        const QStringList pdf = filePdf();
        return pdf.isEmpty() ? 0 : int(testoPdf(dir.filePath(pdf.first())).count(u'\f'));
    }

    // Another layout stored as "Fattura" after the runner read its list, with the customer in its
    // header and no body fields: "Stampa" finds it by the name and prints it, not the layout of key 1.
    void stampaLaFatturaRegistrataNelFrattempo(EsecuzioneStampe &f, const char *nonLaVecchia)
    {
        PianoPagine::Sezioni s;
        s.intestazione = 50;
        s.riga = 5;
        s.corpo = 200;
        s.piePagina = 30;
        const qint64 nuova = layout(QStringLiteral("Fattura"), s, archivio,
                                    {dato(Sezioni::Intestazione, QStringLiteral("Testate"), QStringLiteral("RagSociale"),
                                          QStringLiteral("Testo"), 110, 20)});
        ASSERT_NE(nuova, 1);
        dialogs.expectMessage(QStringLiteral("Stampa salvata nel file"));
        premi(f.StampaDiretta);
        EXPECT_TRUE(dialogs.pending().isEmpty());
        EXPECT_EQ(f.Indice->currentText().toLongLong(), nuova);
        ASSERT_EQ(filePdf().size(), 1);
        const QString testo = testoPdf(dir.filePath(filePdf().first()));
        EXPECT_TRUE(testo.contains(QStringLiteral("Mario Rossi"))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("Riga 1 "))) << nonLaVecchia;
    }

    QString archivio;
};

} // namespace vm::companion::test
