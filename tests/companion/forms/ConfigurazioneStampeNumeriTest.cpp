// The numbers the operator types in the designer's boxes, typed with the keys on the shown form and
// stored with "Registra": each is stored as the number it shows, or refused with a message naming
// the box and nothing stored.
#include "companion/forms/ConfigurazioneStampeFixture.h"

#include "shared/NumeroDigitato.h"

#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

using namespace vm::companion;

namespace {

// The texts typed in every box, in this order.
const std::array<const char *, 7> kTesti = {"12.5", "1.234,50", "1e5", "-1", "", "abc", "2147483648"};
using Attesi = std::array<std::optional<double>, kTesti.size()>;
// One name for "refused" in the tables below. It converts to an empty optional, which the tests
// tell apart from a stored 0: an empty text gives 0, "abc" gives this.
constexpr std::nullopt_t kRifiutato = std::nullopt;

// What each kind of box stores of each text: a place takes either sign; a section's height is held
// within 0 and 300; the body's total is never less than its row (6); a size is not negative. An
// exponent ("1e5") is no number typed.
const Attesi kPosizione = {12.5, kRifiutato, kRifiutato, -1, 0, kRifiutato, 2147483648.0};
// The two ends are corrected, not refused: "-1" is stored as 0 and "2147483648" as 300, so both
// cases expect the message of a successful store.
const Attesi kAltezzaSezione = {12.5, kRifiutato, kRifiutato, 0, 0, kRifiutato, 300};
// The 6 is the body row's height on a blank layout, which these cases leave as it is. "-1" and the
// empty text are therefore both raised to 6, while there is no upper end.
const Attesi kAltezzaCorpo = {12.5, kRifiutato, kRifiutato, 6, 6, kRifiutato, 2147483648.0};
const Attesi kMisura = {12.5, kRifiutato, kRifiutato, kRifiutato, 0, kRifiutato, 2147483648.0};
// Whole numbers only, so "12.5" is refused here though a size takes it. The last text, 2147483648,
// is one more than a signed 32-bit integer can hold, and is refused too.
const Attesi kIntero = {kRifiutato, kRifiutato, kRifiutato, kRifiutato, 0, kRifiutato, kRifiutato};

struct Caso {
    const char *box;     // the control's name
    const char *colonna; // the column it fills
    const char *campo;   // the box as the refusal names it
    QString testo;
    std::optional<double> memorizzato; // nothing: refused
};

// googletest finds this function through the namespace of Caso, so the two must stay together.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.box << " «" << c.testo.toStdString() << "»";
}

// Crosses each box with the seven texts, then adds the single cases in altri. Ten boxes and two
// extras give 10 * 7 + 2 = 72 cases.
std::vector<Caso> casi(const std::vector<std::tuple<const char *, const char *, const char *, const Attesi *>> &boxes,
                       const std::vector<Caso> &altri = {})
{
    std::vector<Caso> v;
    for (const auto &[box, colonna, campo, attesi] : boxes) {
        // The index alone ties a text to its result: an entry put into or moved within kTesti
        // needs the same change in every Attesi table.
        for (size_t i = 0; i < kTesti.size(); ++i)
            v.push_back({box, colonna, campo, QString::fromLatin1(kTesti[i]), (*attesi)[i]});
    }
    v.insert(v.end(), altri.begin(), altri.end());
    return v;
}

// The tolerance is 1e-9 for values up to 1 and grows with b above that: about 3e-7 at 300 and
// about 2.1 at 2147483648. It is scaled by b only, so the expected or reference value goes second.
bool vicini(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

class NumeriPagina : public test::ConfigurazioneStampeFixture, public ::testing::WithParamInterface<Caso>
{
};

TEST_P(NumeriPagina, TypedAndStoredAsShownOrRefusedNamingTheBox)
{
    const Caso &c = GetParam();
    ConfigurazioneStampe &f = apriAttiva();
    // A layout without a name is refused for that reason, so the name goes in first and leaves the
    // number as the one thing that can be refused.
    digita(f.NomeConfigurazione->lineEdit(), QStringLiteral("Prova"));
    auto *box = f.findChild<QLineEdit *>(QLatin1String(c.box));
    ASSERT_NE(box, nullptr);
    digita(box, c.testo);
    // The message comes up during the click on the button, so what is expected has to be set
    // before it. The box's caption is read as UTF-8 because "Piè" is not ASCII.
    if (c.memorizzato)
        dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
    else
        dialogs.expectMessage(QStringLiteral("nel campo ") + QString::fromUtf8(c.campo)).icon(vm::ui::Icon::Critical);
    premi(f.RegistraConfigurazioneStampa);

    if (!c.memorizzato) {
        EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 0);
        // premi() has moved the focus to the button, so finding it on the box again shows that the
        // form put it back.
        EXPECT_EQ(QApplication::focusWidget(), box) << "the box is given back to the operator";
        return;
    }
    // A column's name cannot be a bound value, so it is put into the text of the query. The test
    // stores a single layout, hence no WHERE.
    const double memorizzato =
        stampe().scalar(QStringLiteral("SELECT %1 FROM TabellaConfigurazioneStampa").arg(QLatin1String(c.colonna))).toDouble();
    EXPECT_TRUE(vicini(memorizzato, *c.memorizzato)) << memorizzato;
    // The box is read again after the store because a corrected number must be shown as well: "-1"
    // typed as a section's height is stored as 0, and the box has to read 0, not -1.
    const auto mostrato = vm::shared::LeggiNumeroDigitato(box->text());
    ASSERT_TRUE(mostrato.has_value()) << box->text().toStdString();
    EXPECT_TRUE(vicini(*mostrato, memorizzato)) << "the box shows " << box->text().toStdString();
}

// The two extra cases mark a gap in the body row's range: 0 is stored, as the shared table says,
// and so is 0,1, but 0,0001 between them is refused. They also type the decimal comma, where the
// common texts use a point.
INSTANTIATE_TEST_SUITE_P(Configurazione, NumeriPagina,
                         ::testing::ValuesIn(casi({
                             {"DX", "Dx", "Correzione Margine SX", &kPosizione},
                             {"DY", "Dy", "Correzione Margine Superiore", &kPosizione},
                             {"Immagine_Left", "Immagine_Left", "DX dell'immagine", &kPosizione},
                             {"Immagine_Top", "Immagine_Top", "DY dell'immagine", &kPosizione},
                             {"Immagine_Height", "Immagine_Height", "H dell'immagine", &kMisura},
                             {"Immagine_Width", "Immagine_Width", "L dell'immagine", &kMisura},
                             {"H_IntestazioneST", "H_IntestazioneST", "Altezza Intestazione", &kAltezzaSezione},
                             {"H_CorpoST", "H_CorpoST", "Altezza righe del Corpo", &kAltezzaSezione},
                             {"H_PiePaginaST", "H_PiePaginaST", "Altezza Piè di Pagina", &kAltezzaSezione},
                             {"HTot_CorpoST", "H_CorpoTotST", "Altezza Corpo", &kAltezzaCorpo},
                         },
                                                  {
                                                      // A body row no printer draws; the least one that is drawn.
                                                      {"H_CorpoST", "H_CorpoST", "Altezza righe del Corpo", QStringLiteral("0,0001"), kRifiutato},
                                                      {"H_CorpoST", "H_CorpoST", "Altezza righe del Corpo", QStringLiteral("0,1"), 0.1},
                                                  })));

// The editors of the selected field: what they show is what its row stores.
class NumeriCampoSelezionato : public test::ConfigurazioneStampeFixture, public ::testing::WithParamInterface<Caso>
{
};

// The same steps as for the page's boxes, but the number belongs to a field, so a field has to be
// drawn and selected before its editors mean anything. The result is read from the field's row,
// not from the layout's.
TEST_P(NumeriCampoSelezionato, TypedAndStoredAsShownOrRefusedNamingTheBox)
{
    const Caso &c = GetParam();
    ConfigurazioneStampe &f = apriAttiva();
    digita(f.NomeConfigurazione->lineEdit(), QStringLiteral("Prova"));
    campo(f, 1, Sezioni::Corpo, 567, 300, QStringLiteral("Totale"));
    QLineEdit *casella = f.CampoCorpoST.value(1);
    ASSERT_NE(casella, nullptr);
    // The click on the field's own box selects it. The assertion on IndiceCampoSelezionato makes
    // sure that what is typed next goes to field 1, the row queried at the end.
    QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    ASSERT_EQ(f.IndiceCampoSelezionato, 1);

    QWidget *editore = f.findChild<QWidget *>(QLatin1String(c.box));
    ASSERT_NE(editore, nullptr);
    // An editor may be a plain line or a list. The cast gives null for a plain line; a list is
    // typed into through its inner line, which is null, and stops the test, if the list is not
    // editable.
    auto *elenco = qobject_cast<QComboBox *>(editore);
    QLineEdit *riga = elenco ? elenco->lineEdit() : qobject_cast<QLineEdit *>(editore);
    ASSERT_NE(riga, nullptr);
    digita(riga, c.testo);
    if (c.memorizzato)
        dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
    else
        dialogs.expectMessage(QStringLiteral("nel campo ") + QString::fromUtf8(c.campo)).icon(vm::ui::Icon::Critical);
    premi(f.RegistraConfigurazioneStampa);

    // One bad number in a field holds back the whole layout: neither its own row nor the field's
    // may be there.
    if (!c.memorizzato) {
        EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 0);
        EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa"), 0);
        return;
    }
    const double memorizzato = stampe()
                                   .scalar(QStringLiteral("SELECT %1 FROM TabellaAssociataConfigurazioneStampa WHERE IndiceCampo = 1")
                                               .arg(QLatin1String(c.colonna)))
                                   .toDouble();
    EXPECT_TRUE(vicini(memorizzato, *c.memorizzato)) << memorizzato;
}

// The extras give the whole-number boxes values they accept, since the common texts leave them
// only the empty one. For the decimals 3 is taken and 9 refused, so that box has an upper end as
// well.
INSTANTIATE_TEST_SUITE_P(Configurazione, NumeriCampoSelezionato,
                         ::testing::ValuesIn(casi(
                             {
                                 {"SelDX", "x", "DX", &kPosizione},
                                 {"SelDY", "y", "DY", &kPosizione},
                                 {"SelLunghezza", "Lunghezza", "Lungh.", &kMisura},
                                 {"SelFontDim", "FontDim", "Dimens.", &kMisura},
                                 {"SelAllineamento", "Allineamento", "Allin.", &kIntero},
                                 {"SelDecimali", "Decimali", "Nro Dec.", &kIntero},
                             },
                             {
                                 {"SelAllineamento", "Allineamento", "Allin.", QStringLiteral("2"), 2},
                                 {"SelDecimali", "Decimali", "Nro Dec.", QStringLiteral("3"), 3},
                                 {"SelDecimali", "Decimali", "Nro Dec.", QStringLiteral("9"), kRifiutato},
                             })));

using NumeriMemorizzati = test::ConfigurazioneStampeFixture;

// Guards against numbers drifting through their own display: a box shows a rounded text, and
// storing that text again would change a number the operator never touched.
TEST_F(NumeriMemorizzati, AStoredLayoutReloadedAndStoredAgainKeepsItsNumbers)
{
    ConfigurazioneStampe &f = apriAttiva();
    scriviNome(f, QStringLiteral("Margini"));
    registraNuova(f);
    // Numbers no box writes in full: a tiny margin, a sum that is not quite 0, a dragged height.
    const double minimo = 0.00001;
    // In binary floating point this is about 5.55e-17, not 0.
    const double quasiZero = 0.1 + 0.2 - 0.3;
    // About 17.98941798941799, with more digits than the twelve decimals the box shows, so the
    // text read back would not give the same double.
    const double trascinata = 1020 / 56.7;
    // Written straight to the database, behind the form. "Nuovo" and the choice from the list then
    // make the form load these values instead of keeping its own.
    stampe().execute(QStringLiteral("UPDATE TabellaConfigurazioneStampa SET Dx = ?, Dy = ?, H_IntestazioneST = ?, Immagine_Left = ?"),
                     {minimo, quasiZero, trascinata, -minimo});
    f.Nuovo->click();
    scegli(f, QStringLiteral("Margini"));
    EXPECT_EQ(f.DX->text(), QStringLiteral("0,00001")) << "an Italian number, never 1E-05";
    EXPECT_EQ(f.Immagine_Left->text(), QStringLiteral("-0,00001"));
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("17,989417989418"));

    dialogs.expectMessage(QStringLiteral("Si stà modificando una configurazione esistente")).answer(vm::ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
    premi(f.RegistraConfigurazioneStampa);
    const auto db = stampe();
    // Compared exactly, not with vicini(): its tolerance of 1e-9 would accept 0 for the sum of
    // 5.55e-17 and the rounded text for the height.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Dx FROM TabellaConfigurazioneStampa")).toDouble(), minimo);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Dy FROM TabellaConfigurazioneStampa")).toDouble(), quasiZero);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT H_IntestazioneST FROM TabellaConfigurazioneStampa")).toDouble(), trascinata);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Immagine_Left FROM TabellaConfigurazioneStampa")).toDouble(), -minimo);

    // A box the operator changes stores what he typed.
    digita(f.DX, QStringLiteral("0,5"));
    // Every store over an existing layout asks again, so the pair of messages is expected a second
    // time.
    dialogs.expectMessage(QStringLiteral("Si stà modificando una configurazione esistente")).answer(vm::ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
    premi(f.RegistraConfigurazioneStampa);
    EXPECT_EQ(stampe().scalar(QStringLiteral("SELECT Dx FROM TabellaConfigurazioneStampa")).toDouble(), 0.5);
}

} // namespace
