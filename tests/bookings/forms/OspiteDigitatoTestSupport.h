#pragma once

// A guest typed into the booking form's guest panel as the operator types it: the role and head
// picked from their lists, the names and the birth typed, the town of birth picked from its list,
// the options clicked, the document typed and its place picked. Up to the insert button, which
// the test presses.

#include "bookings/forms/OspitiFormsTestSupport.h"

#include "bookings/RuoliAlloggiato.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings::test {

struct OspiteDigitato {
    const char *ruolo;
    const char *capo = ""; // the head picked for a member
    const char *cognome = "";
    const char *nome = "";
    const char *nascita = "";
    const char *luogo = "ROMA";         // town of birth typed and picked from its list; "" for none
    const char *statoNascita = "";      // born abroad, in this state; "" for born in Italy
    const char *cittadinanza = "";      // typed over ITALIA; "" leaves it
    bool femmina = false;
    bool arrivato = true;
    const char *documento = "AX1";
    const char *statoDocumento = "";    // the state that issued the document; "" for Rome
    const char *statoSopra = "";        // born in Italy, then typed over the state of birth; "" leaves it
    bool esteroDaTastiera = false;      // born abroad set with the keyboard, the state of birth left
};

class OspiteDigitatoTest : public OspitiFormsTest
{
protected:
    // A click as the mouse makes it: the widget takes the focus, so the box left is left.
    static void clic(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        settle();
    }
    static void voce(QComboBox *c, const char *testo)
    {
        const int i = voci(c).indexOf(QString::fromUtf8(testo));
        ASSERT_GE(i, 0) << testo;
        scegli(c, i);
    }
    // Over the text the box holds.
    static void sovrascrivi(QWidget *box, const char *testo)
    {
        vai(box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        scrivi(QString::fromUtf8(testo));
    }

    // Keys as the operator types them, a letter beyond ASCII ("ü") too, into the box that has the
    // focus.
    static void digita(const QString &testo)
    {
        for (const QChar c : testo) {
            if (c.unicode() < 0x80)
                QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(QChar(c).toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }

    // The guest typed into the panel, up to the insert button (not pressed).
    void compila(PannelloClienti &c, const OspiteDigitato &o)
    {
        clic(c.Command1); // a new guest: the one room and its stay are offered
        voce(c.TipoDiAlloggiato, o.ruolo);
        if (*o.capo)
            voce(c.CapoGruppoFamiglia, o.capo);
        if (o.arrivato)
            clic(c.Arrivato);
        voce(c.TipoTurismo, "Balneare");
        voce(c.MezzoDiTrasporto, "Auto");
        voce(c.TipoTrattamento, "Pernottamento");
        vai(c.Cognome);
        digita(QString::fromUtf8(o.cognome));
        vai(c.Nome);
        digita(QString::fromUtf8(o.nome));
        vai(c.Citta);
        scrivi(QStringLiteral("ROMA"));
        vai(c.Provincia);
        scrivi(QStringLiteral("RM"));
        if (o.femmina)
            clic(c.Femmina);
        vai(c.DataNascita);
        scrivi(QString::fromUtf8(o.nascita));
        if (*o.statoNascita) {
            clic(c.NascitaEstero);
            sovrascrivi(c.StatoDiNascita, o.statoNascita);
        } else {
            vai(c.LuogoNascita);
            if (*o.luogo) {
                scrivi(QString::fromUtf8(o.luogo));
                scegli(c.LuogoNascita, 0);
            }
            if (o.esteroDaTastiera) {
                vai(c.NascitaEstero);
                QTest::keyClick(c.NascitaEstero, Qt::Key_Space);
                settle();
            } else {
                clic(c.NascitaItalia);
            }
            if (*o.statoSopra)
                sovrascrivi(c.StatoDiNascita, o.statoSopra);
        }
        if (*o.cittadinanza)
            sovrascrivi(c.Cittadinanza, o.cittadinanza);
        if (!RuoliAlloggiato::membro(QString::fromLatin1(o.ruolo))) {
            voce(c.TipoDocumento, "PASSAPORTO ORDINARIO");
            vai(c.NroDocumento);
            scrivi(QString::fromUtf8(o.documento));
            if (*o.statoDocumento)
                clic(c.DocumentoEstero);
            vai(c.LuogoDocumento);
            scrivi(QString::fromUtf8(*o.statoDocumento ? o.statoDocumento : "ROMA"));
            scegli(c.LuogoDocumento, 0);
        }
    }
    void inserisci(PannelloClienti &c, const OspiteDigitato &o)
    {
        compila(c, o);
        const int prima = c.GrigliaAnagrafiche->rows();
        clic(c.Command4);
        ASSERT_EQ(c.GrigliaAnagrafiche->rows(), prima + 1) << o.cognome;
    }

    // A field of the stored guest, as text (a day as dd/mm/yyyy).
    QString campoOspite(const char *colonna, const char *cognome, const char *nome) const
    {
        const db::Value v = archivio.db().scalar(QStringLiteral("SELECT %1 FROM TabellaAnagraficheAssociatePrenotazioni"
                                                                " WHERE Cognome = ? AND Nome = ?")
                                                     .arg(QLatin1String(colonna)),
                                                 {QString::fromUtf8(cognome), QString::fromUtf8(nome)});
        return v.kind() == db::Value::Kind::Date ? v.toDate().toDateText() : v.toString();
    }
};

} // namespace vm::bookings::test
