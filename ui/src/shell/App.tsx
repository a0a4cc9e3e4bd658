import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { APP_VERSION } from "../bridge";
import { PlannerMenuAnswers, RootMenuAnswers } from "../menu/view";
import { projectSession } from "../project/session";
import { ProjectSessionLayer } from "../project/session/view";
import { pageUndoLink, readUndoPageState, useBoardUndo, writeUndoPageState } from "../planner/history/view";
import type { PlannerSession } from "../planner/controller";
import { PlannerPage, type PlannerPageProps } from "./planner/PlannerPage";
import { initSettingsFromDisk, startZoomSync } from "../settings";
import { ThemeProvider } from "../settings/view";
import { routeOf, type Route } from "./routes";
import { FEATURES } from "./features";
import { featurePageFor, featureProvidersOf, installFeatures } from "./installFeatures";
import { libraryRequest, refreshAndSyncOnLaunch } from "../cardvault";
import { pageCardCache } from "../planner/view";
import { UpdateBanner } from "../pagesetup/view";
import { AppFooter, NewerFileBanner, Splash, VisitReport, WhatsNew } from "./rootlayout/view";
import { downloadPageOfService, onServiceChange, openInBrowser, serviceOriginOfPage } from "./rootlayout/serviceLinks";
import { leaveStartRoute } from "./rootlayout/startRoute";

// Every feature plugs in before the first project can open.
installFeatures(FEATURES, { session: projectSession });
// Cards on the boards come from the same library requests as the library pages.
pageCardCache.setRequester(libraryRequest);

const FEATURE_PROVIDERS = featureProvidersOf(FEATURES);

/** The features' shared providers around the page, the first listed outermost. */
function FeatureProviders({ children }: { children: ReactNode }) {
  return (
    <>
      {FEATURE_PROVIDERS.reduceRight<ReactNode>(
        (inner, Provider) => (
          <Provider>{inner}</Provider>
        ),
        children,
      )}
    </>
  );
}

function currentLocation() {
  leaveStartRoute(window.history, window.location);
  return { pathname: window.location.pathname, search: window.location.search };
}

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

/** What the planner page with undo needs of its session beyond the page's own. */
export interface UndoableSession extends PlannerSession {
  /** Opens a project from its text (the undo of Clear All). */
  loadFromText?(text: string, name: string | null, path: string | null): Promise<unknown>;
  markUnsaved?(): void;
}

/**
 * The planner page with the window's undo: ten steps of the active board,
 * reached by ⌘Z and the menu's Undo, emptied when another board or project
 * becomes active.
 */
export function PlannerWithUndo({ session, renderMenu }: { session: UndoableSession; renderMenu?: PlannerPageProps["renderMenu"] }) {
  const undo = useBoardUndo({
    // Every edit pushes only with a board on the page, so a state is there whenever a step is taken.
    getState: () => readUndoPageState(session, pageUndoLink.page)!,
    applyState: (state) => writeUndoPageState(session, pageUndoLink.page, state),
    loadProject: async (text) => {
      const s = session.getState();
      // No path: the text is this window's own project as it was, not the file on disk, so it is not taken for a file changed elsewhere.
      await session.loadFromText?.(text, s.displayName, null);
    },
    markUnsaved: () => session.markUnsaved?.(),
  });
  const undoRef = useRef(undo);
  undoRef.current = undo;
  pageUndoLink.undo = undo;

  // The page's controller is made once per session and these two, so they keep their identity.
  const pushUndo = useCallback(
    (projectText?: string) => {
      if (!readUndoPageState(session, null)) return;
      if (typeof projectText === "string") undoRef.current.pushWithProject(projectText);
      else undoRef.current.push();
    },
    [session],
  );
  const clearUndo = useCallback(() => undoRef.current.clear(), []);

  useEffect(() => {
    const keyOf = () => {
      const s = session.getState();
      return JSON.stringify([s.namespace, s.currentPath, s.activeBoardId, s.ready]);
    };
    let key = keyOf();
    return session.subscribe(() => {
      const next = keyOf();
      if (next === key) return;
      key = next;
      undoRef.current.clear();
    });
  }, [session]);

  return <PlannerPage session={session} renderMenu={renderMenu} pushUndo={pushUndo} clearUndo={clearUndo} />;
}

/** The root of every window: chooses the page for the current route. */
export function App() {
  const [location, setLocation] = useState(currentLocation);
  const route: Route = routeOf(location.pathname);
  // A feature's page of the main window shows instead of the planner; the session and its project stay.
  const page = route === "planner" ? featurePageFor(FEATURES, location.pathname) : null;
  // Each choice of the menu's What's New opens the dialog again at its first entry.
  const [whatsNewRequests, setWhatsNewRequests] = useState(0);

  useEffect(() => void refreshAndSyncOnLaunch(), []);

  useEffect(() => {
    const onPop = () => setLocation(currentLocation());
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

  // The root layout, in document order: the title strip, the splash, the report and the
  // banners, What's New, then the page under its providers, and the footer.
  return (
    <ThemeProvider>
      <RootMenuAnswers actions={{ whatsNew: () => setWhatsNewRequests((n) => n + 1) }} />
      <FeatureProviders>
        <div className="qm-root" data-route={page ? page.id : route}>
          <div id="host-drag-region" className="qm-drag-strip" aria-hidden="true" />
          <Splash skip={route === "guide"} />
          <VisitReport pathname={location.pathname} serviceOrigin={serviceOriginOfPage} onServiceChange={onServiceChange} />
          <UpdateBanner />
          <NewerFileBanner downloadPage={downloadPageOfService} openUrl={openInBrowser} />
          <WhatsNew openRequests={whatsNewRequests} />
          {route === "planner" ? <ProjectSessionLayer session={projectSession} /> : null}
          {page ? (
            <>
              <PlannerMenuAnswers session={projectSession} />
              <page.component pathname={location.pathname} search={location.search} />
            </>
          ) : route === "planner" ? (
            <PlannerWithUndo session={projectSession} renderMenu={(menu) => <PlannerMenuAnswers session={projectSession} {...menu} />} />
          ) : (
            <main className="qm-start">
              <h1 className="qm-start-title">Quillmere</h1>
              <p className="qm-start-version">Version {APP_VERSION}</p>
            </main>
          )}
          <AppFooter />
        </div>
      </FeatureProviders>
    </ThemeProvider>
  );
}
