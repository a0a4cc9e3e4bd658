import { lazy, Suspense, useCallback, useEffect, useState } from "react";
import { APP_VERSION } from "../bridge";
import { RootMenuAnswers } from "../menu/view";
import { initSettingsFromDisk, startZoomSync } from "../settings";
import { ThemeProvider } from "../settings/view";
import { routeOf, type Route } from "./routes";
import { UpdateBanner } from "../pagesetup/view";
import { AppFooter, NewerFileBanner, Splash, VisitReport, WhatsNew } from "./rootlayout/view";
import { downloadPageOfService, onServiceChange, openInBrowser, serviceOriginOfPage } from "./rootlayout/serviceLinks";
import { leaveStartRoute } from "./rootlayout/startRoute";

// The planner and the features are most of the interface's code, a chunk of
// their own asked for at the root's first render. The window's first frame
// waits on the engine's own start, not on this page's thread, so the chunk is
// read in that wait, under the splash that covers the page.
const MainPage = lazy(() => import("./MainPage"));
// The guide window's page and its content are a chunk of their own, so the planner never carries them.
const GuidePage = lazy(() => import("../guide/view").then((m) => ({ default: m.GuideWindowPage })));
// The Dashboard window's page is a chunk of its own too.
const DashboardPage = lazy(() => import("./dashboard/DashboardPage"));
/** The page's place while its chunk loads, so the footer stays at the foot of the window. */
const PENDING_PAGE_STYLE = { flex: 1 } as const;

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

/** The root of every window: chooses the page for the current route. */
export function App() {
  const [location, setLocation] = useState(currentLocation);
  const route: Route = routeOf(location.pathname);
  // The id of the feature page the main page draws, or null for the planner.
  const [pageId, setPageId] = useState<string | null>(null);
  const onPage = useCallback((id: string | null) => setPageId(id), []);
  // Each choice of the menu's What's New opens the dialog again at its first entry.
  const [whatsNewRequests, setWhatsNewRequests] = useState(0);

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
  // banners, What's New, then the page, and the footer.
  return (
    <ThemeProvider>
      <RootMenuAnswers actions={{ whatsNew: () => setWhatsNewRequests((n) => n + 1) }} />
      <div className="qm-root" data-route={route === "planner" && pageId ? pageId : route}>
        <div id="host-drag-region" className="qm-drag-strip" aria-hidden="true" />
        <Splash skip={route === "guide"} />
        <VisitReport pathname={location.pathname} serviceOrigin={serviceOriginOfPage} onServiceChange={onServiceChange} />
        <UpdateBanner />
        <NewerFileBanner downloadPage={downloadPageOfService} openUrl={openInBrowser} />
        {/* Each window but the guide shows its own splash and decides about What's New by the stored flags. */}
        {route === "guide" ? null : <WhatsNew openRequests={whatsNewRequests} />}
        {route === "planner" ? (
          <Suspense fallback={<div className="qm-page-pending" aria-busy="true" style={PENDING_PAGE_STYLE} />}>
            <MainPage pathname={location.pathname} search={location.search} onPage={onPage} />
          </Suspense>
        ) : route === "guide" ? (
          <Suspense fallback={<div className="qm-page-pending" aria-busy="true" style={PENDING_PAGE_STYLE} />}>
            <GuidePage />
          </Suspense>
        ) : route === "dashboard" ? (
          <Suspense fallback={<div className="qm-page-pending" aria-busy="true" style={PENDING_PAGE_STYLE} />}>
            <DashboardPage />
          </Suspense>
        ) : (
          <main className="qm-start">
            <h1 className="qm-start-title">Quillmere</h1>
            <p className="qm-start-version">Version {APP_VERSION}</p>
          </main>
        )}
        <AppFooter />
      </div>
    </ThemeProvider>
  );
}
