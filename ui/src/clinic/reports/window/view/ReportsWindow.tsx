// The Story Reports window over the planner: the head with the readiness
// pill, Save as PDF and the way back, the rail, the report canvas with its
// print head and help box, and the scene drawer.

import { useEffect, useMemo, useRef, useState, useSyncExternalStore } from "react";
import { REPORT_HELP, helpStartsOpen, reportMeta, type ReportData, type ReportId } from "../model";
import { storyHealth } from "../../health/model";
import { openLoops } from "../../story/model";
import { onReportRegistration } from "../registry";
import { reportComponent } from "./builtinReports";
import { HelpBox } from "./HelpBox";
import { printReport } from "./printReport";
import { ReportRail } from "./ReportRail";
import { SceneDrawer } from "./SceneDrawer";

export interface ReportsWindowProps {
  data: ReportData;
  report: ReportId;
  onReport(id: ReportId): void;
  onClose(): void;
  onOpenBeat(slot: number): void;
  /** What the window's reports remember, as it opens (a request may ask for the Writing Record's sample). */
  initialMemory?: Record<string, unknown>;
}

const subscribeRegistry = (fn: () => void) => onReportRegistration(fn);
let registryVersion = 0;
onReportRegistration(() => registryVersion++);

/** The window itself; the host decides when it shows. */
export function ReportsWindow({ data, report, onReport, onClose, onOpenBeat, initialMemory }: ReportsWindowProps) {
  useSyncExternalStore(subscribeRegistry, () => registryVersion);
  const [drawer, setDrawer] = useState<number | null>(null);
  const [memory, setMemory] = useState<Record<string, unknown>>(() => ({ ...initialMemory }));
  const canvas = useRef<HTMLDivElement>(null);
  const health = useMemo(() => storyHealth(data), [data]);
  const loops = useMemo(() => openLoops(health.threads).length, [health]);
  const meta = reportMeta(report);
  const Report = reportComponent(report);
  const drawerRow = drawer === null ? null : (data.rows.find((r) => r.i === drawer) ?? null);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape" || e.defaultPrevented) return;
      e.preventDefault();
      if (drawer !== null) setDrawer(null);
      else onClose();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [drawer, onClose]);

  const printable = report !== "diff";
  const today = new Date().toLocaleDateString(undefined, { year: "numeric", month: "long", day: "numeric" });
  return (
    <div className="qm-rp" role="region" aria-label="Story Reports" data-tour="report-hub-panel">
      <header className="qm-rp-head">
        <button type="button" className="qm-rp-back" onClick={onClose}>
          ← Planner
        </button>
        <h2>Story Reports</h2>
        <span className="qm-rp-pill-score" title={health.label}>
          Readiness <b>{health.score}</b> · {health.label}
        </span>
        <span className="qm-rp-head-gap" />
        <button
          type="button"
          className="qm-rp-button"
          disabled={!printable}
          title={printable ? "Save this report as a PDF" : "Comparison is on-screen only"}
          onClick={() => canvas.current && void printReport(data.projectName, meta.title, canvas.current)}
        >
          {report === "dossier" ? "Save bible as PDF" : "Save as PDF"}
        </button>
        <button type="button" className="qm-rp-close" aria-label="Close Story Reports" onClick={onClose}>
          ×
        </button>
      </header>
      <div className="qm-rp-body">
        <ReportRail current={report} openLoops={loops} onChoose={onReport} />
        <main className="qm-rp-main">
          <div className="qm-rp-canvas" ref={canvas}>
            <div className="qm-rp-print-head">
              <div className="qm-rp-print-project">{data.projectName.trim() || "Untitled project"}</div>
              <div className="qm-rp-muted">{`${meta.title} · ${data.rows.length} scenes · generated ${today}`}</div>
            </div>
            <h2 className="qm-rp-title">{meta.title}</h2>
            <HelpBox key={report} help={REPORT_HELP[report]} startsOpen={Report === null || helpStartsOpen(report, data)} />
            {Report ? (
              <Report
                data={data}
                onScene={setDrawer}
                onOpenReport={onReport}
                memory={memory}
                remember={(key, value) => setMemory((m) => ({ ...m, [key]: value }))}
              />
            ) : (
              <p className="qm-rp-empty">{`${meta.title} is not available in this version yet.`}</p>
            )}
          </div>
        </main>
      </div>
      {drawerRow ? (
        <SceneDrawer
          row={drawerRow}
          technique={data.techniques[data.rows.indexOf(drawerRow)] ?? null}
          onClose={() => setDrawer(null)}
          onOpenBeat={(slot) => {
            setDrawer(null);
            onOpenBeat(slot);
          }}
        />
      ) : null}
    </div>
  );
}
