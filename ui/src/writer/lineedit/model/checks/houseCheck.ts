// House style: quote marks, ellipses and dashes against the style chosen.

import type { BlockText } from "../blockText";
import { fixOf, type HitSink } from "../lineHit";
import type { BlockContext } from "../scanContext";

export function houseCheck(b: BlockText, ctx: BlockContext, out: HitSink): void {
  const { quotes, ellipsis, dash } = ctx.settings.house;
  const { text } = b;
  if (quotes === "double") {
    for (const m of text.matchAll(/(?<=^|\s)‘(?=\p{Lu})/gu))
      out.add("house", m.index, m.index + 1, "house:quotes", "Your house style uses double quote marks for speech.");
  } else if (quotes === "single") {
    for (const s of b.spans)
      if (s.open === "“") out.add("house", s.start, s.start + 1, "house:quotes", "Your house style uses single quote marks for speech.");
  }
  if (ellipsis === "char") {
    for (const m of text.matchAll(/(?<!\.)\.\.\.(?!\.)|\. \. \./g)) {
      const end = m.index + m[0].length;
      out.add(
        "house",
        m.index,
        end,
        "house:ellipsis",
        "Your house style uses the single ellipsis character.",
        fixOf("Make it “…”", m.index, end, "…"),
      );
    }
  } else if (ellipsis === "dots") {
    for (const m of text.matchAll(/…/g)) {
      out.add(
        "house",
        m.index,
        m.index + 1,
        "house:ellipsis",
        "Your house style writes ellipses as three dots.",
        fixOf("Make it “...”", m.index, m.index + 1, "..."),
      );
    }
  }
  if (dash === "em") {
    for (const m of text.matchAll(/\s–\s/g)) {
      const end = m.index + m[0].length;
      out.add("house", m.index, end, "house:dash", "Your house style uses a closed em dash.", fixOf("Make it “—”", m.index, end, "—"));
    }
  } else if (dash === "en") {
    for (const m of text.matchAll(/\s?—\s?/g)) {
      const end = m.index + m[0].length;
      out.add("house", m.index, end, "house:dash", "Your house style uses a spaced en dash.", fixOf("Make it “ – ”", m.index, end, " – "));
    }
  }
}
