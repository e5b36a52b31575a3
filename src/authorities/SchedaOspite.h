#pragma once

#include <QString>

#include <cstdint>

namespace vm::authorities {

// One arrived guest as the police export lists it: the values of its row of
// TabellaAnagraficheAssociatePrenotazioni as stored (texts not trimmed, dates dd/mm/yyyy, a
// missing value ""), the yes/no fields read as the list shows them (TestoVero).
struct SchedaOspite {
    std::int32_t Indice = 0;
    std::int32_t IndicePrenotazioneAssociata = 0;
    QString TipoDiAlloggiato;
    QString Cognome;
    QString Nome;
    QString DataArrivo;
    QString DataPartenza;
    QString MaschioFemmina;
    QString DataNascita;
    QString LuogoNascita;
    QString ProvinciaDiNascita;
    QString StatoDiNascita;
    QString Cittadinanza;
    QString Comune;
    QString Provincia;
    QString Nazione;
    QString Indirizzo;
    QString TipoDocumento;
    QString NroDocumento;
    QString LuogoDocumento;
    QString NroCameraCliente;
    QString StatoInvioTelematico;
    bool NascitaItalia = false;
    bool NascitaEstero = false;
    bool DocumentoItalia = false;
    bool DocumentoEstero = false;
    bool ResidenzaItaliana = false;
    bool ResidenzaEstera = false;
    QString CodiceTipoDiAlloggiato;
    // For the order of the list: the head a member belongs to, and the guest's own full name.
    QString CapoGruppoFamiglia;
    QString RagSociale;

    // Whether two readings of the row hold the same values.
    bool operator==(const SchedaOspite &) const = default;
};

} // namespace vm::authorities
