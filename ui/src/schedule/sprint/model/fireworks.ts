// The cheer when a sprint's goal is reached: bursts of sparks over the board
// for four seconds, as plain numbers a canvas draws. Random draws come from
// outside, so a run can be repeated.

export const FIREWORKS_MS = 4000;
const FIRE_FOR_MS = 1400;
const BURSTS = 18;
const FADE_FROM_MS = 3200;
const GRAVITY = 0.09;
const DRAG = 0.983;

export const SPARK_COLOURS: readonly string[] = [
  "#fff7d6",
  "#ffe9a3",
  "#ffd866",
  "#ffc53d",
  "#f5b301",
  "#e8a200",
  "#ffffff",
  "#fff1e0",
  "#ffb25b",
  "#ff9a2e",
  "#ff8400",
  "#f06d00",
];

export interface Burst {
  /** Milliseconds after the start. */
  readonly at: number;
  readonly kind: "ring" | "fountain";
  readonly x: number;
  readonly y: number;
  readonly sparks: number;
}

export interface Spark {
  x: number;
  y: number;
  vx: number;
  vy: number;
  life: number;
  readonly fade: number;
  readonly colour: string;
}

type Random = () => number;

/** Eighteen bursts in the first 1.4 s: rings high on the canvas and fountains from its foot, taking turns. */
export function planBursts(width: number, height: number, random: Random): Burst[] {
  return Array.from({ length: BURSTS }, (_, i) => {
    const kind = i % 3 === 2 ? "fountain" : "ring";
    return {
      at: Math.round((i / (BURSTS - 1)) * FIRE_FOR_MS * (0.85 + 0.15 * random())),
      kind,
      x: width * (0.08 + 0.84 * random()),
      y: kind === "ring" ? height * (0.15 + 0.35 * random()) : height,
      sparks: 55 + Math.floor(46 * random()),
    };
  });
}

/** The sparks a burst throws: a ring outwards in every direction, a fountain upwards in a narrow fan. */
export function sparksOf(b: Burst, random: Random): Spark[] {
  return Array.from({ length: b.sparks }, (_, i) => {
    const angle = b.kind === "ring" ? (i / b.sparks) * Math.PI * 2 : -Math.PI / 2 + (random() - 0.5) * 0.7;
    const speed = b.kind === "ring" ? 1.6 + 2.2 * random() : 4 + 3 * random();
    return {
      x: b.x,
      y: b.y,
      vx: Math.cos(angle) * speed,
      vy: Math.sin(angle) * speed,
      life: 1,
      fade: 0.008 + 0.012 * random(),
      colour: SPARK_COLOURS[Math.floor(random() * SPARK_COLOURS.length) % SPARK_COLOURS.length],
    };
  });
}

/** One frame: gravity pulls, the air slows the sideways drift, each spark fades; spent sparks go. */
export function stepSparks(sparks: readonly Spark[]): Spark[] {
  const next: Spark[] = [];
  for (const s of sparks) {
    const life = s.life - s.fade;
    if (life <= 0) continue;
    const vx = s.vx * DRAG;
    const vy = s.vy + GRAVITY;
    next.push({ ...s, x: s.x + vx, y: s.y + vy, vx, vy, life });
  }
  return next;
}

/** How much of the whole show is visible at a moment: all of it until 3.2 s, nothing from 4 s. */
export function showOpacity(ms: number): number {
  if (ms <= FADE_FROM_MS) return 1;
  return Math.max(0, 1 - (ms - FADE_FROM_MS) / (FIREWORKS_MS - FADE_FROM_MS));
}
