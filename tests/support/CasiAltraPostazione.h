#pragma once

// The cases of a save that may win over another workstation's write only after a question: what
// the other workstation did between the form's load and the save, and how the operator answers.

#include "db/Database.h"
#include "ui/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace vm::test {

enum class Altrove {
    Modifica, // the row was changed
    Cancella, // the row was deleted
    Aggiunge, // a row was added (a set of rows: a floor)
};

enum class Risposta {
    Si,         // Yes: the save does what the form's rules do
    NoRicarica, // No, then Yes to reloading: the form shows what is stored
    NoResta,    // No, then No: the typing stays, nothing written
};

struct CasoAltraPostazione {
    const char *nome;
    Altrove altrove;
    Risposta risposta;
};

// Each thing another workstation does to one row, answered each way.
inline const CasoAltraPostazione CasiRiga[] = {
    {"ModificataSi", Altrove::Modifica, Risposta::Si},          {"ModificataNoRicarica", Altrove::Modifica, Risposta::NoRicarica},
    {"ModificataNoResta", Altrove::Modifica, Risposta::NoResta}, {"CancellataSi", Altrove::Cancella, Risposta::Si},
    {"CancellataNoRicarica", Altrove::Cancella, Risposta::NoRicarica}, {"CancellataNoResta", Altrove::Cancella, Risposta::NoResta},
};

inline std::string nomeCaso(const ::testing::TestParamInfo<CasoAltraPostazione> &info)
{
    return info.param.nome;
}

// The question that names the record, answered as the case says, then the offer to reload after
// No. `record` as the form names it ("la riga del listino Base"), of its gender.
inline void attendiDomanda(ui::ScriptedDialogs &dialogs, const QString &record, bool femminile, const CasoAltraPostazione &caso)
{
    const QString o = femminile ? QStringLiteral("a") : QStringLiteral("o");
    const QString la = femminile ? QStringLiteral("la") : QStringLiteral("lo");
    const QString domanda = caso.altrove == Altrove::Cancella
                                ? QStringLiteral("Attenzione, %1 è stat%2 cancellat%2 da un'altra postazione dopo la sua apertura. "
                                                 "Registrar%3 di nuovo?")
                                : QStringLiteral("Attenzione, %1 è stat%2 modificat%2 da un'altra postazione dopo la sua apertura. "
                                                 "Sovrascriver%3 con i dati mostrati?");
    dialogs.expectMessage(domanda.arg(record, o, la))
        .buttons(ui::Buttons::YesNo)
        .icon(ui::Icon::Question)
        .defaultButton(ui::Answer::No)
        .answer(caso.risposta == Risposta::Si ? ui::Answer::Yes : ui::Answer::No);
    if (caso.risposta != Risposta::Si)
        dialogs.expectMessage(QStringLiteral("Ricaricare %1 dall'archivio? Le modifiche non registrate andranno perse.").arg(record))
            .buttons(ui::Buttons::YesNo)
            .defaultButton(ui::Answer::No)
            .answer(caso.risposta == Risposta::NoRicarica ? ui::Answer::Yes : ui::Answer::No);
}

// The delete of a row that another workstation changed since the form loaded it: refused, then
// the offer to reload, answered each way. After a reload the delete goes through; without one the
// form still holds the row as it loaded it, and a second delete is refused again.
struct CasoCancellazione {
    const char *nome;
    bool ricarica;
};

inline const CasoCancellazione CasiCancellazione[] = {{"Ricarica", true}, {"Resta", false}};

inline std::string nomeCasoCancellazione(const ::testing::TestParamInfo<CasoCancellazione> &info)
{
    return info.param.nome;
}

// The same two answers for a fixture that takes the cases of a save: the row changed elsewhere,
// then the offer to reload answered Yes (NoRicarica) or No (NoResta).
inline const CasoAltraPostazione CasiCancellazioneRiga[] = {{"Ricarica", Altrove::Modifica, Risposta::NoRicarica},
                                                          {"Resta", Altrove::Modifica, Risposta::NoResta}};

inline CasoCancellazione cancellazione(const CasoAltraPostazione &caso)
{
    return {caso.nome, caso.risposta == Risposta::NoRicarica};
}

// The refusal that names `record` as the form names it, of its gender, then the offer to reload.
inline void attendiRifiutoCancellazione(ui::ScriptedDialogs &dialogs, const QString &record, bool femminile, bool ricarica)
{
    const QString o = femminile ? QStringLiteral("a") : QStringLiteral("o");
    const QString la = femminile ? QStringLiteral("la") : QStringLiteral("lo");
    dialogs.expectMessage(QStringLiteral("Attenzione, %1 è stat%2 modificat%2 da un'altra postazione dopo la sua apertura: "
                                         "ricaricar%3 prima di eliminar%3.")
                              .arg(record, o, la))
        .buttons(ui::Buttons::Ok)
        .icon(ui::Icon::Exclamation);
    dialogs.expectMessage(QStringLiteral("Ricaricare %1 dall'archivio? Le modifiche non registrate andranno perse.").arg(record))
        .buttons(ui::Buttons::YesNo)
        .defaultButton(ui::Answer::No)
        .answer(ricarica ? ui::Answer::Yes : ui::Answer::No);
}

// One statement run on a connection of its own, as another workstation writes.
inline void scriveAltrove(const QString &archivio, const QString &sql, const db::Params &parametri = {})
{
    const db::Database altra = db::Database::openSeparate(archivio);
    altra.execute(sql, parametri);
}

// A row picked on a form, then changed at another workstation, deleted by the operator: the form's
// own question before a delete (`domanda`, none when empty) answered Yes, the refusal naming
// `record` and the offer to reload answered as the case says; nothing is deleted. Then a second
// delete: after the reload it deletes (`eseguita` expects what the form then says), without it
// it is refused again. `casella` shows the changed column, `caricato` as loaded, `ricaricato` after
// the reload; `archiviate` gives that column of every row stored. A form whose reload empties its
// boxes and reads its list again has the row picked again by `riprendi`.
struct ProvaCancellazione {
    QString archivio;
    QString modifica; // the other workstation's statement: the row's column set to "Altrove" (or `altrove`)
    QString domanda;
    QString record;
    bool femminile = true;
    QAbstractButton *bottone = nullptr;
    const QLineEdit *casella = nullptr;
    QString caricato;
    std::function<QStringList()> archiviate = {};
    std::function<void()> eseguita = {};
    QString ricaricato = QStringLiteral("Altrove");
    std::function<void()> riprendi = {};
    QString altrove = QStringLiteral("Altrove"); // the column as `archiviate` gives it after `modifica`
};

inline void premi(QAbstractButton *bottone)
{
    bottone->setFocus();
    QTest::keyClick(bottone, Qt::Key_Space);
}

inline void cancellaDopoAltraPostazione(const CasoCancellazione &caso, ui::ScriptedDialogs &dialogs, const ProvaCancellazione &p)
{
    ASSERT_EQ(p.casella->text(), p.caricato);
    scriveAltrove(p.archivio, p.modifica);
    if (!p.domanda.isEmpty())
        dialogs.expectMessage(p.domanda).answer(ui::Answer::Yes);
    attendiRifiutoCancellazione(dialogs, p.record, p.femminile, caso.ricarica);
    premi(p.bottone);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(p.archiviate(), QStringList{p.altrove}) << "nothing is deleted";
    EXPECT_EQ(p.casella->text(), caso.ricarica ? p.ricaricato : p.caricato);
    if (caso.ricarica && p.riprendi)
        p.riprendi();

    if (!p.domanda.isEmpty())
        dialogs.expectMessage(p.domanda).answer(ui::Answer::Yes);
    if (!caso.ricarica)
        attendiRifiutoCancellazione(dialogs, p.record, p.femminile, false);
    else if (p.eseguita)
        p.eseguita();
    premi(p.bottone);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(p.archiviate(), caso.ricarica ? QStringList{} : QStringList{p.altrove});
}

// The row `indice` of `tabella` as the other workstation leaves it: its `campo` set to `valore`, or
// the row deleted, on a connection of its own. A row changed is still there, so the form's own
// update question (`domandaAggiornamento`) comes first, answered Yes; then the question about the
// other workstation, named `record`, answered as the case says.
struct RigaAltrove {
    QString archivio;
    QString tabella;
    std::int32_t indice = 0;
    QString campo;
    db::Value valore;
};

inline void scriveAltrove(const CasoAltraPostazione &caso, const RigaAltrove &riga, ui::ScriptedDialogs &dialogs,
                          const QString &domandaAggiornamento, const QString &record, bool femminile = true)
{
    const db::Database altra = db::Database::openSeparate(riga.archivio);
    if (caso.altrove == Altrove::Modifica) {
        altra.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Indice = ?").arg(riga.tabella, riga.campo), {riga.valore, riga.indice});
        dialogs.expectMessage(domandaAggiornamento).answer(ui::Answer::Yes);
    } else {
        altra.execute(QStringLiteral("DELETE FROM %1 WHERE Indice = ?").arg(riga.tabella), {riga.indice});
    }
    attendiDomanda(dialogs, record, femminile, caso);
}

// What a case leaves: after Yes, what the form's rules write (`scritte`); after No, what the other
// workstation left (`altrove`); the box the operator typed into shows, after the reload, the
// value stored (`ricaricato`, or nothing when the row is gone), after No and No what was typed.
struct EsitoAtteso {
    QStringList scritte;
    QStringList altrove;
    QString ricaricato;
    QString digitato;
};

inline void controllaEsito(const CasoAltraPostazione &caso, const QStringList &archivio, const QLineEdit *box, const EsitoAtteso &atteso)
{
    switch (caso.risposta) {
    case Risposta::Si:
        EXPECT_EQ(archivio, atteso.scritte);
        break;
    case Risposta::NoRicarica:
        EXPECT_EQ(archivio, atteso.altrove);
        EXPECT_EQ(box->text(), caso.altrove == Altrove::Modifica ? atteso.ricaricato : QString());
        break;
    case Risposta::NoResta:
        EXPECT_EQ(archivio, atteso.altrove);
        EXPECT_EQ(box->text(), atteso.digitato);
        break;
    }
}

// What the operator types over a box: its whole text selected by the keys, then the new text.
inline void digitaSopra(QLineEdit *box, const QString &testo)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, testo);
}

// The window shown and active, so that the focus and the keys reach it as the operator's do.
inline void attiva(QWidget &finestra)
{
    finestra.show();
    finestra.activateWindow();
    QApplication::setActiveWindow(&finestra);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(QApplication::activeWindow(), &finestra);
}

// A window of a table of types (room and hall types, the beach catalogue) and the row of it that
// the tests change: its table, the column of its name, its update question, how the questions
// name it.
struct TabellaProva {
    QString tabella;
    QString campoNome;
    QString domandaAggiornamento;
    QString record;
    bool femminile = true;
};

// The type shown in the window `f` (picked from its list, its name "Prima" in `nome`) saved after
// another workstation changed its name to "Altrove", or deleted it: the operator types "Nuova"
// over the name and presses the save button by its key, answering as the case says; then what is
// stored (`nomi`: the names stored) and what the window shows.
template <class F>
void salvaTipologiaDopoAltraPostazione(F &f, QLineEdit *nome, const TabellaProva &t, const CasoAltraPostazione &caso,
                                      ui::ScriptedDialogs &dialogs, const QString &archivio, std::int32_t indice,
                                      const std::function<QStringList()> &nomi)
{
    ASSERT_EQ(nome->text(), QStringLiteral("Prima"));
    digitaSopra(nome, QStringLiteral("Nuova"));
    scriveAltrove(caso, {archivio, t.tabella, indice, t.campoNome, QStringLiteral("Altrove")}, dialogs, t.domandaAggiornamento, t.record,
                  t.femminile);
    f.Command2->setFocus();
    QTest::keyClick(f.Command2, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());

    // Yes: rewritten, or added again, and the boxes emptied for the next; No: as stored now.
    controllaEsito(caso, nomi(), nome,
                   {{"Nuova"}, caso.altrove == Altrove::Modifica ? QStringList{"Altrove"} : QStringList{}, QStringLiteral("Altrove"),
                    QStringLiteral("Nuova")});
    if (caso.risposta == Risposta::Si) {
        EXPECT_EQ(nome->text(), QString());
    }
}

} // namespace vm::test
