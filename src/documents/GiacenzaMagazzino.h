#pragma once

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::documents {

// The stock of an article, worked out again from its stock movements: the loads of Movimenti less
// their unloads, written into the article's row of Articoli. Archives of this program hold neither
// table: without them there is nothing to recalculate, and no error is raised for it.
class GiacenzaMagazzino
{
public:
    // Writes the stock of the article with that Indice; an article that is not there is left alone.
    // A database failure goes to the caller.
    static void RicalcolaGiacenzaMagazzino(const vm::db::Database &db, std::int32_t indiceArticolo);
};

} // namespace vm::documents
