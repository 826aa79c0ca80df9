; add_string over a table of cases: checks the destination after each call: its
; length byte, its old characters, the characters appended, and every byte behind them up
; to the end of its 256-byte buffer. The test appends the _add_string section and the table
; (case_count, cases: records of old length, source length, capacity, characters
; appended, new length, source is the destination).

; check_setup: the source's characters are 1, 2, ..., 255.
check_setup
        ld   hl,src+1
        ld   a,1
init_source
        ld   (hl),a
        inc  hl
        inc  a
        jr   nz,init_source
        ret

; run_case: IX -> case. The destination holds the old length in "B"s, then "C"s; the
;   source holds the codes 1, 2, 3, ... Returns Z when the destination is as expected.
run_case
        ld   hl,dst+1
        ld   (hl),'C'
        ld   de,dst+2
        ld   bc,255
        ldir
        ld   a,(ix+0)
        ld   (dst),a
        ld   hl,dst+1
        call fill_b
        ld   a,(ix+1)
        ld   (src),a
        ld   de,src
        ld   a,(ix+5)
        or   a
        jr   z,rc_call
        ld   de,dst
rc_call
        ld   a,(ix+2)
        ld   hl,dst
        call add_string
        ld   a,(dst)
        cp   (ix+4)
        ret  nz
        ld   hl,dst+1
        ld   b,(ix+0)
        call check_b
        ret  nz
        ld   b,(ix+3)
        ld   c,1
        inc  b
rc_appended
        dec  b
        jr   z,rc_rest
        ld   a,(ix+5)
        or   a
        ld   a,c
        jr   z,rc_compare
        ld   a,'B'              ; appended to itself: more "B"s
rc_compare
        cp   (hl)
        ret  nz
        inc  hl
        inc  c
        jr   rc_appended
rc_rest
        ld   de,dst+257
        or   a
        push hl
        sbc  hl,de
        pop  hl
        ret  z
        ld   a,(hl)
        cp   'C'
        ret  nz
        inc  hl
        jr   rc_rest

; fill_b: HL -> first byte, A = count. Writes "B"s. Destroys AF, B, HL.
fill_b
        or   a
        ret  z
        ld   b,a
fb_byte
        ld   (hl),'B'
        inc  hl
        djnz fb_byte
        ret

; check_b: HL -> first byte, B = count. Returns Z when all are "B", HL behind them.
check_b
        inc  b
cb_byte
        dec  b
        ret  z
        ld   a,(hl)
        cp   'B'
        ret  nz
        inc  hl
        jr   cb_byte

src
        defb 0
        defs 255
dst
        defs 257
