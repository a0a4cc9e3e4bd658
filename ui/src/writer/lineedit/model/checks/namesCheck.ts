// Name slips: a capitalised word that is no dictionary word and one letter
// off a character's name.

import type { BlockText } from "../blockText";
import type { HitSink } from "../lineHit";
import { fixOf } from "../lineHit";
import { isCastWord } from "../lineWords";
import type { BlockContext } from "../scanContext";

/** True when `a` and `b` are one edit apart: a letter changed, added or dropped, or two neighbours swapped. */
export function oneEditApart(a: string, b: string): boolean {
  if (a === b || Math.abs(a.length - b.length) > 1) return false;
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i++;
  if (a.length === b.length) {
    if (a.slice(i + 1) === b.slice(i + 1)) return true;
    return a[i] === b[i + 1] && a[i + 1] === b[i] && a.slice(i + 2) === b.slice(i + 2);
  }
  return a.length > b.length ? a.slice(i + 1) === b.slice(i) : a.slice(i) === b.slice(i + 1);
}

export function namesCheck(b: BlockText, ctx: BlockContext, out: HitSink): void {
  const { isWord, cast, castNames } = ctx.settings;
  if (!isWord || cast.size === 0) return;
  const targets = castNames.filter((n) => n.length >= 4);
  if (targets.length === 0) return;
  for (const w of b.words) {
    const raw = w.raw.replace(/['’]s$/, "");
    if (!/^\p{Lu}\p{Ll}{3,}$/u.test(raw)) continue;
    const lower = raw.toLowerCase();
    if (isCastWord(lower, cast) || isWord(raw) || isWord(lower)) continue;
    const target = targets.find((t) => oneEditApart(lower, t.toLowerCase()));
    if (!target) continue;
    out.add(
      "names",
      w.start,
      w.start + raw.length,
      `name:${raw}`,
      `“${raw}” is one letter off your character “${target}”.`,
      fixOf(`Change to “${target}”`, w.start, w.start + raw.length, target),
    );
  }
}
