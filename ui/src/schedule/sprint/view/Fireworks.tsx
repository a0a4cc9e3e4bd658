import { useEffect, useRef } from "react";
import { FIREWORKS_MS, planBursts, showOpacity, sparksOf, stepSparks, type Spark } from "../model";

const HEIGHT = 220;

/** Four seconds of sparks over the board, then `onDone`; nothing is drawn where a canvas cannot be had. */
export function Fireworks({ onDone }: { onDone(): void }) {
  const ref = useRef<HTMLCanvasElement>(null);
  const done = useRef(onDone);
  done.current = onDone;

  useEffect(() => {
    const canvas = ref.current;
    const width = Math.max(800, canvas?.parentElement?.clientWidth ?? 0);
    let ctx: CanvasRenderingContext2D | null = null;
    try {
      ctx = canvas?.getContext("2d") ?? null;
    } catch {
      ctx = null;
    }
    if (!canvas || !ctx || typeof requestAnimationFrame !== "function") {
      const id = setTimeout(() => done.current(), 0);
      return () => clearTimeout(id);
    }
    canvas.width = width;
    canvas.height = HEIGHT;
    const bursts = planBursts(width, HEIGHT, Math.random);
    let fired = 0;
    let sparks: Spark[] = [];
    const start = performance.now();
    let frame = 0;
    const draw = (now: number) => {
      const ms = now - start;
      while (fired < bursts.length && bursts[fired].at <= ms) sparks = sparks.concat(sparksOf(bursts[fired++], Math.random));
      sparks = stepSparks(sparks);
      ctx.clearRect(0, 0, width, HEIGHT);
      const show = showOpacity(ms);
      for (const s of sparks) {
        ctx.globalAlpha = s.life * show;
        ctx.fillStyle = s.colour;
        ctx.fillRect(s.x - 1.5, s.y - 1.5, 3, 3);
      }
      if (ms >= FIREWORKS_MS) return done.current();
      frame = requestAnimationFrame(draw);
    };
    frame = requestAnimationFrame(draw);
    return () => cancelAnimationFrame(frame);
  }, []);

  return <canvas ref={ref} className="qm-sprint-fireworks" aria-hidden="true" />;
}
