; compare_string over a table of cases: checks HL and the zero and carry flags
; after each call. The test appends the _add_string section, the strings and the table
; (case_count, cases: records of left address, right address, HL expected, flags expected
; with zero as bit 6 and carry as bit 0).

check_setup
        ret

; run_case: IX -> case. Returns Z when compare_string gives the HL and flags expected.
run_case
        ld   e,(ix+0)
        ld   d,(ix+1)
        ld   l,(ix+2)
        ld   h,(ix+3)
        call compare_string
        push af
        pop  bc
        ld   a,c
        and  $41
        cp   (ix+6)
        ret  nz
        ld   a,l
        cp   (ix+4)
        ret  nz
        ld   a,h
        cp   (ix+5)
        ret
