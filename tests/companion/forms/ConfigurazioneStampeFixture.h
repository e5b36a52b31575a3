#pragma once

// The designer's tests: the form shown as the operator has it, fields made as the designer makes
// them, names typed and chosen from the list.

#include "companion/forms/QuirendalFormTest.h"

#include "companion/forms/ConfigurazioneStampe.h"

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
        f.NomeConfigurazione->setCurrentIndex(at == 0 ? 1 : at - 1);
        QTest::keyClick(f.NomeConfigurazione, at == 0 ? Qt::Key_Up : Qt::Key_Down);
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
