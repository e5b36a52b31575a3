// The guest record when another workstation changed or deleted the guest between the record's
// loading and its save: the save asks first, and writes only after Yes.
#include "guests/forms/GuestsFormTest.h"

#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/SalvataggioAnagrafica.h"

#include "support/CasiAltraPostazione.h"

#include "shared/forms/MessaggioBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::guests;
using vm::test::Altrove;
using vm::test::CasoAltraPostazione;
using vm::test::Risposta;
using vm::ui::Answer;

namespace {

const QString kAggiornamentoAnagrafica = QStringLiteral("Attenzione si stà aggiornando un Anagrafica già esistente. Continuare?");

class SchedaAnagraficaAltraPostazione : public vm::guests::test::GuestsFormTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
protected:
    void SetUp() override
    {
        rossi = archivio.anagrafica({{"CodiceAnagrafica", "7"}, {"RagSociale", "Rossi Mario"}, {"Cognome", "Rossi"},
                                     {"Nome", "Mario"}, {"Telefono", "055 1"}});
    }

    // The record opened on the guest, shown and active, its telephone typed over.
    F_SchedaAnagrafica &apriEModifica()
    {
        archivio.stato.consegne.IndiceAnagraficaDaAprire = rossi;
        F_SchedaAnagrafica &f = forms.show<F_SchedaAnagrafica>();
        vm::test::attiva(f);
        EXPECT_EQ(f.Telefono->text(), QStringLiteral("055 1"));
        vm::test::digitaSopra(f.Telefono, QStringLiteral("055 2"));
        return f;
    }

    static void registra(F_SchedaAnagrafica &f)
    {
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
    }

    // The registry: "Indice|CodiceAnagrafica|Telefono|Cellulare".
    QStringList registro() const
    {
        QStringList righe;
        vm::db::Recordset rs =
            archivio.db.openRecordset(QStringLiteral("SELECT Indice, CodiceAnagrafica, Telefono, Cellulare FROM TabellaAnagrafiche ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext())
            righe << QStringLiteral("%1|%2|%3|%4").arg(rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                                                        rs.value(3).toString());
        return righe;
    }

    QString notizia() const
    {
        const auto *box = forms.find<vm::shared::MessaggioBox>();
        return box && box->isVisible() ? box->Scritta->toPlainText() : QString();
    }

    std::int32_t rossi = 0;
};

TEST_P(SchedaAnagraficaAltraPostazione, TheSaveAsksAndWritesOnlyAfterYes)
{
    const CasoAltraPostazione &caso = GetParam();
    F_SchedaAnagrafica &f = apriEModifica();
    vm::test::scriveAltrove(caso, {archivio.stato.programma.PercorsoArchivio, QStringLiteral("TabellaAnagrafiche"), rossi, QStringLiteral("Cellulare"), "333"},
                            dialogs, kAggiornamentoAnagrafica, QStringLiteral("l'anagrafica di Rossi Mario"));
    registra(f);
    EXPECT_TRUE(dialogs.pending().isEmpty());

    const QStringList altrove = caso.altrove == Altrove::Modifica ? QStringList{QString::number(rossi) + "|7|055 1|333"} : QStringList{};
    if (caso.risposta != Risposta::Si) {
        // After the reload, the guest as stored, or an empty record when it is gone.
        vm::test::controllaEsito(caso, registro(), f.Telefono, {{}, altrove, QStringLiteral("055 1"), QStringLiteral("055 2")});
        const bool mostrata = caso.risposta == Risposta::NoResta || caso.altrove == Altrove::Modifica;
        EXPECT_EQ(f.indiceScheda(), mostrata ? rossi : 0);
        if (caso.risposta == Risposta::NoRicarica) {
            EXPECT_EQ(f.Cellulare->text(), caso.altrove == Altrove::Modifica ? QStringLiteral("333") : QString());
        }
        EXPECT_EQ(notizia(), QString());
        return;
    }
    // The guest as shown: written over the other workstation's, or added again under a new key.
    const QStringList registrati = registro();
    ASSERT_EQ(registrati.size(), 1);
    EXPECT_TRUE(registrati.first().endsWith(QStringLiteral("|7|055 2|"))) << registrati.first().toStdString();
    EXPECT_EQ(registrati.first().section(u'|', 0, 0), f.Indice->currentText());
    EXPECT_EQ(caso.altrove == Altrove::Cancella, f.indiceScheda() != rossi);
    EXPECT_EQ(notizia(), QStringLiteral("Operazione Effettuata!"));
    // The record now holds the guest as this save wrote it: a further save asks nothing more.
    dialogs.expectMessage(kAggiornamentoAnagrafica).answer(Answer::Yes);
    f.Note->setPlainText(QStringLiteral("ancora"));
    registra(f);
    EXPECT_TRUE(dialogs.pending().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casi, SchedaAnagraficaAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// The record opened on the guest, then the guest's telephone changed at another workstation: its
// delete deletes nothing and offers to reload.
class SchedaAnagraficaCancellazione : public SchedaAnagraficaAltraPostazione
{
};

TEST_P(SchedaAnagraficaCancellazione, TheDeleteOfAGuestChangedElsewhereIsRefused)
{
    archivio.stato.consegne.IndiceAnagraficaDaAprire = rossi;
    F_SchedaAnagrafica &f = forms.show<F_SchedaAnagrafica>();
    vm::test::attiva(f);
    vm::test::cancellaDopoAltraPostazione(
        vm::test::cancellazione(GetParam()), dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaAnagrafiche SET Telefono = 'Altrove'"),
         .domanda = QString::fromUtf8(SalvataggioAnagrafica::DomandaCancellazione),
         .record = QStringLiteral("l'anagrafica di Rossi Mario"),
         .femminile = true,
         .bottone = f.Cancella,
         .casella = f.Telefono,
         .caricato = QStringLiteral("055 1"),
         .archiviate = [this] { return archivio.db.columnTexts(QStringLiteral("SELECT Telefono FROM TabellaAnagrafiche")); }});
    EXPECT_EQ(notizia(), GetParam().risposta == Risposta::NoRicarica ? QStringLiteral("Operazione Effettuata!") : QString());
}

INSTANTIATE_TEST_SUITE_P(Casi, SchedaAnagraficaCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazioneRiga), vm::test::nomeCaso);

// Another guest changed elsewhere is no clash: the save asks its own question alone.
TEST_F(SchedaAnagraficaAltraPostazione, AGuestNobodyElseTouchedAsksNothingMore)
{
    const std::int32_t bianchi = archivio.anagrafica({{"CodiceAnagrafica", "8"}, {"RagSociale", "Bianchi Anna"}});
    F_SchedaAnagrafica &f = apriEModifica();
    vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("UPDATE TabellaAnagrafiche SET Telefono = '0' WHERE Indice = ?"), {bianchi});
    dialogs.expectMessage(kAggiornamentoAnagrafica).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(registro().value(0), QString::number(rossi) + QStringLiteral("|7|055 2|"));
}

} // namespace
