import { clockText, dotMatrix, type SprintState } from "../model";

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

/** The timer's time left in its phase's look: bright at work, dimmed while paused, sky blue in a break. */
export function PhaseClock({ state, dot, grid }: { state: SprintState; dot: number; grid: number }) {
  const brk = state.phase === "break";
  return (
    <DotClock
      seconds={state.secondsLeft}
      dot={dot}
      grid={grid}
      look={state.paused ? "paused" : brk ? "break" : "work"}
      label={brk ? "Break time left" : "Sprint time left"}
    />
  );
}
