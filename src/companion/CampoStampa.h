#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vm::companion {

// The sections of a layout, as the field rows, the designer and the print name them.
namespace Sezioni {
inline const QString Intestazione = QStringLiteral("IntestazioneST");
inline const QString Corpo = QStringLiteral("CorpoST");
inline const QString PiePagina = QStringLiteral("PiePaginaST");
inline bool valida(const QString &sezione)
{
    return sezione == Intestazione || sezione == Corpo || sezione == PiePagina;
}
} // namespace Sezioni

// The kinds of field: a column of the data table, or one of the special fields.
namespace TipiCampo {
inline const QString CampoDB = QStringLiteral("CampoDB");
inline const QString Messaggio = QStringLiteral("Messaggio");
inline const QString NumeroPagina = QStringLiteral("Numero Pagina");
inline const QString PagNdiM = QStringLiteral("Pag. n di m");
} // namespace TipiCampo

// One field of a layout as the designer holds it: positions and sizes in twips, the font size in
// points; y is the bottom edge of the field's box.
struct CampoStampa {
    QString SezioneST;
    QString NomeCampo;     // the text of the box: the column's label, a special field's name or a message
    QString NomeCampoDB;   // the column, for a data field
    QString NomeTabellaDB; // its table
    QString PercorsoDB;    // its data archive, as chosen in the designer
    QString Font;
    double FontDim = 0;
    double Lunghezza = 0;
    double Altezza = 0; // the box's height when it was last drawn
    std::int16_t Allineamento = 0; // 0 left, 1 right, 2 centred
    bool Grassetto = false;
    double x = 0;
    double y = 0;
    double Dx = 0;
    double Dy = 0;
    bool Visibile = false;
    QString Tipo;
    QString Formato; // "Testo", "Numero" or "Data" for a data field
    std::int32_t Decimali = 0;
    QString Parametri;

    bool operator==(const CampoStampa &) const = default;
};

// Field numbers 1 to 222, shared by the three sections; 0 is never a field.
constexpr int NumeroMassimoCampi = 222;
using RecordCampi = std::array<CampoStampa, NumeroMassimoCampi + 1>;

} // namespace vm::companion
