// Line icons drawn as inline SVG. The interface bundles text faces only, and a
// plain machine has no emoji or symbol font, so pictographs typed as text
// would draw as empty boxes; these draw the same everywhere and take the
// colour of the text around them.

/** A circle as path data, so that every icon is a plain list of paths. */
export function circlePath(cx: number, cy: number, r: number): string {
  return `M${cx - r} ${cy}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0`;
}

/** A rounded rectangle as path data. */
export function roundRectPath(x: number, y: number, w: number, h: number, r: number): string {
  return `M${x + r} ${y}h${w - 2 * r}a${r} ${r} 0 0 1 ${r} ${r}v${h - 2 * r}a${r} ${r} 0 0 1 ${-r} ${r}h${-(w - 2 * r)}a${r} ${r} 0 0 1 ${-r} ${-r}v${-(h - 2 * r)}a${r} ${r} 0 0 1 ${r} ${-r}z`;
}

/** The shared icons, each a list of stroked paths on a 24 × 24 grid. */
export const ICON_PATHS = {
  duplicate: [roundRectPath(8, 8, 13, 13, 2), "M16 8V5a2 2 0 0 0-2-2H5a2 2 0 0 0-2 2v9a2 2 0 0 0 2 2h3"],
  search: [circlePath(10.5, 10.5, 6.5), "M15.5 15.5L21 21"],
  pin: ["M12 21.5s-7-6.2-7-11.5a7 7 0 0 1 14 0c0 5.3-7 11.5-7 11.5z", circlePath(12, 10, 2.6)],
  plus: ["M12 5v14", "M5 12h14"],
  // A calendar page: the Schedule.
  calendar: [
    roundRectPath(3.5, 5, 17, 16, 2),
    "M3.5 10h17",
    "M8 3v4",
    "M16 3v4",
    "M8 14h.1",
    "M12 14h.1",
    "M16 14h.1",
    "M8 17.5h.1",
    "M12 17.5h.1",
  ],
  download: ["M12 4v11", "M7 10.5l5 5 5-5", "M5 20h14"],
  history: ["M3.5 12a8.5 8.5 0 1 0 2.6-6.1", "M3.5 4v4.5H8", "M12 7.5V12l3 2"],
  filter: ["M3.5 4.5h17l-6.5 8v6l-4 2v-8z"],
  stopwatch: [circlePath(12, 13.5, 7.5), "M9.5 2.5h5", "M12 2.5V6", "M12 13.5l3-3", "M18.5 5.5l1.5 1.5"],
  // A clapperboard: scripts.
  film: [roundRectPath(3, 9, 18, 12, 1.5), "M3 9l17-5.5.8 2.6-15 4.9", "M8 7.4l2.5 2.6", "M13.2 5.7l2.5 2.6"],
  // A mask with a smile: stage plays.
  mask: [
    "M4 4.5c5-2 11-2 16 0v6c0 5.5-3.6 9.5-8 9.5s-8-4-8-9.5z",
    "M7.5 9.5c.8-.8 2.2-.8 3 0",
    "M13.5 9.5c.8-.8 2.2-.8 3 0",
    "M8.5 14c2 2 5 2 7 0",
  ],
  // An open book: prose.
  book: ["M12 6.5C10 5 7 4.5 3 4.5v14c4 0 7 .5 9 2 2-1.5 5-2 9-2v-14c-4 0-7 .5-9 2z", "M12 6.5v14"],
  // A mortarboard: writing craft and techniques.
  cap: ["M2 9.5L12 5l10 4.5-10 4.5z", "M6 11.3V16c0 1.6 2.7 3 6 3s6-1.4 6-3v-4.7", "M22 9.5v5"],
} satisfies Record<string, readonly string[]>;

export type IconName = keyof typeof ICON_PATHS;

/** Strokes a list of paths as one icon; `size` defaults to the text's size so the icon sits in a line of text. */
export function IconPaths({
  paths,
  size = "1em",
  strokeWidth = 1.8,
  className,
}: {
  paths: readonly string[];
  size?: string | number;
  strokeWidth?: number;
  className?: string;
}) {
  return (
    <svg
      className={className}
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={strokeWidth}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
      style={{ flex: "none", verticalAlign: "-0.15em" }}
    >
      {paths.map((d, i) => (
        <path key={i} d={d} />
      ))}
    </svg>
  );
}

/** One of the shared icons, decorative: the control around it carries the words. */
export function Icon({
  name,
  size,
  strokeWidth = 2,
  className,
}: {
  name: IconName;
  size?: string | number;
  strokeWidth?: number;
  className?: string;
}) {
  return <IconPaths paths={ICON_PATHS[name]} size={size} strokeWidth={strokeWidth} className={className} />;
}
