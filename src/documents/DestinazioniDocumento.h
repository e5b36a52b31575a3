#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The destinations and carriers of the transport data, proposed from the stored documents: the
// program keeps no list of its own. For the customer of the header, the destination names and
// addresses of that customer's earlier documents; picking one fills the rest of the destination
// from the latest document that used it. Carriers come from every document, by the first
// letters typed. Texts compare as the archive compares them (letter case and trailing blanks do
// not count). Each call opens the archive at PercorsoArchivio and only reads; failures go to the
// shared error routine and leave the answer as far as it was read.
class DestinazioniDocumento
{
public:
    // The text of a destination box when the operator has to pick from its list.
    static QString PromptSelezione() { return QStringLiteral("              *** EFFETTUARE SELEZIONE ***"); }
    static constexpr int VettoriProposti = 10;

    struct Elenchi {
        QStringList nomi;      // an empty name among them
        QStringList indirizzi; // no empty address
    };

    // The box picked from: the destination name or the destination address.
    enum class Campo { Nome, Indirizzo };

    // What a pick changes in the destination. Nothing at all unless `cambia`.
    struct Scelta {
        bool cambia = false;
        std::optional<QStringList> elencoAltro; // the other box's list, replaced
        std::optional<QString> testoAltro;      // the other box's text
        std::optional<QString> cap;
        std::optional<QString> citta;
        std::optional<QString> provincia;
    };

    struct Vettore {
        QString ragSociale;
        QString indirizzo;
        QString cap;
        QString citta;
        QString provincia;
    };

    DestinazioniDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The destination names and addresses of the customer's documents (CaricaDestinazione).
    Elenchi CaricaDestinazione(const QString &cliente) const;
    // A pick in the name box (or the address box) of the customer's document. `selezione`: the
    // box showed the selection prompt when the focus entered it, and the pick answers it.
    Scelta Scegli(Campo campo, const QString &cliente, const QString &nome, const QString &indirizzo, bool selezione) const;

    // The first carrier names, each once, that sort at or after the text.
    QStringList Vettori(const QString &testo) const;
    // The carrier of the latest document that names it.
    std::optional<Vettore> DaVettore(const QString &nome) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
