#pragma once

// The hall booking window's documents as the operator makes them: the booking opened from the
// history, the frame "Crea Documento" and its "CREA DOCUMENTO >>", the document form's opening
// counted, another workstation on a connection of its own, and what is stored read back.

#include "halls/forms/PrenotazioneSaleFormTest.h"

#include "halls/PlanningSaleRighe.h"
#include "halls/forms/F_PrenotazioneSale.h"
#include "halls/forms/PannelloDocumentoSale.h"

#include "documents/AliquoteIva.h"

#include "db/Database.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::halls::test {

class PrenotazioneSaleDocumentoFormTest : public PrenotazioneSaleFormTest
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleFormTest::SetUp();
        archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
        archivio.stato.configurazione.IvaAbbuono = 20;
        commands.add(QStringLiteral("DocumentoNew_E"), [this](const auto &) { ++documentiAperti; });
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    }

    // The window opened on the booking, as the booking history opens it.
    F_PrenotazioneSale &apriPrenotazione(std::int32_t indice)
    {
        archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = indice;
        F_PrenotazioneSale &f = apri();
        EXPECT_TRUE(f.isActiveWindow());
        EXPECT_EQ(f.Indice->text(), QString::number(indice));
        return f;
    }

    // "Crea Documento": the frame opened, its date today and the next number proposed.
    static PannelloDocumentoSale &apriPannello(F_PrenotazioneSale &f)
    {
        if (f.FrameCreaDoc->isHidden())
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        EXPECT_FALSE(f.FrameCreaDoc->isHidden());
        return *PannelloDocumentoSale::di(f);
    }

    static void creaDocumento(PannelloDocumentoSale &p)
    {
        QTest::mouseClick(p.TrasformaIn, Qt::LeftButton);
        settle();
    }

    // A box typed over with the keys and left with Tab.
    static void digita(QLineEdit *box, const QString &testo)
    {
        box->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, testo);
        QTest::keyClick(box, Qt::Key_Tab);
        settle();
    }

    // "Registra" pressed with the keys: the focus on it, then Space.
    static void registra(F_PrenotazioneSale &f)
    {
        f.Registra->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.Registra, Qt::Key_Space);
        settle();
    }

    // The documents stored: their key, customer, link to the booking and total.
    QStringList testate() const
    {
        return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, DataDoc, RagSociale, IndiceDocumentoCollegato, Totale FROM Testate"
                                             " ORDER BY DataDoc, NroDoc"));
    }
    QStringList righe() const
    {
        return archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa, Iva FROM Righe ORDER BY NroDoc, RigaDoc"));
    }
    QStringList pagamenti() const
    {
        return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, ImportoFattura FROM Pagamenti ORDER BY NroDoc, Indice"));
    }
    // The booking's discount, total and state ("Saldato" marks it settled) as stored; nothing when
    // it is gone.
    QString prenotazione(std::int32_t indice) const
    {
        db::Recordset rs = archivio.db().openRecordset(
            QStringLiteral("SELECT Abbuono, Totale, Stato FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice});
        return rs.eof() ? QString()
                        : QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString()}.join(u'|');
    }
    void nienteFatturato() const
    {
        EXPECT_EQ(testate(), QStringList());
        EXPECT_EQ(righe(), QStringList());
        EXPECT_EQ(pagamenti(), QStringList());
        EXPECT_EQ(documentiAperti, 0);
    }

    PrenotazioniSaleDiProva prenotate{archivio};
    db::Database altra; // the other workstation's connection
    int documentiAperti = 0;
};

} // namespace vm::halls::test
