#pragma once

// The designer's tests: the form shown as the operator has it, fields made as the designer makes
// them, names typed and chosen from the list.

#include "companion/forms/QuirendalFormTest.h"

#include "companion/forms/ConfigurazioneStampe.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vm::companion::test {

class ConfigurazioneStampeFixture : public QuirendalFormTest
{
protected:
    ConfigurazioneStampe &apri()
    {
        ConfigurazioneStampe &f = forms.show<ConfigurazioneStampe>();
        settle();
        return f;
    }
    // The designer shown and active, as the operator has it in front of him.
    ConfigurazioneStampe &apriAttiva()
    {
        ConfigurazioneStampe &f = apri();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        settle();
        EXPECT_EQ(QApplication::activeWindow(), &f);
        return f;
    }
    // A box clicked, its text selected and replaced by keys ("" empties it). The keys go to the
    // control that has the focus: an editable list takes them for its line.
    static void digita(QLineEdit *box, const QString &testo)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        settle();
        QWidget *fuoco = QApplication::focusWidget();
        EXPECT_TRUE(fuoco == box || fuoco == box->parentWidget()) << (fuoco ? fuoco->objectName().toStdString() : "nothing");
        QTest::keyClick(fuoco, Qt::Key_A, Qt::ControlModifier);
        if (testo.isEmpty())
            QTest::keyClick(fuoco, Qt::Key_Backspace);
        else
            QTest::keyClicks(fuoco, testo);
    }
    // A button clicked with the mouse, which takes the focus from the box left.
    static void premi(QWidget *pulsante)
    {
        QTest::mouseClick(pulsante, Qt::LeftButton, {}, QPoint(pulsante->width() / 2, pulsante->height() / 2));
        settle();
    }
    // A data field with its box drawn in its section.
    static void campo(ConfigurazioneStampe &f, int n, const QString &sezione, double x, double y, const QString &nome)
    {
        CampoStampa &c = f.CampiStampa[size_t(n)];
        c = CampoStampa{};
        c.SezioneST = sezione;
        c.NomeCampo = nome;
        c.NomeCampoDB = nome;
        c.NomeTabellaDB = QStringLiteral("Testate");
        c.PercorsoDB = QStringLiteral("/dati/Archivio.mdb");
        c.Font = QStringLiteral("Arial");
        c.FontDim = 10;
        c.Lunghezza = 1701;
        c.Allineamento = 1;
        c.Grassetto = true;
        c.x = x;
        c.y = y;
        c.Visibile = true;
        c.Tipo = QStringLiteral("CampoDB");
        c.Formato = QStringLiteral("Numero");
        c.Decimali = 2;
        c.Parametri = QStringLiteral("Ometti se Zero");
        f.DisegnaCampo(n, sezione, QStringLiteral("Crea"));
    }
    static void scriviNome(ConfigurazioneStampe &f, const QString &nome)
    {
        f.NomeConfigurazione->lineEdit()->clear();
        QTest::keyClicks(f.NomeConfigurazione->lineEdit(), nome);
    }
    // Chooses the name from the list with the keyboard; the layout loads a moment later.
    void scegli(ConfigurazioneStampe &f, const QString &nome)
    {
        const int at = f.NomeConfigurazione->findText(nome);
        ASSERT_GE(at, 0) << nome.toStdString();
        // From the entry before it (none for the first), one key down.
        f.NomeConfigurazione->setCurrentIndex(at - 1);
        QTest::keyClick(f.NomeConfigurazione, Qt::Key_Down);
        ASSERT_EQ(f.NomeConfigurazione->currentText(), nome);
        ASSERT_TRUE(attendi([&] { return !f.Timer1->isActive(); }));
    }
    void registraNuova(ConfigurazioneStampe &f)
    {
        dialogs.expectMessage(QStringLiteral("Registrazione Effettuata")).icon(ui::Icon::Information);
        f.RegistraConfigurazioneStampa->click();
    }
    qint64 conta(const char *sql) const { return stampe().scalar(QString::fromUtf8(sql)).toLong(); }
};

} // namespace vm::companion::test
