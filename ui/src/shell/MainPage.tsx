// The main window's page under the root layout: the features, the open
// project and the planner or a feature's page. Loaded as a chunk of its own
// while the window draws its first frame (the splash, which covers the page),
// so the first script stays small.

import { useEffect, useLayoutEffect, type ReactNode } from "react";
import { PlannerMenuAnswers } from "../menu/view";
import { projectSession } from "../project/session";
import { ProjectSessionLayer } from "../project/session/view";
import { libraryRequest, refreshAndSyncOnLaunch } from "../cardvault";
import { pageCardCache } from "../planner/view";
import { FEATURES } from "./features";
import { featurePageFor, featureProvidersOf, installFeatures } from "./installFeatures";
import { PlannerWithUndo } from "./PlannerWithUndo";

// Every feature plugs in before the first project can open: the session opens none before this module has run.
installFeatures(FEATURES, { session: projectSession });
// Cards on the boards come from the same library requests as the library pages.
pageCardCache.setRequester(libraryRequest);

const FEATURE_PROVIDERS = featureProvidersOf(FEATURES);

/** The performance mark set when the page first commits. */
const MAIN_PAGE_MARK = "qm-main-page";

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

/** Props of `MainPage`. */
export interface MainPageProps {
  pathname: string;
  search: string;
  /** Told the id of the feature page drawn, or null for the planner. */
  onPage(id: string | null): void;
}

/** The project session and the page for `pathname`: a feature's page, else the planner. */
export default function MainPage({ pathname, search, onPage }: MainPageProps) {
  // A feature's page of the main window shows instead of the planner; the session and its project stay.
  const page = featurePageFor(FEATURES, pathname);
  const pageId = page ? page.id : null;

  useEffect(() => void refreshAndSyncOnLaunch(), []);
  // For the start-up benchmark: when the page under the splash is drawn.
  useLayoutEffect(() => void performance.mark(MAIN_PAGE_MARK), []);
  useLayoutEffect(() => onPage(pageId), [onPage, pageId]);

  return (
    <FeatureProviders>
      <ProjectSessionLayer session={projectSession} />
      {page ? (
        <>
          <PlannerMenuAnswers session={projectSession} />
          <page.component pathname={pathname} search={search} />
        </>
      ) : (
        <PlannerWithUndo session={projectSession} renderMenu={(menu) => <PlannerMenuAnswers session={projectSession} {...menu} />} />
      )}
    </FeatureProviders>
  );
}
