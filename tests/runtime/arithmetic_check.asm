; mul or div over a table of cases: checks HL and DE after each call, and BC when the
; routine keeps it. The test appends the routine's section, the equates
; arithmetic_routine (mul or div) and keeps_bc (1 or 0), and the table (case_count, cases:
; records of DE in, BC in, HL expected, DE expected).

check_setup
        ret

; run_case: IX -> case. Returns Z when the routine gives the HL and DE expected.
run_case
        ld   e,(ix+0)
        ld   d,(ix+1)
        ld   c,(ix+2)
        ld   b,(ix+3)
        call arithmetic_routine
        ld   a,l
        cp   (ix+4)
        ret  nz
        ld   a,h
        cp   (ix+5)
        ret  nz
        ld   a,e
        cp   (ix+6)
        ret  nz
        ld   a,d
        cp   (ix+7)
        ret  nz
        ld   a,keeps_bc
        or   a
        ret  z
        ld   a,c
        cp   (ix+2)
        ret  nz
        ld   a,b
        cp   (ix+3)
        ret
