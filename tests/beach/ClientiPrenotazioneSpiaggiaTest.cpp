/*
 * Checks the two halves of choosing a beach booking's customers: searching the stored customers
 * for proposals, and putting a customer into the booking's list in memory. The search tests
 * compare against the keys the fixture collected while inserting its five customers. The list
 * tests touch no table and follow the holder mark as it moves from row to row.
 */
#include "beach/PrenotazioneSpiaggiaTestArchive.h"

#include "beach/ClientiPrenotazioneSpiaggia.h"

namespace vm::beach::test {

namespace {

using Clienti = ClientiPrenotazioneSpiaggia;

class ClientiSpiaggia : public SpiaggiaRulesTest
{
protected:
    ClientiSpiaggia()
    {
        // Inserted out of alphabetical order, with D'Angelo last, so an ordered result can't come
        // from insertion order alone.
        for (const auto &[cognome, nome] : {std::pair{"Bianchi", "Paolo"}, std::pair{"Rosa", "Anna"}, std::pair{"Rossi", "Mario"},
                                            std::pair{"Verdi", "Luca"}, std::pair{"D'Angelo", "Aldo"}})
            indici << archivio.riga(QStringLiteral("TabellaAnagrafiche"),
                                    {{"Cognome", QString::fromLatin1(cognome)},
                                     {"Nome", QString::fromLatin1(nome)},
                                     {"RagSociale", QString::fromLatin1(cognome) + u' ' + QString::fromLatin1(nome)}});
    }
    // Keys in order of insertion: 0 is Bianchi, 1 Rosa, 2 Rossi, 3 Verdi, 4 D'Angelo.
    QList<std::int32_t> indici;
};

TEST_F(ClientiSpiaggia, TheProposalsRunFromTheTypedTextOnPaddedToEight)
{
    const auto db = archivio.db();
    const Clienti::Proposte ros = Clienti::cerca(db, Clienti::Campo::Cognome, QStringLiteral("Ros"));
    // The typed text is a starting point, not a filter: Verdi doesn't begin with "Ros" but sorts
    // after it, while Bianchi and D'Angelo sort before it and are left out. Three found plus five
    // blanks make eight.
    EXPECT_EQ(ros.testi, (QStringList{QStringLiteral("Rosa - Anna"), QStringLiteral("Rossi - Mario"), QStringLiteral("Verdi - Luca"), QString(),
                                      QString(), QString(), QString(), QString()}));
    // The keys are not padded: three keys for eight texts, so a position taken from the texts must
    // be checked against this size.
    EXPECT_EQ(ros.indici, (QList<std::int32_t>{indici[1], indici[2], indici[3]}));
    // With nothing found the texts are empty too, not eight blanks.
    const Clienti::Proposte nulla = Clienti::cerca(db, Clienti::Campo::Cognome, QStringLiteral("zzz"));
    EXPECT_TRUE(nulla.testi.isEmpty());
    EXPECT_TRUE(nulla.indici.isEmpty());
    // The apostrophe has to be treated as part of the name and not as the end of an SQL text.
    EXPECT_EQ(Clienti::cerca(db, Clienti::Campo::Cognome, QStringLiteral("D'Angelo")).testi.value(0), QStringLiteral("D'Angelo - Aldo"));
    // Searching by first name also puts it first in the text; from "Mar" on come Mario and Paolo.
    EXPECT_EQ(Clienti::cerca(db, Clienti::Campo::Nome, QStringLiteral("Mar")).testi.mid(0, 2),
              (QStringList{QStringLiteral("Mario - Rossi"), QStringLiteral("Paolo - Bianchi")}));
    EXPECT_EQ(Clienti::cerca(db, Clienti::Campo::RagSociale, QStringLiteral("Ros")).testi.value(0), QStringLiteral("Rosa Anna"));
    EXPECT_TRUE(Clienti::cerca(db, Clienti::Campo::RagSociale, QStringLiteral("zzz")).testi.isEmpty());
}

TEST_F(ClientiSpiaggia, AHolderTakesTheMarkFromEveryOtherRow)
{
    QList<ClienteSpiaggia> clienti;
    ClienteSpiaggia c;
    for (const char *nome : {"Uno", "Due", "Tre"}) {
        c[ClienteSpiaggia::RagSociale] = QString::fromLatin1(nome);
        // Position 0 appends. Each new customer asks for the mark, so after the loop the last one,
        // Tre, has it.
        Clienti::inserisci(clienti, 0, c, true);
    }
    EXPECT_EQ(clienti[2][ClienteSpiaggia::ClienteIntestatario], QStringLiteral("1"));
    clienti[1][ClienteSpiaggia::Indice] = QStringLiteral("55");
    c[ClienteSpiaggia::RagSociale] = QStringLiteral("Due bis");
    // Positions count from 1, so 2 replaces clienti[1]. The row keeps its key 55 although c was
    // given none; losing it would cut the link to the stored row.
    EXPECT_EQ(Clienti::inserisci(clienti, 2, c, true), 2);
    // A row that loses the mark is blanked, while one added without it gets "0", as the last check
    // shows. Code testing for the holder should therefore compare with "1".
    EXPECT_EQ(clienti[0][ClienteSpiaggia::ClienteIntestatario], QString());
    EXPECT_EQ(clienti[1][ClienteSpiaggia::ClienteIntestatario], QStringLiteral("1"));
    EXPECT_EQ(clienti[2][ClienteSpiaggia::ClienteIntestatario], QString());
    EXPECT_EQ(clienti[1][ClienteSpiaggia::Indice], QStringLiteral("55"));
    EXPECT_EQ(clienti[1][ClienteSpiaggia::RagSociale], QStringLiteral("Due bis"));
    // A customer already in the list can be added again.
    Clienti::inserisci(clienti, 0, c, false);
    EXPECT_EQ(clienti.size(), 4);
    EXPECT_EQ(clienti[3][ClienteSpiaggia::ClienteIntestatario], QStringLiteral("0"));
}

} // namespace

} // namespace vm::beach::test
