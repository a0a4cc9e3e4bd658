// The local calendar day of a moment, as the record, the reports and the
// schedule name days.

/** The local day of `when` (a date or epoch ms, default now) as "YYYY-MM-DD"; years outside 0..9999 as a sign and six digits. */
export function localDayIso(when: Date | number = Date.now()): string {
  const d = when instanceof Date ? when : new Date(when);
  const y = d.getFullYear();
  const year = y >= 0 && y <= 9999 ? String(y).padStart(4, "0") : `${y < 0 ? "-" : "+"}${String(Math.abs(y)).padStart(6, "0")}`;
  return `${year}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
}
