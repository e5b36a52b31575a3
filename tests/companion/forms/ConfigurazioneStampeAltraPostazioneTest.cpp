// A layout stored after another workstation changed or deleted it since the designer loaded it:
// written over (its row and its field rows), or stored again under a new key, only after the
// operator's Yes; No writes nothing and offers to reload the layout.
#include "companion/forms/ConfigurazioneStampeFixture.h"


#include "db/Database.h"

#include <optional>

namespace vm::companion::test {
namespace {

using ui::Answer;

enum class AltroveLayout {
    Nessuno,
    Riga,         // the layout's body height changed
    Campo,        // a field's font changed
    CampoAggiunto, // a field added to the layout
    Cancellata,   // the layout deleted with its fields
};

struct CasoLayout {
    const char *nome;
    AltroveLayout altrove;
    const char *accaduto; // nullptr: no question; else what the question says happened
    const char *dopoSi;   // name|header height|body height|fields|font of field 2, once stored
};

void PrintTo(const CasoLayout &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoLayout kCasiLayout[] = {
    {"Nessuno", AltroveLayout::Nessuno, nullptr, "Fattura|45|6|1|Arial"},
    {"Riga", AltroveLayout::Riga, "modificato", "Fattura|45|6|1|Arial"},
    {"Campo", AltroveLayout::Campo, "modificato", "Fattura|45|6|1|Arial"},
    {"CampoAggiunto", AltroveLayout::CampoAggiunto, "modificato", "Fattura|45|6|1|Arial"},
    {"Cancellata", AltroveLayout::Cancellata, "cancellato", "Fattura|45|6|1|Arial"},
};

class ConfigurazioneStampeAltraPostazione : public ConfigurazioneStampeFixture, public ::testing::WithParamInterface<CasoLayout>
{
protected:
    // "Fattura" stored with one field, then loaded from the list as the operator picks it.
    ConfigurazioneStampe &apriFattura()
    {
        ConfigurazioneStampe &f = apriAttiva();
        scriviNome(f, QStringLiteral("Fattura"));
        campo(f, 2, Sezioni::Intestazione, 600, 700, QStringLiteral("Cliente"));
        registraNuova(f);
        chiave = f.Indice->currentText().toInt();
        f.Nuovo->click();
        scegli(f, QStringLiteral("Fattura"));
        EXPECT_EQ(f.Indice->currentText().toInt(), chiave);
        EXPECT_EQ(f.CampoIntestazioneSt.count(), 1);
        return f;
    }

    // The operator's typing, then the other workstation's write: what is stored then.
    QStringList digitaPoiAltrove(ConfigurazioneStampe &f)
    {
        digita(f.H_IntestazioneST, QStringLiteral("45"));
        scriveAltrove();
        return layout();
    }

    void scriveAltrove()
    {
        db::Database altra = db::Database::openSeparate(ambiente.PercorsoDBStampe);
        switch (GetParam().altrove) {
        case AltroveLayout::Nessuno:
            break;
        case AltroveLayout::Riga:
            altra.execute(QStringLiteral("UPDATE TabellaConfigurazioneStampa SET H_CorpoST = 9 WHERE Indice = ?"), {chiave});
            break;
        case AltroveLayout::Campo:
            altra.execute(QStringLiteral("UPDATE TabellaAssociataConfigurazioneStampa SET Font = 'Courier' WHERE IndiceAssociato = ?"),
                          {chiave});
            break;
        case AltroveLayout::CampoAggiunto: {
            db::Recordset rs = altra.openRecordset(QStringLiteral("SELECT * FROM TabellaAssociataConfigurazioneStampa WHERE 1 = 0"));
            rs.addNew();
            rs.setValue(QStringLiteral("IndiceCampo"), 5);
            rs.setValue(QStringLiteral("IndiceAssociato"), chiave);
            rs.setValue(QStringLiteral("SezioneST"), Sezioni::Intestazione);
            rs.setValue(QStringLiteral("NomeCampo"), QStringLiteral("Totale"));
            rs.setValue(QStringLiteral("Font"), QStringLiteral("Arial"));
            rs.update();
            break;
        }
        case AltroveLayout::Cancellata:
            altra.execute(QStringLiteral("DELETE FROM TabellaConfigurazioneStampa WHERE Indice = ?"), {chiave});
            altra.execute(QStringLiteral("DELETE FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = ?"), {chiave});
            break;
        }
    }

    // "Registra" pressed with the keys: the question on a stored layout answered Yes, then the
    // others as given.
    void registra(ConfigurazioneStampe &f, std::optional<Answer> domanda, std::optional<Answer> ricarica = std::nullopt)
    {
        const bool memorizzata = conta("SELECT count(*) FROM TabellaConfigurazioneStampa") > 0 && f.Indice->currentText().toInt() != 0;
        if (memorizzata)
            dialogs.expectMessage(QStringLiteral("Attenzione! Si stà modificando una configurazione esistente, Continuare?"))
                .answer(Answer::Yes);
        if (domanda) {
            const bool cancellata = GetParam().altrove == AltroveLayout::Cancellata;
            dialogs
                .expectMessage(QStringLiteral("Attenzione, il layout Fattura è stato %1 da un'altra postazione dopo la sua apertura. ")
                                   .arg(QString::fromUtf8(GetParam().accaduto))
                               + (cancellata ? QStringLiteral("Registrarlo di nuovo?") : QStringLiteral("Sovrascriverlo con i dati mostrati?")))
                .defaultButton(Answer::No)
                .answer(*domanda);
        }
        if (ricarica)
            dialogs.expectMessage(QStringLiteral("Ricaricare il layout Fattura dall'archivio? Le modifiche non registrate andranno perse."))
                .answer(*ricarica);
        if (!domanda || *domanda == Answer::Yes)
            dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
        f.RegistraConfigurazioneStampa->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.RegistraConfigurazioneStampa, Qt::Key_Space);
        settle();
    }

    // Every layout stored, with its fields.
    QStringList layout() const
    {
        QStringList out;
        db::Recordset rs = stampe().openRecordset(QStringLiteral(
            "SELECT c.NomeConfigurazione, c.H_IntestazioneST, c.H_CorpoST,"
            " (SELECT count(*) FROM TabellaAssociataConfigurazioneStampa a WHERE a.IndiceAssociato = c.Indice),"
            " (SELECT a.Font FROM TabellaAssociataConfigurazioneStampa a WHERE a.IndiceAssociato = c.Indice AND a.IndiceCampo = 2)"
            " FROM TabellaConfigurazioneStampa c ORDER BY c.Indice"));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList campi;
            for (int c = 0; c < 5; ++c)
                campi << rs.value(c).toString();
            out << campi.join(u'|');
        }
        return out;
    }

    int chiave = 0;
};

TEST_P(ConfigurazioneStampeAltraPostazione, WhatTheOtherWorkstationWroteIsOverwrittenOnlyAfterAYes)
{
    const CasoLayout &caso = GetParam();
    ConfigurazioneStampe &f = apriFattura();
    const QStringList scrittoAltrove = digitaPoiAltrove(f);

    if (caso.accaduto) {
        // No, and no reload: nothing written, the layout stays as typed.
        registra(f, Answer::No, Answer::No);
        EXPECT_EQ(layout(), scrittoAltrove);
        EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("45"));
        EXPECT_TRUE(f.hasUnsavedChanges());
        registra(f, Answer::Yes);
    } else {
        registra(f, std::nullopt);
    }
    EXPECT_EQ(layout(), QStringList{QString::fromUtf8(caso.dopoSi)});
    EXPECT_FALSE(f.hasUnsavedChanges());
    if (caso.altrove == AltroveLayout::Cancellata) {
        EXPECT_NE(f.Indice->currentText().toInt(), chiave) << "stored again under a new key";
    }

    // What was stored is what the next save compares with: it asks only the layout's own question.
    digita(f.H_IntestazioneST, QStringLiteral("40"));
    registra(f, std::nullopt);
    EXPECT_EQ(layout().value(0).section(u'|', 1, 1), QStringLiteral("40"));
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, ConfigurazioneStampeAltraPostazione, ::testing::ValuesIn(kCasiLayout),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The cases with a question, reloaded: the designer shows what is stored and the next save goes
// through.
class ConfigurazioneStampeRicarica : public ConfigurazioneStampeAltraPostazione
{
};

TEST_P(ConfigurazioneStampeRicarica, NoThenReloadShowsWhatIsStoredAndTheNextSaveGoesThrough)
{
    ConfigurazioneStampe &f = apriFattura();
    const QStringList scrittoAltrove = digitaPoiAltrove(f);

    registra(f, Answer::No, Answer::Yes);
    EXPECT_EQ(layout(), scrittoAltrove);
    EXPECT_FALSE(f.hasUnsavedChanges());
    if (GetParam().altrove == AltroveLayout::Cancellata) {
        EXPECT_EQ(f.Indice->currentText(), QString()) << "nothing stored to show: a new layout";
        scriviNome(f, QStringLiteral("Fattura"));
    } else {
        EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("50")) << "the typing is lost";
        EXPECT_EQ(f.H_CorpoST->text(), GetParam().altrove == AltroveLayout::Riga ? QStringLiteral("9") : QStringLiteral("6"));
        EXPECT_EQ(f.CampoIntestazioneSt.count(), GetParam().altrove == AltroveLayout::CampoAggiunto ? 2 : 1);
    }

    digita(f.H_IntestazioneST, QStringLiteral("45"));
    registra(f, std::nullopt);
    EXPECT_EQ(layout().value(0).section(u'|', 0, 1), QStringLiteral("Fattura|45"));
    EXPECT_EQ(layout().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, ConfigurazioneStampeRicarica, ::testing::ValuesIn(std::begin(kCasiLayout) + 1, std::end(kCasiLayout)),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::companion::test
