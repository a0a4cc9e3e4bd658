// The panel's two line icons, drawn as SVG so they look the same on every
// machine: the warning triangle and a calendar page for the story's days.

import { roundRectPath } from "../../../../kit/Icon";

const CALENDAR = [roundRectPath(3.5, 5, 17, 15.5, 2), "M3.5 10h17", "M8 3v4", "M16 3v4", "M8 14h3", "M13 14h3", "M8 17h3"];
const HAZARD = ["M12 3.5L22 20.5H2z", "M12 10v5", "M12 17.6v.4"];

function Paths({ paths, className }: { paths: readonly string[]; className: string }) {
  return (
    <svg
      className={className}
      viewBox="0 0 24 24"
      width="16"
      height="16"
      aria-hidden="true"
      fill="none"
      stroke="currentColor"
      strokeWidth="2"
      strokeLinecap="round"
      strokeLinejoin="round"
    >
      {paths.map((d) => (
        <path key={d} d={d} />
      ))}
    </svg>
  );
}

/** The warning icon of a continuity warning. */
export function HazardIcon() {
  return <Paths paths={HAZARD} className="qm-cont-hazard" />;
}

/** The panel's own icon beside its name. */
export function CalendarIcon() {
  return <Paths paths={CALENDAR} className="qm-cont-icon" />;
}
