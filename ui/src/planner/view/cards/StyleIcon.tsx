// The small glyphs of a beat's writing style on the card's "Expand notes"
// button: a book for prose, a clapperboard for a screenplay, a theatre mask
// for a play and a magnifier for a research beat.

import type { WritingStyle } from "../../model/board";

/** The icon of a style, or of a research beat. */
export function StyleIcon({ style }: { style: WritingStyle | "research" }) {
  const common = {
    width: 15,
    height: 15,
    viewBox: "0 0 16 16",
    fill: "none",
    stroke: "currentColor",
    strokeWidth: 1.3,
    strokeLinecap: "round" as const,
    strokeLinejoin: "round" as const,
    "aria-hidden": true,
  };
  if (style === "research") {
    return (
      <svg {...common}>
        <circle cx="7" cy="7" r="4.2" />
        <path d="M10.2 10.2 14 14" />
      </svg>
    );
  }
  if (style === "script") {
    return (
      <svg {...common}>
        <rect x="2" y="6.5" width="12" height="7.5" rx="1" />
        <path d="M2.3 6.4 13.4 3.2l.6 2.1" />
        <path d="m5 5.6 1.3-2.2M8.5 4.6l1.3-2.2" />
      </svg>
    );
  }
  if (style === "play") {
    return (
      <svg {...common}>
        <path d="M3 3.5c2.2.9 4.8.9 7 0v4.2C10 10.4 8.4 12.5 6.5 12.5S3 10.4 3 7.7z" />
        <path d="M5 6.6h.01M8 6.6h.01" />
        <path d="M5.1 9.1c.8.6 1.9.6 2.8 0" />
      </svg>
    );
  }
  return (
    <svg {...common}>
      <path d="M8 4.2C6.6 3.2 4.6 3 2.5 3.3v9.2c2.1-.3 4.1-.1 5.5.9 1.4-1 3.4-1.2 5.5-.9V3.3C11.4 3 9.4 3.2 8 4.2z" />
      <path d="M8 4.2v9.2" />
    </svg>
  );
}
