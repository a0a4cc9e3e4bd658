// The waveform's Reporting button: the same count as the toolbar's, and the
// same list, hung under this button.

import { useMemo, useSyncExternalStore } from "react";
import { liveReportOf, requestLiveReporting } from "..";
import { liveCount, liveHelp } from "../model";
import { LiveHelp } from "./LiveHelp";
import "./liveReporting.css";

export function WaveReportingButton({ session }: { session: object }) {
  const store = useMemo(() => liveReportOf(session), [session]);
  const report = useSyncExternalStore(store.subscribe, store.get);
  const count = liveCount(report);
  return (
    <LiveHelp body={liveHelp(report)}>
      <button
        type="button"
        className="qm-wave-toggle qm-live-wave"
        data-live-anchor=""
        onClick={(e) => {
          const r = e.currentTarget.getBoundingClientRect();
          requestLiveReporting({ left: r.left, bottom: r.bottom }, true);
        }}
      >
        Reporting
        {count > 0 ? <span className="qm-live-badge">{count}</span> : null}
      </button>
    </LiveHelp>
  );
}
