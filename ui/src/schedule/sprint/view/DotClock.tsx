import { clockText, dotMatrix } from "../model";

export interface DotClockProps {
  seconds: number;
  /** Dot size and spacing in pixels. */
  dot: number;
  grid: number;
  look: "work" | "paused" | "break";
  label: string;
}

/** The time left drawn as lit and faint dots. */
export function DotClock({ seconds, dot, grid, look, label }: DotClockProps) {
  const text = clockText(seconds);
  const rows = dotMatrix(text);
  const cols = rows[0]?.length ?? 0;
  return (
    <svg
      className={`qm-dot-clock is-${look}`}
      role="timer"
      aria-label={`${label} ${text}`}
      width={cols * grid}
      height={rows.length * grid}
      viewBox={`0 0 ${cols * grid} ${rows.length * grid}`}
    >
      {rows.flatMap((line, y) =>
        line.map((lit, x) => (
          <circle key={`${x}:${y}`} className={lit ? "is-lit" : undefined} cx={x * grid + grid / 2} cy={y * grid + grid / 2} r={dot / 2} />
        )),
      )}
    </svg>
  );
}
