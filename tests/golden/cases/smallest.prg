BEGIN END.
nothing after the main block is read {
