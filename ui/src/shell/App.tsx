import { useEffect, useState } from "react";
import { APP_VERSION } from "../bridge";
import { PlannerMenuAnswers, RootMenuAnswers } from "../menu";
import { ProjectSessionLayer, projectSession } from "../project/session";
import { PlannerPage } from "../planner";
import { ThemeProvider, initSettingsFromDisk, startZoomSync } from "../settings";
import { routeOf, type Route } from "./routes";

/** Set on the root element once the page's look comes from the stored settings. */
const LOOK_SETTLED_CLASS = "qm-look-settled";

let settingsRead: Promise<void> | null = null;

/** Reads the mirrored settings file once per page, however often the root mounts. */
function settingsReadOnce(): Promise<void> {
  settingsRead ??= initSettingsFromDisk()
    .catch(() => {
      // The settings in browser storage stay current.
    })
    .finally(() => {
      // The theme follows the settings as they change, so by now the page has its look.
      document.documentElement.classList.add(LOOK_SETTLED_CLASS);
    });
  return settingsRead;
}

/** The root of every window: chooses the page for the current route. */
export function App() {
  const [route, setRoute] = useState<Route>(() => routeOf(window.location.pathname));

  useEffect(() => {
    const onPop = () => setRoute(routeOf(window.location.pathname));
    window.addEventListener("popstate", onPop);
    return () => window.removeEventListener("popstate", onPop);
  }, []);

  useEffect(() => {
    // The zoom the mirrored file brings in is the one the shell applied at launch,
    // so the page watches for changes only once the file has been read.
    let live = true;
    let stop = () => {};
    void settingsReadOnce().then(() => {
      if (live) stop = startZoomSync();
    });
    return () => {
      live = false;
      stop();
    };
  }, []);

  return (
    <ThemeProvider>
      <RootMenuAnswers />
      <div className="qm-root" data-route={route}>
        <div className="qm-drag-strip" aria-hidden="true" />
        {route === "planner" ? <ProjectSessionLayer session={projectSession} /> : null}
        {route === "planner" ? (
          <PlannerPage session={projectSession} renderMenu={(menu) => <PlannerMenuAnswers session={projectSession} {...menu} />} />
        ) : (
          <main className="qm-start">
            <h1 className="qm-start-title">Quillmere</h1>
            <p className="qm-start-version">Version {APP_VERSION}</p>
          </main>
        )}
      </div>
    </ThemeProvider>
  );
}
