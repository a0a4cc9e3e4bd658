// Sizes against a reference body: the larger of the two fills the view.

/** The drawn radius of an object m km wide and of its reference, with `full` the radius of the larger. */
export function trueScale(m: number, refKm: number, full: number): { radius: number; ref: number } {
  if (m >= refKm) return { radius: full, ref: (full * refKm) / m };
  return { radius: Math.max(1.5, (full * m) / refKm), ref: full };
}

export const SUN_KM = 1391400;
