#pragma once

#include "documents/RighePagamenti.h"

#include "shared/RigheCaricate.h"

#include <QStringList>

namespace vm::db {
class Database;
}

namespace vm::documents {

// A stored document as the form's load read it, its header and its lines whole, kept so that the
// save can tell, inside its own transaction, whether another workstation changed or deleted the
// document since.
class DocumentoLetto
{
public:
    using Stato = shared::RigheCaricate::Stato;

    // Nothing read: a new document.
    DocumentoLetto() = default;

    static DocumentoLetto leggi(const vm::db::Database &db, const ChiaveDocumento &chiave);
    // The same document read again now.
    DocumentoLetto rileggi(const vm::db::Database &db) const;

    // The lines as read, every column.
    const shared::RigheCaricate &righe() const { return m_righe; }

    // Whether the header was read (the document was stored at the load).
    bool registrato() const { return !m_testata.vuota(); }

    // How the document read stands in `ora`: Cancellata when its header is gone; Modificata when
    // a column of the header among `colonne` (those the save writes) or a line differs, or a line
    // was added; Invariata otherwise, and for a document whose header was not read.
    Stato stato(const DocumentoLetto &ora, const QStringList &colonne) const;

private:
    shared::RigheCaricate m_testata;
    shared::RigheCaricate m_righe;
};

} // namespace vm::documents
