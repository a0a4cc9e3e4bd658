// The change-of-writing-style question's texts, for a whole board or one
// track (when it is asked is the board model's `styleChangeNeedsConfirm`).

import { STYLE_LABEL, isScriptLike, type WritingStyle } from "../../../writer/model";

/** What the question is about: a whole board (with the kicker of its kind) or one track. */
export type StyleTarget = { scope: "board"; kind: string } | { scope: "track"; track: string };

/** The question's request. */
export interface StyleChangeRequest {
  target: StyleTarget;
  to: WritingStyle;
  /** Notes with text on the affected cards, by form. */
  counts: { prose: number; screenplay: number };
}

/** The question's texts. */
export interface StyleChangeTexts {
  title: string;
  lines: string[];
  change: { label: string; hint: string };
  /** For a track: the choice of a new track in the new style instead. */
  addTrack: { label: string; hint: string } | null;
}

const beats = (n: number) => `${n} beat${n === 1 ? "" : "s"}`;

/** The texts of the question for `request`. */
export function styleChangeTexts(request: StyleChangeRequest): StyleChangeTexts {
  const style = STYLE_LABEL[request.to];
  const { target } = request;
  const what = target.scope === "board" ? "board" : "track";
  const title =
    target.scope === "board" ? `Write this ${target.kind.toLowerCase()} as ${style}?` : `Set \u201c${target.track}\u201d to ${style}?`;
  const toScript = isScriptLike(request.to);
  const n = toScript ? request.counts.prose : request.counts.screenplay;
  const first = toScript
    ? `This ${what} already has ${beats(n)} of prose. Prose has no screenplay elements in it, so ${n === 1 ? "it" : "they"} will lay out as unbroken action and export to Final Draft as action too.`
    : `This ${what} already has ${beats(n)} written as a screenplay. Scene headings, character cues and dialogue will stop being laid out as screenplay elements.`;
  return {
    title,
    lines: [first, `Nothing is rewritten and nothing is lost. Setting the ${what} back restores the layout exactly.`],
    change: { label: `Change this ${what} to ${style}`, hint: "Keeps every beat where it is." },
    addTrack:
      target.scope === "track"
        ? {
            label: `Add a new ${style} track instead`,
            hint: `Leaves \u201c${target.track}\u201d exactly as it is and starts a fresh track for the new form.`,
          }
        : null,
  };
}
