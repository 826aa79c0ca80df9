; Calls the checker's check_setup once, then its run_case (IX -> record) for each of the
; case_count records at cases, record_size bytes each, until one returns NZ: failed_case
; then holds that record's address. After the last, passed is 1. The test puts record_size,
; the checker, the library section and the table behind this file.
        org  23900
        di
        push ix
        call check_setup
        ld   ix,cases
        ld   hl,(case_count)
next_case
        push hl
        call run_case
        pop  hl
        jr   nz,failed
        ld   de,record_size
        add  ix,de
        dec  hl
        ld   a,h
        or   l
        jr   nz,next_case
        ld   a,1
        ld   (passed),a
failed
        ld   (failed_case),ix
        pop  ix
        ei
        ret

passed
        defb 0
failed_case
        defw 0

