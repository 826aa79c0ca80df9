{ border: 7 }
{ The ROM keeps the border colour as the lower screen's attribute too: 255 would leave
  BASIC printing white on white. }
BEGIN
  BORDER(255)
END.
