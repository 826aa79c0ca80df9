; The start of a C kernel at 23900: straight into main, which returns to the caller.
        .module crt0
        .globl  _main
        .area   _HEADER (ABS)
        .org    23900
        jp      _main
        .area   _HOME
        .area   _CODE
        .area   _INITIALIZER
        .area   _GSINIT
        .area   _GSFINAL
        .area   _DATA
        .area   _INITIALIZED
        .area   _BSEG
        .area   _BSS
        .area   _HEAP
