#pragma once

#include <QString>

namespace vm::documents {

// How the document form's boxes rewrite what the operator typed in them.
class CampiDocumento
{
public:
    // A document discount while it is typed: above 100 becomes "100", below 0 empty; any other
    // text stays as typed, a text that is no number ("10.5", "abc") too, for the save to refuse.
    static QString ScontoDigitato(const QString &testo);
    // A document discount when the box is left: its value as a number, at most "100", empty
    // when not above 0; a text that is no number stays as typed.
    static QString ScontoLasciato(const QString &testo);
    // The discount of a line while it is typed in the grid: below 0 empty, above 100 "100"; a
    // text that is no number ("12.5", "5x") stays as typed for the save to refuse.
    static QString ScontoRiga(const QString &testo);
    // The discount of a line in the cell editor: not above 0 empty, above 100 "100"; a text
    // without a digit empty, one with digits that is no number stays as typed.
    static QString ScontoRigaEditor(const QString &testo);
    // The number of the reference document when the box is left: empty, or its number above 0
    // written plainly ("1.000" gives "1000"; "0" and "-3" give ""); a text that is no number
    // ("12a", "12.5") stays as typed for the save to refuse, never read as another number.
    static QString NumeroRiferimento(const QString &testo);
    // The number of a document as NroDoc shows it once left: the number read from the text,
    // written plainly; a text that is no number stays as typed.
    static QString NumeroDocumentoLasciato(const QString &testo);
    // A money box when it is left: "12,5" gives "12,50"; a text that is no number ("12a",
    // "1,234,50") stays as typed for the save to refuse.
    static QString Valuta(const QString &testo);
    // The goods discount when its box is left: two decimals, empty when 0; a text that is no
    // number stays as typed.
    static QString ScontoMerce(const QString &testo);
    // The transport date when its box is left: a text that is no date becomes today's date;
    // empty stays empty, a date stays as typed.
    static QString DataTrasporto(const QString &testo, const QString &oggi);
};

} // namespace vm::documents
