// The Live Reporting button at the end of the planner's toolbar, the list it
// opens (also from the Chapters view's arc mark and the waveform's Reporting
// button), the Chapters view's out-of-order banner and the continuity notice.

import { useCallback, useEffect, useRef, useState } from "react";
import { effectiveBoardStyle } from "../../../../planner/model";
import type { PanelContext } from "../../../../planner/toolbar";
import { featureAnswers } from "../../../../menu";
import { goalSwt, type PlanFinding } from "../../measured/model";
import { focusArc } from "../../side";
import { onLiveReportingRequest } from "..";
import { liveCount, liveHelp, liveTone, type OutOfOrderArc } from "../model";
import { LiveHelp } from "./LiveHelp";
import { LiveReportingPopover } from "./LiveReportingPopover";
import { OutOfOrderBanner } from "./OutOfOrderBanner";
import { ContinuityNotice } from "./ContinuityNotice";
import { useLiveReport } from "./useLiveReport";
import "./liveReporting.css";

// The Reports window answers the menu's Reports items; its health report is the one asked for here.
const openHealthReport = () => featureAnswers().openReports?.("health");

type Anchor = { left: number; bottom: number; right?: number };

export function LiveReportingControl(context: PanelContext) {
  const { board, controller, viewMode } = context;
  const { store, report } = useLiveReport(context);
  const button = useRef<HTMLButtonElement>(null);
  const [anchor, setAnchor] = useState<Anchor | null>(null);
  const count = liveCount(report);
  const tone = liveTone(report);
  const style = effectiveBoardStyle(board);
  const groupWord = style === "script" || style === "play" ? "Scenes" : "Chapters";

  const underButton = useCallback((): Anchor => {
    const r = button.current?.getBoundingClientRect();
    return r ? { left: r.left, right: r.right, bottom: r.bottom } : { left: 12, bottom: 80 };
  }, []);
  const close = useCallback(() => setAnchor(null), []);
  useEffect(
    () =>
      onLiveReportingRequest((r) => {
        const at = r.anchor ?? underButton();
        setAnchor((open) => (r.toggle && open && open.left === at.left && open.bottom === at.bottom ? null : at));
      }),
    [underButton],
  );

  const showArc = (arc: OutOfOrderArc) => focusArc({ kind: arc.kind, id: arc.id, edit: false, fromMatrix: false });
  const goal = (f: PlanFinding) => {
    const b = controller.board();
    const swt = b ? goalSwt(b, f) : null;
    if (swt) controller.setField(f.slot, "slotSwt", swt);
  };

  return (
    <>
      <LiveHelp body={liveHelp(report)} quiet={anchor !== null}>
        <button
          ref={button}
          type="button"
          className={`qm-live-btn${tone ? ` is-${tone}` : ""}${report.on ? "" : " is-off"}`}
          aria-label="Live Reporting"
          aria-expanded={anchor !== null}
          data-testid="live-reporting-button"
          onClick={() => setAnchor((open) => (open ? null : underButton()))}
        >
          <span className="qm-live-pulse" aria-hidden="true" />
          <span className="qm-live-name">Live</span>
          <span className="qm-live-badge">{count}</span>
        </button>
      </LiveHelp>
      {anchor ? (
        <LiveReportingPopover
          report={report}
          anchor={anchor}
          groupWord={groupWord}
          onSwitch={(on) => store.setOn(on)}
          onArc={showArc}
          onCard={(slot, stack) => controller.showInTrack(slot, stack)}
          onGoal={goal}
          canGoal={(f) => f.stack === null}
          onDetailed={openHealthReport}
          onClose={close}
          ignore={(t) => button.current?.contains(t) === true || (t instanceof Element && t.closest("[data-live-anchor]") !== null)}
        />
      ) : null}
      <OutOfOrderBanner boardId={board.id} chaptersView={viewMode === "group"} arcs={report.outOfOrder} onShow={showArc} />
      <ContinuityNotice {...context} />
    </>
  );
}
