import { useEffect, useState } from "react";
import { APP_VERSION } from "../bridge";
import { routeOf, type Route } from "./routes";

/** The root of every window: chooses the page for the current route. */
export function App() {
  const [route, setRoute] = useState<Route>(() => routeOf(window.location.pathname));

  useEffect(() => {
    const onPop = () => setRoute(routeOf(window.location.pathname));
    window.addEventListener("popstate", onPop);
    return () => window.removeEventListener("popstate", onPop);
  }, []);

  return (
    <div className="qm-root" data-route={route}>
      <div className="qm-drag-strip" aria-hidden="true" />
      <main className="qm-start">
        <h1 className="qm-start-title">Quillmere</h1>
        <p className="qm-start-version">Version {APP_VERSION}</p>
      </main>
    </div>
  );
}
