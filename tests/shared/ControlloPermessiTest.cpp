/*
 * Checks how rights are read from a StatoGlobale: the administrator's name, the flag that opens an
 * area, the read-only flag that some areas add to it, and the gate to administration. Each test
 * builds a state with utente() and questions a ControlloPermessi made from it. Several tests
 * change flags after the checker exists and expect new answers, so it must look at the caller's
 * state at each question, and that state must outlive it.
 */
#include "shared/ControlloPermessi.h"

#include <gtest/gtest.h>

using vm::shared::ControlloPermessi;
using vm::shared::StatoGlobale;
using Area = ControlloPermessi::Area;
using Azione = ControlloPermessi::Azione;

namespace {

StatoGlobale utente(const QString &nome)
{
    StatoGlobale stato;
    stato.programma.UtenteCorrente = nome;
    return stato;
}

TEST(ControlloPermessi, TheAdministratorInAnyCaseMayDoEverything)
{
    for (const char *nome : {"Amministratore", "AMMINISTRATORE", "amministratore"}) {
        const StatoGlobale stato = utente(QString::fromLatin1(nome));
        const ControlloPermessi permessi(stato);
        EXPECT_TRUE(permessi.amministratore()) << nome;
        EXPECT_TRUE(permessi.amministrazione()) << nome;
        // The loop relies on the areas being numbered from 0 without gaps and on StampaTotFattRic
        // being the last. An area added after it would go untested here and in
        // EachAreaAnswersToItsOwnFlags.
        for (int a = 0; a <= int(Area::StampaTotFattRic); ++a) {
            EXPECT_TRUE(permessi.consente(Area(a), Azione::Modifica)) << nome << a;
            EXPECT_FALSE(permessi.soloLettura(Area(a)));
        }
    }
    // A name that only looks like it is an ordinary user without rights.
    const StatoGlobale quasi = utente(QStringLiteral("Amministratore "));
    EXPECT_FALSE(ControlloPermessi(quasi).amministratore());
    EXPECT_FALSE(ControlloPermessi(quasi).consente(Area::Documenti));
}

TEST(ControlloPermessi, AnAreaFlagOpensTheAreaAndItsReadOnlyVariantRefusesChanges)
{
    StatoGlobale stato = utente(QStringLiteral("Rossi"));
    const ControlloPermessi permessi(stato);
    EXPECT_FALSE(permessi.consente(Area::Documenti));
    EXPECT_FALSE(permessi.consente(Area::Documenti, Azione::Modifica));

    stato.permessi.PermessoDocumenti = true;
    EXPECT_TRUE(permessi.consente(Area::Documenti));
    EXPECT_TRUE(permessi.consente(Area::Documenti, Azione::Modifica));
    EXPECT_FALSE(permessi.soloLettura(Area::Documenti));

    // Both flags are now up: reading stays open while Modifica is refused, so the read-only flag
    // narrows the area's right and does not replace it.
    stato.permessi.PermessoDocumentiSoloLettura = true;
    EXPECT_TRUE(permessi.consente(Area::Documenti));
    EXPECT_FALSE(permessi.consente(Area::Documenti, Azione::Modifica));
    EXPECT_TRUE(permessi.soloLettura(Area::Documenti));

    // The read-only flag alone opens nothing.
    stato.permessi.PermessoDocumenti = false;
    EXPECT_FALSE(permessi.consente(Area::Documenti));
    EXPECT_FALSE(permessi.soloLettura(Area::Documenti));

    // An area without a read-only variant: the flag is all.
    stato.permessi.PermessoSveglie = true;
    EXPECT_TRUE(permessi.consente(Area::Sveglie, Azione::Modifica));
}

TEST(ControlloPermessi, EachAreaAnswersToItsOwnFlags)
{
    // Raising one flag opens exactly its area; the seven read-only variants pair with their areas.
    int soloLettura = 0;
    for (int a = 0; a <= int(Area::StampaTotFattRic); ++a) {
        StatoGlobale stato = utente(QStringLiteral("Rossi"));
        // flag() gives a pointer to member, which lets the loop raise a right by its area number.
        // The inner loop then expects true just where b equals a, so two areas sharing one flag
        // would fail.
        stato.permessi.*ControlloPermessi::flag(Area(a)) = true;
        const ControlloPermessi permessi(stato);
        for (int b = 0; b <= int(Area::StampaTotFattRic); ++b)
            EXPECT_EQ(permessi.consente(Area(b)), a == b) << a << ' ' << b;
        // A null member pointer means the area has no read-only variant and is skipped. The count
        // after the loop keeps a pairing that went missing from passing unnoticed.
        if (const ControlloPermessi::Flag ro = ControlloPermessi::flagSoloLettura(Area(a))) {
            ++soloLettura;
            stato.permessi.*ro = true;
            EXPECT_TRUE(permessi.soloLettura(Area(a))) << a;
        }
    }
    EXPECT_EQ(soloLettura, 7);
}

TEST(ControlloPermessi, AdministrationNeedsTheAdministratorOrThePassedGate)
{
    StatoGlobale stato = utente(QStringLiteral("Rossi"));
    stato.permessi.PermessoDocumenti = true;
    const ControlloPermessi permessi(stato);
    EXPECT_FALSE(permessi.amministrazione());
    // The gate opens administration without making Rossi the administrator; the documents right
    // raised above was not enough for it.
    stato.programma.PasswordAmministratoreVerificata = true;
    EXPECT_TRUE(permessi.amministrazione());
    EXPECT_FALSE(permessi.amministratore());
}

} // namespace
