#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The customer of a document taken from the guests' registry TabellaAnagrafiche: the names the
// name box lists while the operator types, and the registry row of a name picked from the list.
class ClientiDocumento
{
public:
    static constexpr int VociMinime = 8;

    // A registry row as the header takes it; a field the row holds as Null is nothing, and the
    // header keeps its box as it was.
    struct Cliente {
        std::optional<QString> RagSociale;
        std::optional<QString> Indirizzo;
        std::optional<QString> Cap;
        std::optional<QString> Comune;
        std::optional<QString> Provincia;
        std::optional<QString> Piva;
        std::optional<QString> CodiceFiscale;
        QString Indice;
        std::optional<QString> CodiceAnagrafica;
    };

    ClientiDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The first 99 registry names not before the text, in the registry's order, with empty
    // entries up to 8.
    QStringList Proposte(const QString &testo) const;
    // The last registry row with that name; nothing when none has it.
    std::optional<Cliente> DaAnagrafica(const QString &ragSociale) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
