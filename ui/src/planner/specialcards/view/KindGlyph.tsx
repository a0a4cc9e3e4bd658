// The large, faint outline of a special kind drawn at the foot of its card,
// and the same outline small where lists mark the kinds.

import {
  CHAPTER_HEADER,
  DIALOGUE,
  FLASHBACK,
  MONOLOGUE,
  NOTE_LIST,
  PHOTO_CARD,
  POV_SHIFT,
  TIME_CRAFT,
  TIME_SKIP,
  type CardKind,
} from "../../model";

// Outlines on a 24-unit square, drawn with a round stroke.
const GLYPHS: Readonly<Record<number, readonly string[]>> = {
  [CHAPTER_HEADER]: ["M12 6.5C10 5 7 4.5 3 4.5v14c4 0 7 .5 9 2 2-1.5 5-2 9-2v-14c-4 0-7 .5-9 2z", "M12 6.5v14"],
  [TIME_SKIP]: ["M3 6l8 6-8 6z", "M12 6l8 6-8 6z"],
  [POV_SHIFT]: ["M1.5 12S5.5 5 12 5s10.5 7 10.5 7-4 7-10.5 7S1.5 12 1.5 12z", "M12 9a3 3 0 1 0 0 6 3 3 0 0 0 0-6z"],
  [FLASHBACK]: ["M4 12a8 8 0 1 0 2.4-5.7", "M4 4v4.5h4.5", "M12 8v4l3 2"],
  [MONOLOGUE]: ["M4 4.5h16a1.5 1.5 0 0 1 1.5 1.5v9a1.5 1.5 0 0 1-1.5 1.5H10l-5 4v-4H4A1.5 1.5 0 0 1 2.5 15V6A1.5 1.5 0 0 1 4 4.5z"],
  [DIALOGUE]: [
    "M3 3.5h11a1 1 0 0 1 1 1v6a1 1 0 0 1-1 1H8l-3.5 3v-3H3a1 1 0 0 1-1-1v-6a1 1 0 0 1 1-1z",
    "M18 8.5h3a1 1 0 0 1 1 1v6a1 1 0 0 1-1 1h-1.5v3l-3.5-3H11a1 1 0 0 1-1-1v-1.5",
  ],
  [TIME_CRAFT]: ["M6 2.5h12", "M6 21.5h12", "M7 2.5c0 5 10 6 10 9.5s-10 4.5-10 9.5", "M17 2.5c0 5-10 6-10 9.5s10 4.5 10 9.5"],
  [NOTE_LIST]: ["M9 6h12", "M9 12h12", "M9 18h12", "M4 5.5v1", "M4 11.5v1", "M4 17.5v1"],
  [PHOTO_CARD]: ["M3 7.5h4l2-3h6l2 3h4v12H3z", "M12 10a3.5 3.5 0 1 0 0 7 3.5 3.5 0 0 0 0-7z"],
};

/** The outline of a special kind, or nothing for a kind without one. */
export function KindGlyph({ kind, size = 96, className }: { kind: CardKind | null; size?: number; className?: string }) {
  const paths = kind === null ? undefined : GLYPHS[kind];
  if (!paths) return null;
  return (
    <svg
      className={className ?? "qm-kind-glyph"}
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={size > 40 ? 0.8 : 1.6}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
    >
      {paths.map((d) => (
        <path key={d} d={d} />
      ))}
    </svg>
  );
}
