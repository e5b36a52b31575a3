/*
 * Checks how GruppiDocumenti keeps groups of document types that share one numbering, each group a
 * set of numbered slots stored as rows of TabellaDocumenti. Registering refuses the whole group if
 * a type is too long or belongs to another group; otherwise the new rows take the place of the old
 * ones. The tests read the table directly to see what was stored, and ask NumerazioneDocumenti for
 * a number to see that grouped types count together.
 */
#include "documents/GruppiDocumenti.h"
#include "documents/NumerazioneDocumenti.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::GruppiDocumenti;
using vm::documents::NumerazioneDocumenti;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::giorno;

namespace {

// Builds a slot array from pairs of position and type. Positions that are not named stay empty,
// and an empty slot gets no row when the group is registered.
GruppiDocumenti::Slot slot(std::initializer_list<std::pair<int, const char *>> tipi)
{
    GruppiDocumenti::Slot s;
    for (const auto &[i, tipo] : tipi)
        s[std::size_t(i)] = QString::fromUtf8(tipo);
    return s;
}

class NumberingGroups : public ::testing::Test
{
protected:
    // Sorted by Indice, not by group or slot, so the expected lists depend on that order too.
    QStringList righe() const
    {
        QStringList out;
        for (vm::db::Recordset rs = archivio.db.openRecordset(
                 QStringLiteral("SELECT Gruppo, IndiceGruppo, TipoDoc FROM TabellaDocumenti ORDER BY Indice"));
             !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString();
        return out;
    }

    DocumentsTestArchive archivio;
    GruppiDocumenti gruppi{archivio.stato, archivio.errori};
};

TEST_F(NumberingGroups, AGroupIsRegisteredSlotBySlotAndReplacedWhole)
{
    // Slot 5 holds only blanks and gets no row. The slot number is stored with the type, so the
    // gaps at 1, 2 and 4 survive.
    auto esito = gruppi.RegistraGruppo(QStringLiteral("Vendite"), slot({{0, "Fattura"}, {3, "Nota Credito"}, {5, "   "}}));
    EXPECT_TRUE(esito.scritta);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("Vendite|0|Fattura"), QStringLiteral("Vendite|3|Nota Credito")}));
    EXPECT_EQ(gruppi.TipiDelGruppo(QStringLiteral("VENDITE")), slot({{0, "Fattura"}, {3, "Nota Credito"}}));

    // Slot 3 is no longer named, so its row has to go; only adding or updating rows would leave
    // Nota Credito behind.
    esito = gruppi.RegistraGruppo(QStringLiteral("Vendite"), slot({{0, "Fattura"}, {1, " Fattura  Accompagnatoria "}}));
    EXPECT_TRUE(esito.scritta);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("Vendite|0|Fattura"), QStringLiteral("Vendite|1| Fattura  Accompagnatoria ")}))
        << "an emptied slot loses its row; types are stored as typed";
    EXPECT_TRUE(gruppi.RegistraGruppo(QString(), slot({{2, "Scontrino"}})).scritta) << "a group without a name";
    EXPECT_EQ(gruppi.NomiGruppi(), (QStringList{QString(), QStringLiteral("Vendite")}));
}

TEST_F(NumberingGroups, ATypeOfAnotherGroupIsRefusedInAnyCase)
{
    ASSERT_TRUE(gruppi.RegistraGruppo(QStringLiteral("Fatturazione"), GruppiDocumenti::SlotStandard()).scritta);
    // Slots 4 and 6 match types of Fatturazione although the letters differ. Slot 0 is free, yet
    // it is not stored either: one conflict refuses the whole group.
    const auto proposta = slot({{0, "Ricevuta Fiscale"}, {4, "fattura accompagnatoria"}, {6, "FATTURA"}});
    EXPECT_EQ(gruppi.SlotInConflitto(QStringLiteral("Ricevute"), proposta), (QList<int>{4, 6}));
    const auto esito = gruppi.RegistraGruppo(QStringLiteral("Ricevute"), proposta);
    EXPECT_FALSE(esito.scritta);
    EXPECT_EQ(esito.conflitti, (QList<int>{4, 6}));
    EXPECT_EQ(gruppi.NomiGruppi(), QStringList{QStringLiteral("Fatturazione")}) << "nothing stored";
    // A group's own rows are left out of the search, otherwise it could not be saved again with
    // the types it already has.
    EXPECT_TRUE(gruppi.SlotInConflitto(QStringLiteral("FATTURAZIONE"), proposta).isEmpty()) << "its own group";
}

TEST_F(NumberingGroups, ATypeLongerThanADocumentsTypeIsRefused)
{
    const QString cinquanta(50, u'x');
    EXPECT_FALSE(GruppiDocumenti::TroppoLungo(cinquanta));
    // Trailing blanks do not count towards the limit of 50: 53 characters ending in three blanks
    // pass, 51 without blanks do not.
    EXPECT_FALSE(GruppiDocumenti::TroppoLungo(cinquanta + QStringLiteral("   ")));
    EXPECT_TRUE(GruppiDocumenti::TroppoLungo(cinquanta + u'y'));
    GruppiDocumenti::Slot s = slot({{0, "Fattura"}});
    s[2] = cinquanta + u'y';
    const auto esito = gruppi.RegistraGruppo(QStringLiteral("Lunghi"), s);
    EXPECT_FALSE(esito.scritta);
    EXPECT_EQ(esito.troppoLunghi, QList<int>{2});
    EXPECT_TRUE(righe().isEmpty());
}

TEST_F(NumberingGroups, TheStandardGroupingReplacesEveryGroup)
{
    ASSERT_TRUE(gruppi.RegistraGruppo(QStringLiteral("Vendite\\AZ1"), slot({{0, "Fattura\\AZ1"}})).scritta);
    ASSERT_TRUE(gruppi.RegistraGruppo(QStringLiteral("Altro"), slot({{0, "Nota Credito"}})).scritta);
    ASSERT_TRUE(gruppi.ImpostaParametriStandard());
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("Fatturazione|0|Fattura"), QStringLiteral("Fatturazione|1|Fattura Accompagnatoria")}));

    archivio.documento(QStringLiteral("Fattura"), "05/02/2025", 12);
    archivio.documento(QStringLiteral("Fattura Accompagnatoria"), "06/02/2025", 15);
    const NumerazioneDocumenti numerazione(archivio.stato, archivio.errori);
    // 12 and 15 belong to two types of one group, so the last number for Fattura is 15; counted by
    // itself it would be 12.
    EXPECT_EQ(numerazione.UltimoNumeroDocumento(QStringLiteral("Fattura"), giorno("01/07/2025")), 15);

    EXPECT_TRUE(gruppi.CancellaGruppo(QStringLiteral("fatturazione")));
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_TRUE(gruppi.CancellaGruppo(QStringLiteral("Nessuno"))) << "a name without rows";
}

TEST_F(NumberingGroups, TheSlotsOfferTheStandardTypesThenTheDocumentsOwn)
{
    archivio.documento(QStringLiteral("Nota Credito"), "05/02/2025", 1);
    archivio.documento(QStringLiteral("Fattura"), "05/02/2025", 1);
    archivio.documento(QStringLiteral("Bolla"), "05/02/2025", 1);
    archivio.documento(QStringLiteral("Fattura\\AZ1"), "05/02/2025", 1);
    archivio.documento(QString(), "05/02/2025", 2);
    // The two standard types come first, then the stored ones in alphabetical order. Fattura is
    // not listed twice, and the document without a type adds no entry.
    EXPECT_EQ(gruppi.TipiProposti(), (QStringList{QStringLiteral("Fattura"), QStringLiteral("Ricevuta Fiscale"),
                                                  QStringLiteral("Bolla"), QStringLiteral("Fattura\\AZ1"),
                                                  QStringLiteral("Nota Credito")}));
}

// Both places of a repeated type are marked, compared without regard to case. The blank slot 3 is
// not marked, though other slots are empty too.
TEST_F(NumberingGroups, ARepeatedSlotIsOnlyAWarning)
{
    const auto s = slot({{0, "Fattura"}, {2, "FATTURA"}, {3, "  "}, {4, "Bolla"}});
    EXPECT_TRUE(GruppiDocumenti::Ripetuto(s, 2));
    EXPECT_TRUE(GruppiDocumenti::Ripetuto(s, 0));
    EXPECT_FALSE(GruppiDocumenti::Ripetuto(s, 3));
    EXPECT_FALSE(GruppiDocumenti::Ripetuto(s, 4));
    EXPECT_TRUE(gruppi.RegistraGruppo(QStringLiteral("Doppio"), s).scritta);
    EXPECT_EQ(righe().size(), 3) << "both rows are stored";
}

// An apostrophe ends a text literal in SQL, so saving, reading, the conflict search and deleting
// must each keep the name and type out of the bare statement text or escape them.
TEST_F(NumberingGroups, NamesAndTypesWithApostrophesAreStoredFoundAndDeleted)
{
    ASSERT_TRUE(gruppi.RegistraGruppo(QStringLiteral("L'acconto"), slot({{1, "Fattura d'acconto"}})).scritta);
    EXPECT_EQ(gruppi.TipiDelGruppo(QStringLiteral("L'acconto"))[1], QStringLiteral("Fattura d'acconto"));
    EXPECT_EQ(gruppi.SlotInConflitto(QStringLiteral("Altro"), slot({{0, "FATTURA D'ACCONTO"}})), QList<int>{0});
    EXPECT_TRUE(gruppi.CancellaGruppo(QStringLiteral("L'acconto")));
    EXPECT_TRUE(righe().isEmpty());
}

} // namespace
