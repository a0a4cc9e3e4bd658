// The rail down the window's side: every report in its group, the current
// one marked, Plot Threads with the number of open loops.

import { railGroups, type ReportId } from "../model";

export interface ReportRailProps {
  current: ReportId;
  openLoops: number;
  onChoose(id: ReportId): void;
}

/** The list of reports. */
export function ReportRail({ current, openLoops, onChoose }: ReportRailProps) {
  return (
    <nav className="qm-rp-rail" aria-label="Reports">
      {railGroups().map((g) => (
        <div key={g.group} className="qm-rp-rail-group">
          <div className="qm-rp-rail-title">{g.group}</div>
          {g.reports.map((r) => (
            <button
              key={r.id}
              type="button"
              data-report={r.id}
              className={`qm-rp-rail-item${r.id === current ? " is-on" : ""}`}
              aria-current={r.id === current ? "page" : undefined}
              onClick={() => onChoose(r.id)}
            >
              <span>{r.rail}</span>
              {r.id === "threads" && openLoops > 0 ? (
                <span className="qm-rp-badge" aria-label={`${openLoops} open loops`}>
                  {openLoops}
                </span>
              ) : null}
            </button>
          ))}
        </div>
      ))}
    </nav>
  );
}
