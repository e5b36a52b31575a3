/*
 * Answers two questions before a floor is saved and turns the answers into the text of a warning.
 * One query lists the rooms stored on the floor; the other compares that list with the grid's
 * cells and keeps those that would vanish from the plan while a booking still names them. Both
 * read the archive through the error routine and write nothing. The two question builders are
 * static and work on the lists handed to them.
 */
#include "rooms/PianoDaRegistrare.h"

#include "rooms/StrutturaCamere.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <algorithm>

namespace vm::rooms {

PianoDaRegistrare::PianoDaRegistrare(shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori)
{
}

QStringList PianoDaRegistrare::camere(std::int32_t piano) const
{
    return m_errori.columnTexts(m_stato.programma.PercorsoArchivio,
                                QStringLiteral("SELECT NroCamera FROM TabellaStrutturaCamere WHERE NroPiano = ? AND NroCamera <> ''"
                                               " ORDER BY Y, X, Indice"),
                                {piano});
}

// With 201, 202 and 203 stored and 201 alone in the grid, 202 and 203 are looked at. If 202 also
// stands on another floor and 203 has a booking, the answer is 203. An archive that does not open
// gives an empty list.
QStringList PianoDaRegistrare::prenotateTolte(std::int32_t piano, const std::vector<CellaPianta> &celle, bool multiAzienda) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return {};
    // A cell may carry a company code after the room number, so the number is cut out before the
    // comparison.
    const auto nellaGriglia = [&](const QString &numero) {
        return std::any_of(celle.begin(), celle.end(), [&](const CellaPianta &c) {
            return vm::db::TextRules::compare(StrutturaCamere::SezioneCameraAzienda(c.testo, QStringLiteral("NroCamera"), multiAzienda),
                                              numero)
                   == 0; // as the archive compares room numbers
        });
    };
    return m_errori.value(
        [&] {
            QStringList tolte;
            for (const QString &numero : db->columnTexts(
                     QStringLiteral("SELECT NroCamera FROM TabellaStrutturaCamere WHERE NroPiano = ? AND NroCamera <> '' ORDER BY Y, X, Indice"),
                     {piano})) {
                if (nellaGriglia(numero))
                    continue;
                // The same number on another floor keeps the room in the plan, so its bookings
                // still find it.
                const bool altrove =
                    db->scalar(QStringLiteral("SELECT count(*) FROM TabellaStrutturaCamere WHERE NroCamera = ? AND NroPiano <> ?"),
                               {numero, piano})
                        .toLong()
                    > 0;
                const bool prenotata =
                    db->scalar(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE NroCamera = ? AND Tipo = 'PrenotazioneCamera'"),
                               {numero})
                        .toLong()
                    > 0;
                if (!altrove && prenotata)
                    tolte << numero;
            }
            return tolte;
        },
        QStringList());
}

QString PianoDaRegistrare::domandaNonCaricato(std::int32_t piano, const QStringList &camere)
{
    return QStringLiteral("Attenzione! Il piano ") + QString::number(piano) + QStringLiteral(" non è stato caricato: registrando, la griglia")
           + QStringLiteral(" sostituisce le sue camere ") + camere.join(QStringLiteral(", ")) + QStringLiteral(".\n\nContinuare?");
}

QString PianoDaRegistrare::domandaPrenotate(const QStringList &camere)
{
    // The wording is split because Italian needs the singular for one room; the plural form joins
    // the numbers with commas.
    if (camere.size() == 1)
        return QStringLiteral("Attenzione! La camera ") + camere.constFirst()
               + QStringLiteral(" ha delle prenotazioni e verrà tolta dalla struttura delle camere.\n\nContinuare?");
    return QStringLiteral("Attenzione! Le camere ") + camere.join(QStringLiteral(", "))
           + QStringLiteral(" hanno delle prenotazioni e verranno tolte dalla struttura delle camere.\n\nContinuare?");
}

} // namespace vm::rooms
