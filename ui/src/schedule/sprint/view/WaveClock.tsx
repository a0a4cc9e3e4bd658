import { useLayoutEffect, useRef, useState } from "react";
import { PhaseClock } from "./DotClock";
import { useSprintState, type PageSprint } from "./usePageSprint";

/** The large clock laid over the waveform strip just above it, centred in the strip's height; the quote shows beside it in a break. */
export function WaveClock({ sprint }: { sprint: PageSprint }) {
  const s = useSprintState(sprint.timer);
  const ref = useRef<HTMLDivElement>(null);
  const [lift, setLift] = useState(0);
  const shown = s.phase !== "idle";
  useLayoutEffect(() => {
    if (!shown) return;
    const strip = ref.current?.previousElementSibling;
    const face = ref.current?.firstElementChild;
    if (!strip || !face) return;
    const fit = () => setLift(Math.max(0, (strip.getBoundingClientRect().height - face.getBoundingClientRect().height) / 2));
    fit();
    if (typeof ResizeObserver !== "function") return;
    const watch = new ResizeObserver(fit);
    watch.observe(strip);
    return () => watch.disconnect();
  }, [shown]);
  if (!shown) return null;
  return (
    <div ref={ref} className="qm-sprint-wave-clock">
      <div className="qm-sprint-wave-face" style={{ bottom: lift }}>
        <PhaseClock state={s} dot={11} grid={15} />
        {s.phase === "break" && (
          <p className="qm-sprint-wave-quote">
            “{s.quote.text}” · {s.quote.author}
          </p>
        )}
      </div>
    </div>
  );
}
