#pragma once

namespace vm::core {

// The lists read and free tens of megabytes at a time. Left to itself the C library gives that
// memory back to the system after each list and takes it again, page by page, for the next one;
// told here, it keeps what it has. Called once, first thing, by the program.
void keepHeapWarm();

} // namespace vm::core
