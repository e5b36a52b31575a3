#pragma once

namespace vm::receivables {

// The columns of the receivables list, counted from 0, as its grid shows them and the row
// actions read them. Row 0 is the header row. Columns 12 and 13 are the working cells of the row
// actions: the amount to register, and the settlement state or the deletion mark.
namespace colonna {
inline constexpr int TipoDoc = 0;
inline constexpr int DataDoc = 1;
inline constexpr int NroDoc = 2;
inline constexpr int ImportoDoc = 3;    // the sum of ImportoFattura (the row's own in the detail form)
inline constexpr int TotSaldato = 4;    // the sum of ImportoSaldo
inline constexpr int RagSociale = 5;
inline constexpr int Saldato = 6;
inline constexpr int DataSaldo = 7;
inline constexpr int Residuo = 8;
inline constexpr int Indice = 9;        // the key of the (first) stored row
inline constexpr int DataScadenza = 10;
inline constexpr int Descrizione = 11;  // DescrizionePagamento; the note of a settlement
inline constexpr int ValoreSaldo = 12;  // the amount marked for settlement
inline constexpr int Stato = 13;        // "Saldato", "Parziale" or the deletion mark "X"
inline constexpr int CodCliente = 14;
inline constexpr int TipoCliFor = 15;
inline constexpr int Numero = 16;
} // namespace colonna

} // namespace vm::receivables
