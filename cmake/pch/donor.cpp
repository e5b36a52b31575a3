// Compiles the precompiled header that the other targets of its kind reuse.
