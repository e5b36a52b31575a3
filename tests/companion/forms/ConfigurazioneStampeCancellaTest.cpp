// The designer's "Cancella" deletes the layout as it loaded it: one that another workstation renamed,
// resized or gave a field since the load is not deleted, the operator is told naming it and offered
// the reload, after which the delete goes through. A layout chosen from the designer's list that
// another workstation deleted meanwhile is told, and the designer is left on a new layout; one made
// meanwhile under the same name is found by it.
#include "companion/forms/ConfigurazioneStampeFixture.h"

#include "support/CasiAltraPostazione.h"

#include "db/Database.h"

#include <functional>

namespace vm::companion::test {
namespace {

using ui::Answer;

enum class AltroveCancella { Nessuno, Rinominata, Altezza, CampoAggiunto, CampoTolto, Cancellata };

struct CasoCancella {
    const char *nome;
    AltroveCancella altrove;
    const char *nomeDopo; // the layout's name as stored after the other workstation's write
};

void PrintTo(const CasoCancella &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoCancella kCasiCancella[] = {
    {"Nessuno", AltroveCancella::Nessuno, "Fattura"},
    {"Rinominata", AltroveCancella::Rinominata, "Fattura 2025"},
    {"Altezza", AltroveCancella::Altezza, "Fattura"},
    {"CampoAggiunto", AltroveCancella::CampoAggiunto, "Fattura"},
    {"CampoTolto", AltroveCancella::CampoTolto, "Fattura"},
    {"Cancellata", AltroveCancella::Cancellata, nullptr},
};

class ConfigurazioneStampeCancella : public ConfigurazioneStampeFixture
{
protected:
    // A layout stored with two fields through the designer; its key.
    int memorizza(ConfigurazioneStampe &f, const QString &nome, const QString &altezza)
    {
        f.Nuovo->click();
        scriviNome(f, nome);
        digita(f.H_IntestazioneST, altezza);
        campo(f, 2, Sezioni::Intestazione, 600, 700, QStringLiteral("Cliente"));
        campo(f, 3, Sezioni::Corpo, 600, 300, QStringLiteral("Descrizione"));
        registraNuova(f);
        return f.Indice->currentText().toInt();
    }

    void altrove(AltroveCancella cosa, int chiave) const
    {
        const db::Database altra = db::Database::openSeparate(ambiente.PercorsoDBStampe);
        switch (cosa) {
        case AltroveCancella::Nessuno:
            break;
        case AltroveCancella::Rinominata:
            altra.execute(QStringLiteral("UPDATE TabellaConfigurazioneStampa SET NomeConfigurazione = 'Fattura 2025' WHERE Indice = ?"),
                          {chiave});
            break;
        case AltroveCancella::Altezza:
            altra.execute(QStringLiteral("UPDATE TabellaConfigurazioneStampa SET H_CorpoST = 9 WHERE Indice = ?"), {chiave});
            break;
        case AltroveCancella::CampoAggiunto: {
            db::Recordset rs = altra.openRecordset(QStringLiteral("SELECT * FROM TabellaAssociataConfigurazioneStampa WHERE 1 = 0"));
            rs.addNew();
            rs.setValue(QStringLiteral("IndiceCampo"), 5);
            rs.setValue(QStringLiteral("IndiceAssociato"), chiave);
            rs.setValue(QStringLiteral("SezioneST"), Sezioni::PiePagina);
            rs.setValue(QStringLiteral("NomeCampo"), QStringLiteral("Totale"));
            rs.update();
            break;
        }
        case AltroveCancella::CampoTolto:
            altra.execute(QStringLiteral("DELETE FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = ? AND IndiceCampo = 3"),
                          {chiave});
            break;
        case AltroveCancella::Cancellata:
            altra.execute(QStringLiteral("DELETE FROM TabellaConfigurazioneStampa WHERE Indice = ?"), {chiave});
            altra.execute(QStringLiteral("DELETE FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = ?"), {chiave});
            break;
        }
    }

    // "Cancella" pressed with the keys, its question (naming `nome`) answered Yes, then what `poi`
    // expects.
    void cancella(ConfigurazioneStampe &f, const QString &nome, const std::function<void()> &poi = {})
    {
        dialogs.expectMessage(QStringLiteral("Attenzione! Si stà cancellando la configurazione di nome: ") + nome
                              + QStringLiteral(" con tutti i suoi campi, Continuare?"))
            .answer(Answer::Yes);
        if (poi)
            poi();
        f.Cancella->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.Cancella, Qt::Key_Space);
        settle();
        EXPECT_TRUE(dialogs.pending().isEmpty());
    }

    // Every layout stored: name|header height|body height|its field numbers.
    QStringList layout() const
    {
        QStringList out;
        db::Recordset rs = stampe().openRecordset(QStringLiteral(
            "SELECT c.NomeConfigurazione, c.H_IntestazioneST, c.H_CorpoST, c.Indice FROM TabellaConfigurazioneStampa c ORDER BY c.Indice"));
        for (; !rs.eof(); rs.moveNext()) {
            const QStringList campi = stampe().columnTexts(
                QStringLiteral("SELECT IndiceCampo FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = ? ORDER BY IndiceCampo"),
                {rs.value(3)});
            out << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(), campi.join(u',')}.join(u'|');
        }
        return out;
    }
    qint64 campiOrfani() const
    {
        return conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa a WHERE NOT EXISTS"
                     " (SELECT 1 FROM TabellaConfigurazioneStampa c WHERE c.Indice = a.IndiceAssociato)");
    }
};

class ConfigurazioneStampeCancellaAltrove : public ConfigurazioneStampeCancella, public ::testing::WithParamInterface<CasoCancella>
{
};

TEST_P(ConfigurazioneStampeCancellaAltrove, TheLayoutIsDeletedOnlyAsLoaded)
{
    const CasoCancella &caso = GetParam();
    ConfigurazioneStampe &f = apriAttiva();
    const int ricevuta = memorizza(f, QStringLiteral("Ricevuta"), QStringLiteral("40"));
    const int fattura = memorizza(f, QStringLiteral("Fattura"), QStringLiteral("45"));
    f.Nuovo->click();
    scegli(f, QStringLiteral("Fattura"));
    ASSERT_EQ(f.Indice->currentText().toInt(), fattura);
    altrove(caso.altrove, fattura);
    const QStringList scrittoAltrove = layout();
    const QString ricevutaMemorizzata = QStringLiteral("Ricevuta|40|6|2,3");

    if (caso.altrove == AltroveCancella::Nessuno || caso.altrove == AltroveCancella::Cancellata) {
        // Nothing of what was loaded is lost: the layout goes, and the designer is on a new one.
        cancella(f, QStringLiteral("Fattura"));
        EXPECT_EQ(layout(), QStringList{ricevutaMemorizzata});
        EXPECT_EQ(campiOrfani(), 0);
        EXPECT_EQ(f.Indice->currentText(), QString());
        EXPECT_EQ(f.NomeConfigurazione->findText(QStringLiteral("Fattura")), -1);
        return;
    }

    const auto rifiuto = [&](bool ricarica) {
        vm::test::attendiRifiutoCancellazione(dialogs, QStringLiteral("il layout Fattura"), false, ricarica);
    };
    // Refused, no reload: nothing deleted, the designer still on the layout as loaded.
    cancella(f, QStringLiteral("Fattura"), [&] { rifiuto(false); });
    EXPECT_EQ(layout(), scrittoAltrove);
    EXPECT_EQ(f.Indice->currentText().toInt(), fattura);
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("45"));
    cancella(f, QStringLiteral("Fattura"), [&] { rifiuto(true); });
    EXPECT_EQ(layout(), scrittoAltrove) << "refused again: the designer still held the layout as loaded";

    // Reloaded, the designer shows what is stored, and the delete asks with the name stored.
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QString::fromUtf8(caso.nomeDopo));
    EXPECT_EQ(f.CampoIntestazioneSt.count() + f.CampoCorpoST.count() + f.CampoPiePaginaST.count(),
              caso.altrove == AltroveCancella::CampoAggiunto ? 3 : caso.altrove == AltroveCancella::CampoTolto ? 1 : 2);
    cancella(f, QString::fromUtf8(caso.nomeDopo));
    EXPECT_EQ(layout(), QStringList{ricevutaMemorizzata});
    EXPECT_EQ(campiOrfani(), 0);
    EXPECT_EQ(f.Indice->currentText(), QString());
    EXPECT_EQ(f.Indice->findText(QString::number(ricevuta)), 0) << "the list holds what is stored";
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, ConfigurazioneStampeCancellaAltrove, ::testing::ValuesIn(kCasiCancella),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The designer showing "Ricevuta"; another workstation deletes "Fattura", which the designer's list
// still names. Chosen, it is told gone and the designer is left on a new layout that "Registra" does
// not store under the old name; made again meanwhile under the same name, the new one is loaded.
TEST_F(ConfigurazioneStampeCancella, ALayoutChosenFromTheListAfterItsDeleteElsewhereIsTold)
{
    ConfigurazioneStampe &f = apriAttiva();
    memorizza(f, QStringLiteral("Fattura"), QStringLiteral("45"));
    memorizza(f, QStringLiteral("Ricevuta"), QStringLiteral("40"));
    const int fattura = f.Indice->itemText(f.NomeConfigurazione->findText(QStringLiteral("Fattura"))).toInt();
    f.Nuovo->click();
    scegli(f, QStringLiteral("Ricevuta"));
    altrove(AltroveCancella::Cancellata, fattura);

    dialogs.expectMessage(QStringLiteral("Attenzione, il layout Fattura è stato cancellato da un'altra postazione.")).buttons(ui::Buttons::Ok);
    scegli(f, QStringLiteral("Fattura"));
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(f.Indice->currentText(), QString());
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QString());
    EXPECT_EQ(f.CampoIntestazioneSt.count() + f.CampoCorpoST.count(), 0);
    EXPECT_EQ(f.NomeConfigurazione->findText(QStringLiteral("Fattura")), -1) << "the list read again";
    EXPECT_FALSE(f.hasUnsavedChanges());
    dialogs.expectMessage(QStringLiteral("Inserire Un Nome alla Configurazione"));
    f.RegistraConfigurazioneStampa->click();
    EXPECT_EQ(layout(), QStringList{QStringLiteral("Ricevuta|40|6|2,3")});

    // Deleted and made again elsewhere under the same name, while the list names the old key.
    memorizza(f, QStringLiteral("Fattura"), QStringLiteral("45"));
    const int vecchia = f.Indice->currentText().toInt();
    f.Nuovo->click();
    scegli(f, QStringLiteral("Ricevuta"));
    altrove(AltroveCancella::Cancellata, vecchia);
    {
        const db::Database altra = db::Database::openSeparate(ambiente.PercorsoDBStampe);
        db::Recordset rs = altra.openRecordset(QStringLiteral("SELECT * FROM TabellaConfigurazioneStampa WHERE 1 = 0"));
        rs.addNew();
        rs.setValue(QStringLiteral("NomeConfigurazione"), QStringLiteral("Fattura"));
        rs.setValue(QStringLiteral("H_IntestazioneST"), 70);
        rs.update();
    }
    const int nuova = int(conta("SELECT max(Indice) FROM TabellaConfigurazioneStampa"));
    scegli(f, QStringLiteral("Fattura"));
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(f.Indice->currentText().toInt(), nuova);
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("70"));
    EXPECT_EQ(f.CampoIntestazioneSt.count(), 0);
    EXPECT_FALSE(f.hasUnsavedChanges());
}

} // namespace
} // namespace vm::companion::test
