/*
 * Keeps the extras of a booking as lines of text cells and moves an entry between the panel's Voce
 * and those lines. controlla judges an entry before inserisci stores it; togli takes a line out
 * and hands it back as a Voce, which inserisci can put back in the same place. The methods share
 * m_righe, and each one that adds or removes a line renumbers IndiceRiga afterwards, so that the
 * stored positions follow the order of the lines.
 */
#include "bookings/RigheAccessori.h"

#include "bookings/CampiScheda.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace vm::bookings {

std::optional<rooms::Rifiuto> RigheAccessori::controlla(const Voce &voce, const QString &descrizioneImposta)
{
    if (!CampiScheda::data(voce.data))
        return rooms::Rifiuto{QStringLiteral("Valorizzare correttamente la data"), QStringLiteral("Data")};
    // A number typed wrong is refused, never read as another one ("1,234,50" is no 1,23).
    const std::array<std::tuple<const QString *, QString, const char *>, 2> numeri{
        {{&voce.qta, QStringLiteral("Qtà"), "Qta"}, {&voce.prezzo, QStringLiteral("Prezzo"), "Prezzo"}}};
    for (const auto &[testo, nome, campo] : numeri)
        if (!shared::NumeroDigitatoCorretto(*testo))
            return rooms::Rifiuto{shared::MessaggioNumeroErrato(nome, *testo), QString::fromLatin1(campo)};
    // The rate: a negative one keeps its designed message; any other is read as every rate box
    // reads it, from 0 to 100.
    if (shared::LeggiNumeroDigitato(voce.iva).value_or(0) < 0)
        return rooms::Rifiuto{QStringLiteral("Valorizzare campo ") + descrizioneImposta, QStringLiteral("Iva")};
    if (const shared::NumeroLetto iva = shared::LeggiNumeroCampo(voce.iva, descrizioneImposta, shared::RegolaNumero::aliquota()); !iva)
        return rooms::Rifiuto{iva.messaggio, QStringLiteral("Iva")};
    // Only zero is refused by this test; a negative quantity gets through it.
    if (CampiScheda::importo(voce.qta) == 0)
        return rooms::Rifiuto{QStringLiteral("Valorizzare campo Qtà"), QStringLiteral("Qta")};
    return std::nullopt;
}

int RigheAccessori::inserisci(const Voce &voce)
{
    const int posizione = CampiScheda::numero(voce.indiceRiga);
    int at = conteggio();
    // Position 0 means the end of the list; others are counted from 1 and held within it. With
    // three lines, 2 gives index 1, 9 gives index 3 (after the last) and -4 gives index 0.
    if (posizione != 0)
        at = std::clamp(posizione, 1, conteggio() + 1) - 1;
    const std::int32_t indice = CampiScheda::numero(voce.indiceMovimento);
    const std::optional<vm::DateTime> giorno = CampiScheda::data(voce.data);
    // The cells are given by place, so their order must stay that of the column constants togli
    // reads them back with. A movement key of 0 is written as an empty cell, and a date that does
    // not read is kept as typed.
    m_righe.inserisci(at, {indice != 0 ? QString::number(indice) : QString(),
                           QString::number(posizione),
                           QString(),
                           QString::number(CampiScheda::numero(voce.indiceAccessorio)),
                           giorno ? giorno->toDateText() : voce.data,
                           voce.tipo,
                           voce.descrizione,
                           CampiScheda::numeroSemplice(CampiScheda::importo(voce.qta)),
                           CampiScheda::numeroSemplice(CampiScheda::importo(voce.prezzo)),
                           CampiScheda::numeroSemplice(CampiScheda::importo(voce.iva)),
                           voce.nroCamera});
    m_righe.rinumera(IndiceRiga);
    return at;
}

RigheAccessori::Voce RigheAccessori::togli(int riga)
{
    // The cells are copied before the line goes, and the position is the one it had before the
    // renumbering. `riga` must name an existing line, since at() does not tolerate a missing cell.
    const QStringList c = m_righe.riga(riga);
    Voce voce;
    const std::int32_t indice = CampiScheda::numero(c.at(Indice));
    voce.indiceMovimento = indice != 0 ? QString::number(indice) : QString();
    voce.indiceRiga = c.at(IndiceRiga);
    voce.indiceAccessorio = c.at(IndiceAccessorio);
    voce.data = c.at(Data);
    voce.tipo = c.at(Tipo);
    voce.descrizione = c.at(Descrizione);
    voce.qta = c.at(Qta);
    voce.prezzo = c.at(Prezzo);
    voce.iva = c.at(Iva);
    voce.nroCamera = c.at(NroCamera);
    m_righe.rimuovi(riga);
    m_righe.rinumera(IndiceRiga);
    return voce;
}

void RigheAccessori::rimetti(const QStringList &celle)
{
    const int posizione = CampiScheda::numero(celle.value(IndiceRiga));
    // Unlike inserisci, a negative position goes to the end here, not to the top.
    const int at = posizione > 0 ? std::min(posizione, conteggio() + 1) - 1 : conteggio();
    m_righe.inserisci(at, celle);
    m_righe.rinumera(IndiceRiga);
}

void RigheAccessori::tieniFuori(std::int32_t indice)
{
    if (indice == 0)
        return;
    // Goes from the bottom up, so that removing a line does not shift those still to be looked at.
    for (int r = conteggio() - 1; r >= 0; --r) {
        if (indiceMovimento(r) == indice) {
            m_righe.rimuovi(r);
            m_righe.rinumera(IndiceRiga);
        }
    }
    // The key is noted once, even when no line carried it.
    if (!m_caricati.contains(indice))
        m_caricati << indice;
}

void RigheAccessori::formattaPrezzi()
{
    for (int r = 0; r < conteggio(); ++r) {
        const QString prezzo = cella(r, Prezzo);
        // A price that is not a number keeps its text instead of being turned into an amount.
        if (CampiScheda::numerico(prezzo))
            m_righe.setCella(r, Prezzo, shared::FormattaValuta(CampiScheda::importo(prezzo)));
    }
}

double RigheAccessori::formatta()
{
    // The total is read back from the cells just formatted, so importo has to understand what
    // FormattaValuta writes.
    formattaPrezzi();
    return totale();
}

double RigheAccessori::totale() const
{
    double somma = 0;
    // Each line adds its price once, whatever its quantity: quantity 2 at price 10 adds 10.
    for (int r = 0; r < conteggio(); ++r)
        somma += CampiScheda::importo(cella(r, Prezzo));
    return somma;
}

std::int32_t RigheAccessori::indiceMovimento(int riga) const
{
    return CampiScheda::chiave(m_righe, riga, Indice);
}

} // namespace vm::bookings
