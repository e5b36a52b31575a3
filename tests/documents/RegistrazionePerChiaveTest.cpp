// The lines of a document the form loaded are saved by their keys: each line of the form takes the
// stored line of its place, so that a line that did not change stays as stored and a changed one
// is edited in its row.
#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

using vm::documents::EsitoCaricamento;
using vm::documents::test::MotoreTest;
using vm::documents::test::riga;
namespace col = vm::documents;

namespace {

class DocumentSaveByKey : public MotoreTest
{
protected:
    bool salva(bool esistente)
    {
        if (esistente)
            dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"), true);
        dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
        motore.doc.DocumentoModificato = true;
        return motore.Registra_Click().registrato;
    }
    // Each stored line: which of the rows first stored it is (0 for a row added since), its
    // place, its description and the unit no window of the program writes.
    QStringList linee() const
    {
        QStringList out;
        for (const QString &r : righe(QStringLiteral("SELECT IndiceRiga, RigaDoc, Descrizione, um FROM Righe ORDER BY RigaDoc"))) {
            const QStringList campi = r.split(u'|');
            out << QString::number(int(prime.indexOf(campi[0].toLongLong()) + 1)) + u'|' + campi[1] + u'|' + campi[2] + u'|' + campi[3];
        }
        return out;
    }
    QList<std::int64_t> prime;
};

TEST_F(DocumentSaveByKey, ALineIsWrittenInTheRowOfItsPlaceAndOnlyWhenItChanged)
{
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("3"));
    motore.doc.RigheFatt = {riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("10")),
                            riga(QStringLiteral("Colazione"), QStringLiteral("2"), QStringLiteral("10,00"), QStringLiteral("10")),
                            riga(QStringLiteral("Cena"), QStringLiteral("1"), QStringLiteral("30,00"), QStringLiteral("10"))};
    ASSERT_TRUE(salva(false));
    for (const QString &k : righe(QStringLiteral("SELECT IndiceRiga FROM Righe ORDER BY RigaDoc")))
        prime << k.toLongLong();
    ASSERT_EQ(prime.size(), 3);
    // A unit an older archive holds on its lines.
    archivio.db.execute(QStringLiteral("UPDATE Righe SET um = 'pz'"));
    const QStringList intere{QStringLiteral("1|1|Camera|pz"), QStringLiteral("2|2|Colazione|pz"), QStringLiteral("3|3|Cena|pz")};
    ASSERT_EQ(linee(), intere);

    // Loaded and saved as it is: every line stays in its row, as it was.
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    ASSERT_TRUE(salva(true));
    EXPECT_EQ(linee(), intere);

    // The second line changed and a fourth added: both written whole, as a line written anew is,
    // the others as they were.
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    motore.doc.RigheFatt[1][col::ColDescrizione] = QStringLiteral("Colazione doppia");
    motore.doc.RigheFatt.push_back(riga(QStringLiteral("Parcheggio"), QStringLiteral("1"), QStringLiteral("5,00"), QStringLiteral("10")));
    ASSERT_TRUE(salva(true));
    EXPECT_EQ(linee(), (QStringList{QStringLiteral("1|1|Camera|pz"), QStringLiteral("2|2|Colazione doppia|NULL"),
                                    QStringLiteral("3|3|Cena|pz"), QStringLiteral("0|4|Parcheggio|NULL")}));

    // The first taken out: each line after it takes the row of the place it moves to, the last
    // row goes.
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    motore.doc.RigheFatt.erase(motore.doc.RigheFatt.begin());
    ASSERT_TRUE(salva(true));
    EXPECT_EQ(linee(), (QStringList{QStringLiteral("1|1|Colazione doppia|NULL"), QStringLiteral("2|2|Cena|NULL"),
                                    QStringLiteral("3|3|Parcheggio|NULL")}));
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{QStringLiteral("1")});
}

TEST_F(DocumentSaveByKey, ALineWrittenAgainTakesNothingOfAColumnAddedElsewhereSinceTheLoad)
{
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("4"));
    motore.doc.RigheFatt = {riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("10")),
                            riga(QStringLiteral("Colazione"), QStringLiteral("2"), QStringLiteral("10,00"), QStringLiteral("10")),
                            riga(QStringLiteral("Cena"), QStringLiteral("1"), QStringLiteral("30,00"), QStringLiteral("10"))};
    ASSERT_TRUE(salva(false));
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    // Another workstation gives the lines a column of its own, and a value in it, after the load.
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Appunto VARCHAR(20)"));
        altra.execute(QStringLiteral("UPDATE Righe SET Appunto = 'altrove', um = 'pz'"));
    }
    motore.doc.RigheFatt[1][col::ColDescrizione] = QStringLiteral("Colazione doppia");
    ASSERT_TRUE(salva(true));
    // The line written is written whole, the column added included; the others stay as stored.
    EXPECT_EQ(righe(QStringLiteral("SELECT RigaDoc, Descrizione, um, Appunto FROM Righe ORDER BY RigaDoc")),
              (QStringList{QStringLiteral("1|Camera|pz|altrove"), QStringLiteral("2|Colazione doppia|NULL|NULL"),
                           QStringLiteral("3|Cena|pz|altrove")}));

    // Loaded and saved again with the table as it is now: the same.
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    motore.doc.RigheFatt[2][col::ColDescrizione] = QStringLiteral("Cena tardi");
    ASSERT_TRUE(salva(true));
    EXPECT_EQ(righe(QStringLiteral("SELECT RigaDoc, Descrizione, um, Appunto FROM Righe ORDER BY RigaDoc")),
              (QStringList{QStringLiteral("1|Camera|pz|altrove"), QStringLiteral("2|Colazione doppia|NULL|NULL"),
                           QStringLiteral("3|Cena tardi|NULL|NULL")}));
}

TEST_F(DocumentSaveByKey, TheHeaderIsStoredFieldByFieldWithTheCompanyAndWithout)
{
    chiave(fattura, QStringLiteral("11/03/2025"), QStringLiteral("5"));
    motore.doc.RigheFatt = {riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("10"))};
    struct Passo {
        bool multiAzienda;
        const char *azienda;
        const char *ragioneSociale;
        const char *annotazioni;
        const char *memorizzata; // the header's company, name and notes as stored then
    };
    const Passo passi[] = {
        {true, "02", "Rossi Mario", "prima", "02|Rossi Mario|prima"},
        {false, "03", "Rossi Maria", "seconda", "02|Rossi Maria|seconda"}, // the company stays as stored
        {true, "03", "Zeta srl", "terza", "03|Zeta srl|terza"},
        {false, "", "Alberti Gino", "quarta", "03|Alberti Gino|quarta"},
    };
    bool esistente = false;
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.memorizzata);
        motore.setMultiAzienda(p.multiAzienda);
        motore.doc.CodiceAzienda = QString::fromLatin1(p.azienda);
        motore.doc.RagSociale = QString::fromLatin1(p.ragioneSociale);
        motore.doc.Annotazioni = QString::fromLatin1(p.annotazioni);
        ASSERT_TRUE(salva(esistente));
        esistente = true;
        EXPECT_EQ(righe(QStringLiteral("SELECT CodiceAzienda, RagSociale, Annotazioni FROM Testate")),
                  QStringList{QString::fromLatin1(p.memorizzata)});
        EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc, TipoDoc, Pagamento FROM Testate")), QStringList{QStringLiteral("5|Fattura|")});
    }
}

} // namespace
