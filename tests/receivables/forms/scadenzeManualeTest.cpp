// The receivables window's manual face: credits and debits entered by hand.
#include "ScadenzeFormTest.h"

#include "support/Operatore.h"

namespace vm::receivables::test {

namespace {

using vm::ui::Answer;
using vm::ui::Icon;

// Drives the manual face as an operator would: apriManuale brings it up, scegli and scrivi fill
// its boxes, registra presses the register button with the closing message already scripted, and
// campiManuali reads back what was stored. The window belongs to the registry, so a reference to
// it holds only until it closes.
class scadenzeManuale : public ScadenzeFormTest
{
protected:
    scadenze &apriManuale()
    {
        scadenze &f = apri();
        f.show();
        f.activateWindow();
        f.SelezioneFun->click();
        EXPECT_TRUE(f.FManuale->isVisible());
        EXPECT_FALSE(f.FPrincipale->isVisible());
        return f;
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand. A failed assertion leaves this helper alone; the calling test
    // goes on.
    static void scegli(QComboBox *c, const QString &testo)
    {
        const int i = c->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Selecting everything first makes the typed text replace the old. No focus-out is sent: a
    // caller that needs the name looked up follows with esce.
    static void scrivi(QComboBox *c, const QString &testo)
    {
        entra(c);
        c->lineEdit()->selectAll();
        QTest::keyClicks(c->lineEdit(), testo);
    }
    // The message is scripted before the key press that raises it. A question that comes earlier,
    // such as the one about an unknown name, must be scripted by the caller before this call.
    void registra(const QString &attesa = QStringLiteral("Operazione Terminata"), Icon icona = Icon::Information)
    {
        dialogs.expectMessage(attesa).icon(icona);
        QTest::keyClick(scadenzeDi()->RegistraCredito, Qt::Key_Return);
    }
    scadenze *scadenzeDi() { return forms.find<scadenze>(); }
    // Fields are joined by a bar and rows by a slash, so the stored payments compare as one string
    // before and after a refusal. Amounts read back in hundredths: 1.234,50 is 123450.
    QString campiManuali() const
    {
        return pagamenti("TipoDiPagamento, TipoDoc, DataDoc, NroDoc, CodCliente, DesCliente, ImportoFattura, DataScadenzaRata, "
                         "DescrizionePagamento, ImportoSaldo, Saldato, TipoCliFor")
            .join(u'/');
    }
};

TEST_F(scadenzeManuale, ACreditForARegistryNameIsOneRowDueToday)
{
    const std::int64_t rossi = archivio.add("TabellaAnagrafiche", {{"RagSociale", QStringLiteral("ROSSI MARIO")}, {"Provincia", QStringLiteral("RM")}});
    archivio.add("TabellaAnagrafiche", {{"RagSociale", QStringLiteral("BIANCHI")}});
    scadenze &f = apriManuale();
    scrivi(f.Cliente, QStringLiteral("ros"));
    EXPECT_EQ(f.Cliente->count(), 1) << "the names from the typed text on";
    EXPECT_EQ(f.Cliente->currentText(), QStringLiteral("ros"));
    scegli(f.Cliente, QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(f.CodCliFor->text(), QString::number(rossi));
    EXPECT_EQ(f.Provincia->text(), QStringLiteral("RM"));
    // setText sends no key events, so the point stays a thousands separator here; in the
    // keystrokes further down, a typed point becomes the decimal comma.
    f.NuovoCredito->setText(QStringLiteral("1.234,5"));
    esce(f.NuovoCredito);
    EXPECT_EQ(f.NuovoCredito->text(), QStringLiteral("1.234,50"));
    f.NotaCred->setText(QStringLiteral("Prestito"));
    registra();
    EXPECT_EQ(campiManuali(), QStringLiteral("Manuale|Nessuno|15/03/2025|1|%1|ROSSI MARIO|123450|15/03/2025|Prestito|0|Credito|CLIENTE")
                                  .arg(rossi));
    EXPECT_EQ(f.NuovoCredito->text(), QString()) << "the entry cleared";
    EXPECT_EQ(f.Cliente->currentText(), QString());
    ASSERT_EQ(righe(f), 1) << "the list read again";
    EXPECT_EQ(testo(f, 1, colonna::ImportoDoc), QStringLiteral("1.234,50"));

    // The same reference as a debit, its amount typed with a point: the earlier entry replaced.
    scegli(f.tipoCrDb, QStringLiteral("DEBITO"));
    EXPECT_EQ(f.RegistraCredito->text(), QStringLiteral("Registra DEBITO"));
    scrivi(f.Cliente, QStringLiteral("ROSSI MARIO"));
    esce(f.Cliente);
    EXPECT_EQ(f.CodCliFor->text(), QString::number(rossi));
    entra(f.NuovoCredito);
    // The sign is dropped on leaving the box: -20.5 shows as -20,5 while typing, then as 20,50.
    // The choice of DEBITO is what makes the stored amount negative, -2050.
    QTest::keyClicks(f.NuovoCredito, QStringLiteral("-20.5"));
    EXPECT_EQ(f.NuovoCredito->text(), QStringLiteral("-20,5"));
    esce(f.NuovoCredito);
    EXPECT_EQ(f.NuovoCredito->text(), QStringLiteral("20,50"));
    registra();
    EXPECT_EQ(pagamenti("DesCliente, ImportoFattura, TipoCliFor"), QStringList{"ROSSI MARIO|-2050|FORNITORE"});
}

TEST_F(scadenzeManuale, RefusalsTouchNoEarlierEntry)
{
    archivio.pagamento(QStringLiteral("Manuale"), QStringLiteral("Nessuno"), "15/03/2025", 0, giorno("15/03/2025"),
                       {{"ImportoFattura", 10.0}, {"DesCliente", QStringLiteral("VERDI")}, {"Saldato", QStringLiteral("Credito")}});
    const QString prima = campiManuali();
    scadenze &f = apriManuale();
    // The checks are met in order, one box filled at a time: amount, name, the question about an
    // unknown contact, then the reference number. Answering No must leave the archive as it was.
    registra(QStringLiteral("Inserire il valore del CREDITO"), Icon::Critical);
    f.NuovoCredito->setText(QStringLiteral("50"));
    registra(QStringLiteral("Inserire Rag. Sociale"), Icon::Critical);
    scrivi(f.Cliente, QStringLiteral("NUOVO"));
    esce(f.Cliente);
    EXPECT_EQ(f.CodCliFor->text(), QString());
    const QString domanda = QStringLiteral("Il CLIENTE 'NUOVO'  non esite nell'archivio contatti. Continuare lo stesso? ");
    dialogs.expectMessage(domanda).buttons(vm::ui::Buttons::YesNo).icon(Icon::Question).answer(Answer::No);
    QTest::keyClick(f.RegistraCredito, Qt::Key_Return);
    EXPECT_EQ(campiManuali(), prima);

    // The stored VERDI row has this same date and number 0, so removing the earlier entry before
    // checking the number would lose it.
    f.NroDoc->setText(QStringLiteral("0"));
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    registra(QStringLiteral("N.ro Rif. obbligatorio"), Icon::Critical);
    EXPECT_EQ(campiManuali(), prima) << "the earlier entry of reference 0 kept";
    EXPECT_EQ(f.NuovoCredito->text(), QStringLiteral("50,00")) << "nothing typed is lost";
}

TEST_F(scadenzeManuale, ATermNamedInFullSplitsTheEntry)
{
    archivio.termine(QStringLiteral("30-60-90"), 3, QStringLiteral("Iva su tutte le rate"), 1, 0, 1);
    scadenze &f = apriManuale();
    EXPECT_EQ(f.Pagamento->count(), 1);
    f.DataRiscossione->setText(QStringLiteral("01/04/2025"));
    scrivi(f.Pagamento, QStringLiteral("30-60"));
    EXPECT_TRUE(f.DataRiscossione->isVisible());
    EXPECT_EQ(f.DataRiscossione->text(), QStringLiteral("01/04/2025")) << "a letter that names no term keeps the due date typed";
    // Typed straight on, because scrivi would replace the 30-60 already there. Once complete, the
    // term supplies the due dates and the description, so both boxes hide.
    QTest::keyClicks(f.Pagamento->lineEdit(), QStringLiteral("-90"));
    EXPECT_FALSE(f.DataRiscossione->isVisible());
    EXPECT_FALSE(f.NotaCred->isVisible());
    f.NroDoc->setText(QStringLiteral("0")); // accepted with a term
    scrivi(f.Cliente, QStringLiteral("NUOVO"));
    esce(f.Cliente);
    f.NuovoCredito->setText(QStringLiteral("100"));
    dialogs.expectMessage(QStringLiteral("Il CLIENTE 'NUOVO'  non esite nell'archivio contatti. Continuare lo stesso? "))
        .answer(Answer::Yes);
    registra();
    // The instalments fall on calendar months from 15/03/2025; steps of 30 days would start at
    // 14/04. 100,00 in three gives 33,33 twice, and the last takes the odd cent, 33,34. The due
    // date typed earlier, 01/04/2025, is not used.
    EXPECT_EQ(pagamenti("NroDoc, CodCliente, DataScadenzaRata, ImportoFattura, DescrizionePagamento"),
              (QStringList{"0||15/04/2025|3333|30-60-90", "0||15/05/2025|3333|30-60-90", "0||15/06/2025|3334|30-60-90"}));
    EXPECT_TRUE(f.DataRiscossione->isVisible()) << "cleared: no term";
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("1"));
}

// A credit typed and not registered, then the close button, "Esci" or "Nuovo": the question; "Sì"
// registers it, "No" drops it, "Annulla" stays with it.
enum class ViaManuale { Chiudi, Esci, Nuovo };

// risposta answers the second asking; the first is answered Cancel in every case, so the table has
// no row for it.
struct UscitaManuale {
    const char *nome;
    ViaManuale via;
    Answer risposta;
};

class scadenzeManualeUscita : public scadenzeManuale, public ::testing::WithParamInterface<UscitaManuale>
{
};

TEST_P(scadenzeManualeUscita, ACreditTypedIsAskedAboutBeforeItIsLeft)
{
    const UscitaManuale &caso = GetParam();
    scadenze &f = apriManuale();
    QApplication::setActiveWindow(&f);
    settle();
    scrivi(f.Cliente, QStringLiteral("NUOVO"));
    esce(f.Cliente);
    digita(f.NuovoCredito, QStringLiteral("50"));
    esce(f.NuovoCredito);
    digita(f.NotaCred, QStringLiteral("Prestito"));
    // settle also runs deferred deletions, so after a close that goes through, scadenzeDi gives
    // null and f must not be used.
    const auto esci = [&] {
        switch (caso.via) {
        case ViaManuale::Chiudi: vm::test::premiChiudi(f); break;
        case ViaManuale::Esci: QTest::mouseClick(f.Command1, Qt::LeftButton); break;
        case ViaManuale::Nuovo: QTest::mouseClick(f.Command9, Qt::LeftButton); break;
        }
        settle();
    };
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Cancel);
    esci();
    ASSERT_EQ(scadenzeDi(), &f);
    EXPECT_EQ(f.NuovoCredito->text(), QStringLiteral("50,00"));
    EXPECT_TRUE(pagamenti("DesCliente").isEmpty());

    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(caso.risposta);
    // Yes goes through the normal registration, so its own question and closing message follow,
    // scripted in the order they appear.
    if (caso.risposta == Answer::Yes) {
        dialogs.expectMessage(QStringLiteral("Il CLIENTE 'NUOVO'  non esite nell'archivio contatti. Continuare lo stesso? "))
            .answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Operazione Terminata"));
    }
    esci();
    EXPECT_EQ(pagamenti("DesCliente, ImportoFattura, DescrizionePagamento"),
              caso.risposta == Answer::Yes ? QStringList{"NUOVO|5000|Prestito"} : QStringList());
    // Nuovo empties the entry but keeps the window open, so Esci is pressed as well to bring the
    // three ways to the same final check.
    if (caso.via == ViaManuale::Nuovo) {
        ASSERT_EQ(scadenzeDi(), &f);
        EXPECT_EQ(f.NuovoCredito->text(), QString());
        QTest::mouseClick(f.Command1, Qt::LeftButton); // the entry emptied: no question
        settle();
    }
    EXPECT_EQ(scadenzeDi(), nullptr);
}

const UscitaManuale kUsciteManuali[] = {
    {"ChiudiSi", ViaManuale::Chiudi, Answer::Yes}, {"ChiudiNo", ViaManuale::Chiudi, Answer::No},
    {"EsciSi", ViaManuale::Esci, Answer::Yes},     {"EsciNo", ViaManuale::Esci, Answer::No},
    {"NuovoSi", ViaManuale::Nuovo, Answer::Yes},   {"NuovoNo", ViaManuale::Nuovo, Answer::No},
};

// googletest builds the test names from these strings, so they must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Vie, scadenzeManualeUscita, ::testing::ValuesIn(kUsciteManuali),
                         [](const ::testing::TestParamInfo<UscitaManuale> &c) { return std::string(c.param.nome); });

// The reference date typed: six digits are the date they spell, as in every date box; a day the
// calendar has not is refused naming it, nothing registered and the text left for the operator.
struct DataRiferimento {
    const char *nome;
    const char *digitata;
    const char *registrata; // nothing: refused
};

class scadenzeManualeData : public scadenzeManuale, public ::testing::WithParamInterface<DataRiferimento>
{
};

TEST_P(scadenzeManualeData, TheReferenceDateIsTheDateTypedOrRefused)
{
    const DataRiferimento &caso = GetParam();
    scadenze &f = apriManuale();
    QApplication::setActiveWindow(&f);
    settle();
    // Amount and name are filled in first, so that a refusal can come from the date alone.
    digita(f.NuovoCredito, QStringLiteral("50"));
    esce(f.NuovoCredito);
    scrivi(f.Cliente, QStringLiteral("NUOVO"));
    esce(f.Cliente);
    digita(f.DataDoc, QString::fromLatin1(caso.digitata));
    // Leaving the box turns six digits into a date but keeps an impossible one as typed; the
    // refusal waits until registering.
    esce(f.DataDoc);
    if (caso.registrata) {
        EXPECT_EQ(f.DataDoc->text(), QString::fromLatin1(caso.registrata));
        dialogs.expectMessage(QStringLiteral("non esite nell'archivio contatti")).answer(Answer::Yes);
        registra();
        // The settlement date is stored equal to the reference date, 01/01/2026, although the
        // clock says 15/03/2025.
        EXPECT_EQ(pagamenti("DataDoc, DataSaldo"), QStringList{QString::fromLatin1(caso.registrata) + u'|' + QString::fromLatin1(caso.registrata)});
        return;
    }
    // The name is unknown, yet its question is not scripted here: the date has to be refused
    // before that question is asked.
    registra(QStringLiteral("La data non è corretta"), Icon::Critical);
    EXPECT_TRUE(pagamenti("DataDoc").isEmpty());
    EXPECT_EQ(f.DataDoc->text(), QString::fromLatin1(caso.digitata));
    EXPECT_TRUE(f.DataDoc->hasFocus());
}

// April has 30 days and 2027 is not a leap year, so the first two name no real day; 010126 spells
// 01/01/2026.
const DataRiferimento kDateRiferimento[] = {
    {"TrentunoAprile", "31/04/2026", nullptr},
    {"VentinoveFebbraio", "29/02/2027", nullptr},
    {"SeiCifre", "010126", "01/01/2026"},
};

INSTANTIATE_TEST_SUITE_P(Date, scadenzeManualeData, ::testing::ValuesIn(kDateRiferimento),
                         [](const ::testing::TestParamInfo<DataRiferimento> &c) { return std::string(c.param.nome); });

} // namespace

} // namespace vm::receivables::test
