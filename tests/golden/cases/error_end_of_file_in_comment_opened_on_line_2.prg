{ error 3: Unexpected end of file in comment }
BEGIN
(* never
closed *