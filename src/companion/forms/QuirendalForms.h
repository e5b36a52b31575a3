#pragma once

namespace vm::companion {

struct QuirendalContext;

// How the program's registry makes Quirendal's forms from the one context. Fills the context's
// defaults that are not given: the system's printers.
class QuirendalForms
{
public:
    static void registerIn(QuirendalContext &context);
};

} // namespace vm::companion
