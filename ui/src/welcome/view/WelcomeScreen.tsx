// The Welcome screen: what the planner page shows while no project is open.
// The tiles start, open or learn; under them the Story Examples, folded
// until their tile opens them, then the work-in-progress shelf (when the
// schedule supplies one) and the recently opened projects.

import { useEffect, useState, useSyncExternalStore, type ComponentType, type ReactNode } from "react";
import type { ProjectSession, RecentProjectEntry, RecentProjects } from "../../project/session";
import { recentShelfDetails } from "../model";
import { RecentTile, type RecentTileActions } from "./RecentTile";
import { RenameField, type RenameFieldProps } from "./RenameField";
import { EXAMPLES_SECTION_ID, WelcomeTiles } from "./WelcomeTiles";
import "./welcome.css";

/** What the work-in-progress shelf is given. */
export interface WelcomeShelfProps {
  /** The recent files, newest first: their paths and, in each summary, their books. */
  recent: readonly RecentProjectEntry[];
  /** A file's summary without words and when it was edited. */
  details(path: string): string;
  openRecent(path: string, boardId?: string | null): void;
  rename(path: string, name: string): Promise<string | null>;
  /** Shows a file in the file manager; false when that failed. */
  reveal(path: string): Promise<boolean>;
  /** The screen's own rename field, so a rename on the shelf reads and behaves as one in the list. */
  renameField: ComponentType<RenameFieldProps>;
}

/** Props of `WelcomeScreen`. */
export interface WelcomeScreenProps {
  session: ProjectSession;
  onNewProject(): void;
  onGuide(): void;
  /** Shows a file in the file manager; false when that failed. */
  reveal(path: string): Promise<boolean>;
  /** The shelf of the writer's works in progress; none until the schedule supplies it. */
  shelf?: ComponentType<WelcomeShelfProps>;
  /** The Story Examples catalogue, folded under the tiles until its tile opens it. */
  catalogue?: ReactNode;
  /** The locale word counts are grouped by; the user's when not given. */
  locale?: string;
}

const NO_ENTRIES: readonly RecentProjectEntry[] = [];
const NO_RECENT: RecentProjects = {
  entries: () => NO_ENTRIES,
  subscribe: () => () => {},
  refresh: async () => {},
  forgetRecent: async () => {},
};

const UNAVAILABLE = "Renaming is not available in this version yet.";

/** The Welcome screen of the planner page. */
export function WelcomeScreen({ session, onNewProject, onGuide, reveal, shelf: Shelf, catalogue, locale }: WelcomeScreenProps) {
  const recent = session.recent ?? NO_RECENT;
  // Folded at every showing: the screen is drawn afresh each time it comes back.
  const [examplesOpen, setExamplesOpen] = useState(false);
  const entries = useSyncExternalStore(
    (l) => recent.subscribe(l),
    () => recent.entries(),
  );
  const pathsKey = entries.map((e) => e.path).join("\u0000");

  // While the screen shows, the list says which files are gone and what each holds now.
  useEffect(() => {
    void recent.refresh().catch(() => {});
  }, [recent, pathsKey]);

  const rename = (path: string, name: string) => (session.renameProject ? session.renameProject(path, name) : Promise.resolve(UNAVAILABLE));
  const openRecent = (path: string, boardId: string | null = null) => {
    const entry = recent.entries().find((e) => e.path === path);
    void (session.openRecent ? session.openRecent({ path, name: entry?.name ?? null }, boardId) : session.openPath(path));
  };
  const details = (path: string) => {
    const entry = recent.entries().find((e) => e.path === path);
    return entry ? recentShelfDetails(entry, new Date()) : "";
  };
  const actions: RecentTileActions = {
    open: (e: RecentProjectEntry) => openRecent(e.path),
    rename: (e, name) => rename(e.path, name),
    reveal: (e) => reveal(e.path),
    remove: (e) => void recent.forgetRecent(e.path),
  };

  return (
    <div className="qm-welcome" data-welcome="">
      <div className="qm-welcome-column">
        <h1 className="qm-welcome-heading">Welcome to Quillmere</h1>
        <WelcomeTiles
          onNewProject={onNewProject}
          onOpen={() => void session.open()}
          onGuide={onGuide}
          onExamples={catalogue ? () => setExamplesOpen((o) => !o) : undefined}
          examplesOpen={examplesOpen}
        />
        {catalogue ? (
          // Folded, its cards are out of the tab order and hidden from the accessibility tree.
          <div
            id={EXAMPLES_SECTION_ID}
            className={examplesOpen ? "qm-welcome-examples is-open" : "qm-welcome-examples"}
            inert={!examplesOpen}
            aria-hidden={!examplesOpen || undefined}
          >
            <div className="qm-welcome-examples-inner">{catalogue}</div>
          </div>
        ) : null}
        {Shelf ? (
          <Shelf recent={entries} details={details} openRecent={openRecent} rename={rename} reveal={reveal} renameField={RenameField} />
        ) : null}
        <h2 className="qm-welcome-subheading">Recently opened</h2>
        {entries.length === 0 ? (
          <p className="qm-welcome-none">No recent projects yet. Files you open or save will appear here.</p>
        ) : (
          <div className="qm-welcome-recents">
            {entries.map((e) => (
              <RecentTile key={e.path} entry={e} actions={actions} locale={locale} />
            ))}
          </div>
        )}
      </div>
    </div>
  );
}
