// The Dashboard window: a row of the planner's panels fed over the channel,
// beside the planner on another screen. It never touches the project file;
// every edit goes back to the planner, which applies it as its own.

import { useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { fitDashboardWidth, IS_DESKTOP } from "../../bridge";
import {
  getSchedule,
  onScheduleSettingsRequest,
  onScheduleWindowRequest,
  readPanels,
  storePanels,
  DASHBOARD_PANELS,
  chaptersOfFeed,
  widthToAsk,
  type DashboardPanelId,
} from "../../schedule";
import { usePlanContext } from "../../schedule/hooks";
import { onSprintRequest } from "../../schedule/sprint";
import { ScheduleWindow } from "../../schedule/window/view";
import { PanelPicker } from "./PanelPicker";
import { DASHBOARD_FORMS } from "./panels/panelForms";
import { useDashboardLink } from "./useDashboardLink";
import "./dashboard.css";

/** The wait after the row's last change of width before the window is fitted to it. */
const FIT_WAIT_MS = 80;

function storage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

/** The panels this Dashboard has a form of, in the picker's order; the picker offers only these. */
const OFFERED = DASHBOARD_PANELS.map(([id]) => id).filter((id) => DASHBOARD_FORMS[id]);

/** The Dashboard page, drawn at the route "planner/dashboard". */
export default function DashboardPage() {
  const [chosen, setChosen] = useState<DashboardPanelId[]>(() => readPanels(storage(), OFFERED));
  const [fullSchedule, setFullSchedule] = useState(false);
  const requested = useMemo(() => (fullSchedule ? [...chosen, "schedule-full"] : chosen), [chosen, fullSchedule]);
  const link = useDashboardLink(requested);
  const ctx = usePlanContext();
  const row = useRef<HTMLDivElement>(null);
  const bar = useRef<HTMLDivElement>(null);
  const [barHeight, setBarHeight] = useState(0);

  const choose = (next: DashboardPanelId[]) => {
    setChosen(next);
    storePanels(storage(), next);
  };

  useLayoutEffect(() => {
    const root = document.documentElement;
    root.setAttribute("data-dashboard", "true");
    return () => root.removeAttribute("data-dashboard");
  }, []);

  const send = link.send;
  // Requests Today makes of its own window go to the planner, or open the Schedule over the Dashboard.
  useEffect(() => {
    const offWindow = onScheduleWindowRequest((r) => setFullSchedule((open) => (r === "toggle" ? !open : true)));
    const offSettings = onScheduleSettingsRequest(() => send({ type: "sched-settings" }));
    const offSprint = onSprintRequest((r) => {
      if (r.kind !== "prepare") return;
      send({ type: "sched-sprint", minutes: Math.max(1, Math.round(r.minutes)), goal: r.goal && r.goal > 0 ? Math.round(r.goal) : null });
    });
    return () => {
      offWindow();
      offSettings();
      offSprint();
    };
  }, [send]);

  const hasState = link.state !== null;
  // The window follows the row's width, once the row has kept it for a moment.
  useEffect(() => {
    if (!IS_DESKTOP || typeof ResizeObserver === "undefined") return;
    let timer: ReturnType<typeof setTimeout> | null = null;
    const ask = () => {
      if (timer) clearTimeout(timer);
      timer = setTimeout(() => void fitDashboardWidth(widthToAsk(row.current?.scrollWidth ?? 0, fullSchedule)), FIT_WAIT_MS);
    };
    const watch = new ResizeObserver(ask);
    if (row.current) watch.observe(row.current);
    ask();
    return () => {
      watch.disconnect();
      if (timer) clearTimeout(timer);
    };
  }, [fullSchedule, chosen, hasState]);

  useEffect(() => {
    const el = bar.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const watch = new ResizeObserver(() => setBarHeight(el.offsetHeight));
    watch.observe(el);
    setBarHeight(el.offsetHeight);
    return () => watch.disconnect();
  }, []);

  const openProject = (path: string) => {
    const project = Object.values(getSchedule().projects).find((p) => p.path === path);
    link.send({ type: "sched-open-project", path, name: project?.name ?? "" });
  };

  const state = link.state;
  const fullFeed = link.feeds["schedule-full"];
  const chapters = useMemo(() => (fullFeed ? chaptersOfFeed(fullFeed) : null), [fullFeed]);
  return (
    <div className="qm-dash" style={{ ["--qm-dash-bar-h" as string]: `${barHeight}px` }}>
      <div ref={bar}>
        <PanelPicker connected={link.connected} offered={OFFERED} chosen={chosen} onChange={choose} />
      </div>
      {!state ? (
        <div className="qm-dash-connect">
          <p>Open this dashboard from the Quillmere planner to connect.</p>
          <p>
            Click the <strong>Dashboard</strong> button in the planner toolbar.
          </p>
        </div>
      ) : chosen.length === 0 ? (
        <p className="qm-dash-connect">Choose the panels to show from the bar above.</p>
      ) : (
        <div className="qm-dash-scroll">
          <div className="qm-dash-row" ref={row}>
            {chosen.map((id) => {
              const Form = DASHBOARD_FORMS[id];
              return Form ? (
                <div key={id} className="qm-dash-panel" data-panel={id}>
                  <Form link={{ ...link, state }} onClose={() => choose(chosen.filter((p) => p !== id))} />
                </div>
              ) : null;
            })}
          </div>
        </div>
      )}
      {fullSchedule ? (
        <div className="qm-sched-backdrop qm-dash-schedule">
          {ctx ? (
            <ScheduleWindow
              ctx={ctx}
              backLabel="Panels"
              onClose={() => setFullSchedule(false)}
              onOpenProject={openProject}
              board={chapters ?? undefined}
              onOpenCard={(uid) => link.send({ type: "sched-open-card", uid })}
            />
          ) : (
            <div className="qm-sched qm-sched-waiting" role="status">
              Working out your plan…
            </div>
          )}
        </div>
      ) : null}
    </div>
  );
}
