/*
 * Picks the number and the date to look under, then lets `chiave` find which document carries that
 * number. Inside a year the number moves by one. At either end the search goes to the adjoining
 * year only, and stops if no number is found there.
 */
#include "documents/ScorrimentoDocumenti.h"

#include "documents/NumerazioneDocumenti.h"

namespace vm::documents {

ScorrimentoDocumenti::ScorrimentoDocumenti(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

ScorrimentoDocumenti::Chiave ScorrimentoDocumenti::chiave(const QString &tipo, const vm::DateTime &data, std::int32_t numero) const
{
    const NumerazioneDocumenti numerazione(m_stato, m_errori);
    Chiave c;
    c.NroDoc = numero;
    // The type is found first because the date is then looked up under that type, not under the
    // one passed in.
    c.TipoDoc = numerazione.TrovaTipoDocNumero(tipo, data, numero);
    c.DataDoc = numerazione.TrovaDataDocNumero(c.TipoDoc, numero, data).toDateText();
    return c;
}

std::optional<ScorrimentoDocumenti::Chiave> ScorrimentoDocumenti::Precedente(const QString &tipo, const vm::DateTime &data,
                                                                             std::int32_t numero) const
{
    if (numero > 1)
        return chiave(tipo, data, numero - 1);
    // From number 1 of 2025 the step goes to the last number found as of 31/12/2024.
    const vm::DateTime fineAnnoPrima = vm::DateTime::fromDate(data.year() - 1, 12, 31);
    const std::int32_t ultimo = NumerazioneDocumenti(m_stato, m_errori).UltimoNumeroDocumento(tipo, fineAnnoPrima);
    if (ultimo <= 0)
        return std::nullopt;
    return chiave(tipo, fineAnnoPrima, ultimo);
}

std::optional<ScorrimentoDocumenti::Chiave> ScorrimentoDocumenti::Successivo(const QString &tipo, const vm::DateTime &data,
                                                                             std::int32_t numero) const
{
    const NumerazioneDocumenti numerazione(m_stato, m_errori);
    // With 40 as the last number, 39 steps to 40, while 40 goes on to number 1 of the next year,
    // provided that year has a number.
    if (numero < numerazione.UltimoNumeroDocumento(tipo, data))
        return chiave(tipo, data, numero + 1);
    const vm::DateTime inizioAnnoDopo = vm::DateTime::fromDate(data.year() + 1, 1, 1);
    if (numerazione.UltimoNumeroDocumento(tipo, inizioAnnoDopo) <= 0)
        return std::nullopt;
    return chiave(tipo, inizioAnnoDopo, 1);
}

} // namespace vm::documents
