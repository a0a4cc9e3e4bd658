import { useEffect, useMemo, useRef } from "react";
import { prefersReducedMotion } from "../../../kit/glide";
import {
  BOARD_TIMING,
  DAY_MS,
  DOCUMENT_TIMING,
  beatTimes,
  dayStart,
  fullDate,
  initialView,
  lastAtOrBefore,
  majorLabel,
  needleReadout,
  stepView,
  targetView,
  tickLevels,
  ticksBetween,
  watermarkText,
  type BeatTime,
  type RulerView,
  type TimeInfo,
} from "../model/storyTime";

/** One beat the ruler follows. */
export interface RulerBeat {
  id: string;
  slot: number;
  stack: number | null;
}

/** The board form's link to the board: each beat's span along it, and who hears of the day's run. */
export interface RulerBoard {
  spanOf(id: string): { start: number; size: number } | null;
  onDayRun?(run: { first: string; last: string }): void;
}

/** What the ruler is given. */
export interface StoryTimeRulerProps {
  beats: readonly RulerBeat[];
  scrollEl: HTMLElement | null;
  /** The document form: a beat's element. */
  elementOf?: (id: string) => HTMLElement | null;
  /** The board form: spans along the board. */
  board?: RulerBoard;
  timeInfoOf(slot: number, stack: number | null): TimeInfo | null;
  dayLabelOf?(slot: number, stack: number | null): string | null;
  chapterNoOf?(slot: number, stack: number | null): number | null;
  dark: boolean;
  /** Told the index of the beat under the needle whenever it changes. */
  onCurrent?(index: number): void;
}

const ACCENT = "#c2540a";

interface Geometry {
  height: number;
  pad: number;
  inset: number;
  base: number;
  watermark: number;
  fade: number;
}

const DOC_GEOMETRY: Geometry = { height: 62, pad: 22, inset: 22, base: 8, watermark: 64, fade: 0.16 };
const BOARD_GEOMETRY: Geometry = { height: 40, pad: 18, inset: 48, base: 4, watermark: 58, fade: 40 };

/** The story-time strip above a run of beats: a needle on the current beat's story date on a scale that zooms with the gaps. */
export function StoryTimeRuler(props: StoryTimeRulerProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const infos = useMemo(() => props.beats.map((b) => props.timeInfoOf(b.slot, b.stack)), [props.beats, props.timeInfoOf]);
  const times = useMemo(() => beatTimes(infos), [infos]);
  const live = useRef({ props, times, infos });
  live.current = { props, times, infos };
  // The view survives a restart of the effect, so a new list of equal times does not make the ruler jump.
  const viewRef = useRef<RulerView | null>(null);
  const timesKey = times ? times.map((t) => `${t.own}|${t.t}|${t.clock ? 1 : 0}|${t.tod ?? ""}|${t.close ? 1 : 0}`).join(",") : "";

  useEffect(() => {
    const canvas = canvasRef.current;
    const scroller = props.scrollEl;
    if (!canvas || !scroller || !times) return;
    const boardForm = props.board !== undefined;
    const geo = boardForm ? BOARD_GEOMETRY : DOC_GEOMETRY;
    const timing = boardForm ? BOARD_TIMING : DOCUMENT_TIMING;
    let view: RulerView = viewRef.current ?? initialView(times[0].t);
    let target: RulerView = { ...view };
    let cur = 0;
    let lastTime: number | null = null;
    let frame: number | null = null;
    let scrollFrame: number | null = null;
    let mark = { text: "", since: 0 };

    const follow = () => {
      scrollFrame = null;
      const { props: p, times: ts } = live.current;
      if (!ts) return;
      const width = canvas.clientWidth || 600;
      let progress = 0;
      if (p.board) {
        const maxScroll = scroller.scrollWidth - scroller.clientWidth;
        const frac = maxScroll > 0 ? scroller.scrollLeft / maxScroll : 0.5;
        const line = scroller.scrollLeft + geo.inset + (width - 2 * geo.inset) * frac;
        const spans = p.beats.map((b) => p.board!.spanOf(b.id));
        const prev = spans[cur];
        if (!(prev && line >= prev.start - 14 && line <= prev.start + prev.size + 14)) {
          cur = lastAtOrBefore(
            spans.map((s) => (s ? s.start : Number.NEGATIVE_INFINITY)),
            line,
          );
        }
        const span = spans[cur];
        const centre = span ? span.start + span.size / 2 - scroller.scrollLeft : width / 2;
        target.n = Math.max(geo.inset / width, Math.min(1 - geo.inset / width, centre / width));
      } else {
        const top = scroller.getBoundingClientRect().top;
        const line = scroller.clientHeight * 0.3;
        const starts = p.beats.map((b) => {
          const el = p.elementOf?.(b.id);
          return el ? el.getBoundingClientRect().top - top : Number.POSITIVE_INFINITY;
        });
        cur = lastAtOrBefore(starts, line);
        const el = p.elementOf?.(p.beats[cur]?.id ?? "");
        const size = el ? el.getBoundingClientRect().height : 0;
        progress = size > 0 ? Math.max(0, Math.min(1, (line - starts[cur]) / size)) : 0;
        target.n = 0.5;
      }
      const t = targetView(ts, cur, progress);
      target = { ...target, c: t.c, s: t.s, z: 1 };
      p.onCurrent?.(cur);
      if (p.board?.onDayRun) {
        const day = dayStart(ts[cur].t);
        let first = cur;
        let last = cur;
        while (first > 0 && dayStart(ts[first - 1].t) === day) first--;
        while (last < ts.length - 1 && dayStart(ts[last + 1].t) === day) last++;
        p.board.onDayRun({ first: p.beats[first].id, last: p.beats[last].id });
      }
      if (frame === null) frame = requestAnimationFrame(animate);
    };

    const animate = (now: number) => {
      frame = null;
      const dt = lastTime === null ? 1000 / 60 : now - lastTime;
      lastTime = now;
      const stepped = stepView(view, target, dt, timing, prefersReducedMotion());
      view = stepped.view;
      viewRef.current = view;
      draw(now);
      if (!stepped.done) frame = requestAnimationFrame(animate);
      else lastTime = null;
    };

    const draw = (now: number) => {
      const { props: p, times: ts, infos: inf } = live.current;
      if (!ts) return;
      const ctx = canvas.getContext("2d");
      if (!ctx) return;
      const dpr = window.devicePixelRatio || 1;
      const W = canvas.clientWidth || 600;
      const H = geo.height;
      if (canvas.width !== Math.round(W * dpr) || canvas.height !== Math.round(H * dpr)) {
        canvas.width = Math.round(W * dpr);
        canvas.height = Math.round(H * dpr);
      }
      ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
      ctx.clearRect(0, 0, W, H);
      const ink = p.dark ? "230,230,235" : "30,41,59";
      const span = Math.exp(view.s);
      const inner = W - 2 * geo.pad;
      const left = view.c - view.n * span;
      const right = left + span;
      const xOf = (t: number) => geo.pad + ((t - left) / span) * inner;
      const needleX = xOf(view.c);
      const baseY = H - geo.base;
      const beat = ts[cur];
      const slot = p.beats[cur];
      const dayLabel = slot ? (p.dayLabelOf?.(slot.slot, slot.stack) ?? null) : null;

      // Watermark of the needle's day, fading in after a change.
      const wm = watermarkText(view.c, dayLabel);
      if (wm !== mark.text) mark = { text: wm, since: now };
      const fadeIn = Math.min(1, (now - mark.since) / 420);
      ctx.font = `700 ${geo.watermark}px system-ui, sans-serif`;
      ctx.fillStyle = `rgba(${ink},${0.05 * fadeIn})`;
      ctx.textBaseline = "middle";
      ctx.fillText(wm, geo.pad, H / 2);

      // Ticks: minor, middle and major levels.
      const pxPerMs = inner / span;
      const levels = tickLevels(pxPerMs);
      const tickRow = (step: typeof levels.minor, len: number, alpha: number) => {
        if (!step) return;
        ctx.strokeStyle = `rgba(${ink},${alpha})`;
        ctx.lineWidth = 1;
        ctx.beginPath();
        for (const t of ticksBetween(left, right, step)) {
          const x = Math.round(xOf(t)) + 0.5;
          ctx.moveTo(x, baseY);
          ctx.lineTo(x, baseY - len);
        }
        ctx.stroke();
      };
      tickRow(levels.minor, 5, 0.18);
      tickRow(levels.middle, 9, 0.3);
      tickRow(levels.major, 15, 0.45);
      if (levels.major) {
        ctx.font = "10px system-ui, sans-serif";
        ctx.fillStyle = `rgba(${ink},0.6)`;
        ctx.textBaseline = "alphabetic";
        const labelFor = (t: number) => {
          const i = ts.findIndex((b) => dayStart(b.t) === t);
          return i >= 0 && p.dayLabelOf ? p.dayLabelOf(p.beats[i].slot, p.beats[i].stack) : null;
        };
        for (const t of ticksBetween(left, right, levels.major)) {
          const text = majorLabel(t, levels.major, labelFor);
          if (!text) continue;
          const x = levels.major.name === "6h" ? xOf(t + 3 * 3_600_000) - ctx.measureText(text).width / 2 : xOf(t) + 3;
          ctx.fillText(text, x, baseY - 17);
        }
      }

      // Day lines, labelled in the document form.
      if (span < 400 * DAY_MS) {
        let lastLabelEnd = Number.NEGATIVE_INFINITY;
        for (let d = dayStart(left); d <= right; d += DAY_MS) {
          const x = xOf(d);
          const near = Math.abs(x - needleX) < 220;
          ctx.strokeStyle = near ? `rgba(${ink},0.55)` : `rgba(${ink},0.22)`;
          ctx.lineWidth = 1.5;
          ctx.beginPath();
          ctx.moveTo(x, 4);
          ctx.lineTo(x, baseY);
          ctx.stroke();
          if (boardForm) continue;
          const i = ts.findIndex((b) => b.own !== null && dayStart(b.own) === d);
          const label = i >= 0 ? p.dayLabelOf?.(p.beats[i].slot, p.beats[i].stack) : null;
          const wide = DAY_MS * pxPerMs > 60;
          if (label && label !== "Before Day 1" && (wide || Math.abs(x - needleX) < 60) && x + 4 >= lastLabelEnd + 10) {
            const text = label.toUpperCase();
            ctx.font = "600 10px system-ui, sans-serif";
            ctx.fillStyle = `rgba(${ink},0.7)`;
            ctx.fillText(text, x + 4, 14);
            lastLabelEnd = x + 4 + ctx.measureText(text).width;
          }
        }
      }

      // Beat marks: before the current beat filled, after it outlined; the current one tall in the accent.
      ts.forEach((b: BeatTime, i: number) => {
        if (b.own === null) return;
        const x = xOf(b.own);
        if (x < -10 || x > W + 10) return;
        if (i === cur) return;
        ctx.fillStyle = `rgba(${ink},0.55)`;
        ctx.strokeStyle = `rgba(${ink},0.55)`;
        if (i < cur) ctx.fillRect(x - 2.5, baseY - 12, 5, 12);
        else ctx.strokeRect(x - 2, baseY - 11.5, 4, 11);
      });
      if (beat.own !== null) {
        ctx.fillStyle = ACCENT;
        ctx.fillRect(xOf(beat.own) - 2.5, baseY - 20, 5, 20);
      }

      // The needle and its readouts.
      ctx.fillStyle = ACCENT;
      ctx.strokeStyle = ACCENT;
      ctx.lineWidth = 1.5;
      ctx.beginPath();
      ctx.moveTo(needleX, 10);
      ctx.lineTo(needleX, baseY);
      ctx.stroke();
      ctx.beginPath();
      ctx.moveTo(needleX - 5, 2);
      ctx.lineTo(needleX + 5, 2);
      ctx.lineTo(needleX, 9);
      ctx.closePath();
      ctx.fill();
      if (!boardForm) {
        const main = needleReadout(view.c, span, beat, dayLabel);
        ctx.font = "700 11px system-ui, sans-serif";
        ctx.textBaseline = "alphabetic";
        const mw = ctx.measureText(main).width;
        ctx.fillText(main, Math.max(geo.pad, Math.min(W - geo.pad - mw, needleX + 8)), 26);
        const storyDay = dayLabel !== null && (/^Day \d+/.test(dayLabel) || dayLabel === "Before Day 1");
        if (!storyDay) {
          const full = fullDate(view.c);
          ctx.font = "10px system-ui, sans-serif";
          ctx.fillStyle = `rgba(${ink},0.6)`;
          const fw = ctx.measureText(full).width;
          ctx.fillText(full, Math.max(geo.pad, Math.min(W - geo.pad - fw, needleX + 8)), 38);
        }
        // Header: act, chapter and stage on the left while they fit; the day label on the right.
        const info = inf[cur];
        const chapter = slot ? p.chapterNoOf?.(slot.slot, slot.stack) : null;
        const parts = [info?.act, chapter ? `Ch ${chapter}` : null, info?.stage].filter(
          (x): x is string => typeof x === "string" && x !== "",
        );
        ctx.font = "600 10px system-ui, sans-serif";
        ctx.fillStyle = `rgba(${ink},0.55)`;
        let head = parts.join(" · ");
        if (ctx.measureText(head).width > W / 2 - 60) head = [info?.act, info?.stage].filter(Boolean).join(" · ");
        ctx.fillText(head, geo.pad, 12);
        if (dayLabel) ctx.fillText(dayLabel, W - geo.pad - ctx.measureText(dayLabel).width, 12);
      }

      // Fade the edges.
      const fade = geo.fade < 1 ? W * geo.fade : geo.fade;
      ctx.globalCompositeOperation = "destination-out";
      const l = ctx.createLinearGradient(0, 0, fade, 0);
      l.addColorStop(0, "rgba(0,0,0,1)");
      l.addColorStop(1, "rgba(0,0,0,0)");
      ctx.fillStyle = l;
      ctx.fillRect(0, 0, fade, H);
      const r = ctx.createLinearGradient(W - fade, 0, W, 0);
      r.addColorStop(0, "rgba(0,0,0,0)");
      r.addColorStop(1, "rgba(0,0,0,1)");
      ctx.fillStyle = r;
      ctx.fillRect(W - fade, 0, fade, H);
      ctx.globalCompositeOperation = "source-over";
    };

    const onScroll = () => {
      if (scrollFrame === null) scrollFrame = requestAnimationFrame(follow);
    };
    scroller.addEventListener("scroll", onScroll, { passive: true });
    window.addEventListener("resize", onScroll);
    follow();
    return () => {
      scroller.removeEventListener("scroll", onScroll);
      window.removeEventListener("resize", onScroll);
      if (frame !== null) cancelAnimationFrame(frame);
      if (scrollFrame !== null) cancelAnimationFrame(scrollFrame);
    };
    // The latest beats and callbacks are read through `live`; only a change of the times themselves restarts.
  }, [props.scrollEl, timesKey, props.board !== undefined]);

  if (!times) return null;
  const height = props.board ? BOARD_GEOMETRY.height : DOC_GEOMETRY.height;
  return <canvas ref={canvasRef} className="qm-ruler" style={{ width: "100%", height }} aria-label="Story time" role="img" />;
}
