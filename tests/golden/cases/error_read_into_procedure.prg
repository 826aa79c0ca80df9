{ error 2: Uncompatible type }
PROCEDURE P; BEGIN END; BEGIN READ(P){ read up to here } END.