#pragma once

// The closing receipt of a stay on the document form, as the room booking hands it over and
// saves it, turned into another type through the conversion panel as the operator does it.

#include "DocumentoConversioneFormTest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include <tuple>

namespace vm::documents::test {

class RicevutaInFatturaFormTest : public DocumentoConversioneFormTest
{
protected:
    // Every row of Pagamenti, in the order written.
    static QString rataPagamenti()
    {
        return QStringLiteral("SELECT TipoDiPagamento, TipoDoc, NroDoc, ImportoFattura, ImportoSaldo, Saldato, DataScadenzaRata, DataSaldo, "
                              "DescrizionePagamento, DesCliente FROM Pagamenti ORDER BY Indice");
    }
    // What the receivables list shows open, document by document: due less settled.
    static QString aperti()
    {
        return QStringLiteral("SELECT TipoDoc, NroDoc, ROUND(SUM(ImportoFattura) - SUM(ImportoSaldo), 2) FROM Pagamenti "
                              "GROUP BY TipoDoc, DataDoc, NroDoc ORDER BY TipoDoc");
    }

    // The closing receipt 1 of 10/03/2025 of Rossi's stay, as the room booking hands it over: 4
    // nights at 140,00 (10 %) and the bar, 73,20 (20 %); 560,00 + 73,20 = 633,20, on one
    // instalment due the same day.
    DocumentoNew_E &ricevuta()
    {
        const QString tipo = QStringLiteral("Ricevuta Fiscale");
        archivio.add("Testate", {{"TipoDoc", tipo}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 1},
                                 {"RagSociale", QStringLiteral("ROSSI MARIO")}, {"CodCliFor", 7}});
        int r = 0;
        for (const auto &[descrizione, qta, prezzo, iva] : {std::tuple{"Soggiorno dal 06/03/2025 al 10/03/2025", 4, 140.0, 10},
                                                            std::tuple{"Bar", 1, 73.2, 20}})
            archivio.add("Righe", {{"TipoDoc", tipo}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 1}, {"RigaDoc", ++r},
                                   {"Descrizione", QString::fromUtf8(descrizione)}, {"Qta", qta}, {"PrezzoIvaInclusa", prezzo}, {"Iva", iva}});
        DocumentoNew_E &f = consegnato(tipo, QStringLiteral("10/03/2025"), QStringLiteral("1"), true);
        EXPECT_EQ(righe(rataPagamenti()),
                  QStringList{"DocumentoNew|Ricevuta Fiscale|1|63320|0|Credito|10/03/2025|10/03/2025||ROSSI MARIO"});
        return f;
    }
    // The conversion panel's "Trasforma in ..." into the type, typed as the operator types it:
    // the questions it asks are the caller's.
    void premiTrasforma(DocumentoNew_E &f, const QString &tipo)
    {
        if (!f.confattin->isVisibleTo(&f))
            f.ConvertiInFattura->click();
        ASSERT_TRUE(f.confattin->isVisibleTo(&f));
        if (f.NewDocumento->currentText() != tipo) {
            f.NewDocumento->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.NewDocumento, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f.NewDocumento, tipo);
        }
        ASSERT_EQ(f.NewNroDoc->text(), QStringLiteral("1"));
        f.Command2->setFocus();
        QTest::keyClick(f.Command2, Qt::Key_Space);
    }
    // The same, stored and shown.
    void trasformaIn(DocumentoNew_E &f, const QString &tipo)
    {
        premiTrasforma(f, tipo);
        notificato();
        EXPECT_EQ(f.TipoDoc->currentText(), tipo);
    }
};

} // namespace vm::documents::test
