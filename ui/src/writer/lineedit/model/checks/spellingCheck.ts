// UK and US spelling: forms from the other side of the Atlantic from the
// spell-check language.

import { capitalise, isCapitalised, type BlockText } from "../blockText";
import { fixOf, type HitSink } from "../lineHit";
import { memoWord } from "../lineWords";
import type { BlockContext } from "../scanContext";

/** American and British forms. */
const PAIRS: readonly (readonly [string, string])[] = (
  "color/colour favor/favour honor/honour humor/humour labor/labour neighbor/neighbour behavior/behaviour flavor/flavour " +
  "harbor/harbour rumor/rumour vapor/vapour gray/grey jewelry/jewellery pajama/pyjama mold/mould plow/plough defense/defence " +
  "offense/offence skeptic/sceptic aluminum/aluminium analyze/analyse paralyze/paralyse catalog/catalogue traveled/travelled " +
  "traveling/travelling traveler/traveller canceled/cancelled center/centre theater/theatre fiber/fibre somber/sombre " +
  "realize/realise organize/organise recognize/recognise apologize/apologise"
)
  .split(" ")
  .map((p) => p.split("/") as [string, string]);

/** Forms both spellings accept in British English. */
const BRITISH_EITHER = new Set(["realize", "organize", "recognize", "apologize"]);

const ENDINGS = new Set([
  "",
  "s",
  "es",
  "ed",
  "ing",
  "er",
  "ers",
  "ful",
  "fully",
  "ly",
  "ist",
  "ists",
  "al",
  "ally",
  "ous",
  "ation",
  "ations",
  "ite",
  "able",
]);

/** The other side's form of a word and its replacement, or null. */
export function otherSideForm(word: string, lang: "en-GB" | "en-US"): { form: string; mend: string } | null {
  return lang === "en-GB" ? inBritish(word) : inAmerican(word);
}

const inBritish = memoWord((word) => findOtherSide(word, true));
const inAmerican = memoWord((word) => findOtherSide(word, false));

function findOtherSide(word: string, british: boolean): { form: string; mend: string } | null {
  for (const [us, uk] of PAIRS) {
    const [wrong, right] = british ? [us, uk] : [uk, us];
    if (british && BRITISH_EITHER.has(us)) continue;
    if (!word.startsWith(wrong)) continue;
    const rest = word.slice(wrong.length);
    const endings = /(er|re)$/.test(wrong) ? rest === "" || rest === "s" : ENDINGS.has(rest);
    if (endings) return { form: wrong, mend: right + rest };
  }
  return null;
}

export function spellingCheck(b: BlockText, ctx: BlockContext, out: HitSink): void {
  const lang = ctx.settings.lang;
  const side = lang === "en-GB" ? "American" : "British";
  const yours = lang === "en-GB" ? "British" : "American";
  for (const w of b.words) {
    const found = otherSideForm(w.norm, lang);
    if (!found) continue;
    const mend = isCapitalised(w.raw) ? capitalise(found.mend) : found.mend;
    out.add(
      "spelling",
      w.start,
      w.end,
      `spell:${w.norm}`,
      `“${w.raw}” is the ${side} spelling; your spell check is ${yours} English.`,
      fixOf(`Change to “${mend}”`, w.start, w.end, mend),
    );
  }
}
