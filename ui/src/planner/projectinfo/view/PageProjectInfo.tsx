// The Project Info window as the planner page hosts it: opened by the menu,
// it reads the session's boards and writes titles, authors, lines and
// targets back through the session (the file's name through its rename).

import { useCallback, useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from "react";
import { hostRevealProjectFile } from "../../../bridge";
import { Modal } from "../../../kit/Modal";
import { ModalTabs } from "../../../kit/ModalTabs";
import type { ProjectSession } from "../../../project/session";
import type { ContributedKey } from "../../../project/record";
import { useAppSettings } from "../../../settings/hooks";
import { STYLE_LABEL } from "../../../writer/model";
import type { Board } from "../../model";
import { folderLine, onProjectInfoRequest, projectFacts, projectName, threadCounts } from "../model";
import { BookTab } from "./BookTab";
import { FileTab, LookTab } from "./LookFileTabs";
import { StandsTab } from "./StandsTab";
import { WritingTab, type ProjectInfoSchedule, type TargetEdit } from "./WritingTab";
import "./projectInfo.css";

/** What the window needs of the page's session. */
export interface ProjectInfoSession extends ProjectSession {
  updateBoard?(id: string, edit: (board: Board) => Board): void;
  replaceBoards?(boards: Board[], activeId: string): void;
  projectValue?(key: ContributedKey): unknown;
}

type Tab = "book" | "stands" | "writing" | "look" | "file";

const THREAD_KEYS: readonly ContributedKey[] = ["storyQuestions", "plantPayoffs", "knowledgeItems"];

/** The page's Project Info window. */
export function PageProjectInfo({
  session,
  fonts,
  record,
  schedule,
  wip,
  standing,
}: {
  session: ProjectInfoSession;
  fonts?: ReactNode;
  record?: ReactNode;
  schedule?: ProjectInfoSchedule;
  /** The project's place in the writer's Schedule, given the way to the Writing tab where its deadline is set. */
  wip?: (goWriting: () => void) => ReactNode;
  /** What the Schedule says of the first book's finish and the last day worked on. */
  standing?: { likelyDone: ReactNode; lastWorked: ReactNode };
}) {
  const state = useSyncExternalStore(
    useCallback((l: () => void) => session.subscribe(l), [session]),
    () => session.getState(),
  );
  const [open, setOpen] = useState(false);
  const [tab, setTab] = useState<Tab>("book");
  const autosaveOn = useAppSettings().autosave.enabled;
  useEffect(
    () =>
      onProjectInfoRequest(() => {
        if (session.getState().ready) setOpen(true);
      }),
    [session],
  );
  useEffect(() => setOpen(false), [state.namespace]);

  const boards = state.boards;
  // The facts read every board's prose: made only while the window shows, not on every edit of the page.
  const shown = open && state.ready;
  const facts = useMemo(() => (shown ? projectFacts(boards, (s) => STYLE_LABEL[s]) : null), [boards, shown]);
  if (!shown || !facts) return null;

  const close = () => setOpen(false);
  const path = state.currentPath;
  const threads = session.projectValue ? threadCounts(THREAD_KEYS.map((k) => session.projectValue!(k))) : null;
  const editBoards = (ids: readonly string[], edit: (b: Board) => Board) => {
    for (const id of ids) session.updateBoard?.(id, edit);
  };
  const tabs: [Tab, string][] = [
    ["book", facts.books.length > 1 ? "The books" : "The book"],
    ["stands", "Where it stands"],
    ["writing", "Writing"],
    ["look", "Look"],
    ["file", "File"],
  ];

  return (
    <Modal title="Project Info" subtitle={folderLine(path)} onDismiss={close} closeButton width={820} className="qm-info">
      <ModalTabs<Tab> tabs={tabs} value={tab} onChange={setTab} className="qm-info-tabs" />
      <div className="qm-info-body">
        {tab === "book" ? (
          <BookTab
            title={projectName(path, boards)}
            hasFile={path !== null}
            books={facts.books}
            boards={boards}
            onRenameProject={async (name) => (path && session.renameProject ? session.renameProject(path, name) : null)}
            onCompileMeta={(ids, partial) => editBoards(ids, (b) => ({ ...b, compileMeta: { ...(b.compileMeta ?? {}), ...partial } }))}
            wip={wip?.(() => setTab("writing"))}
            onRenameBoard={(id, name) => {
              const list = session.getState();
              session.replaceBoards?.(
                list.boards.map((b) => (b.id === id ? { ...b, name } : b)),
                list.activeBoardId ?? id,
              );
            }}
          />
        ) : tab === "stands" ? (
          <StandsTab facts={facts} boards={boards} threads={threads} schedule={standing} />
        ) : tab === "writing" ? (
          <WritingTab
            books={facts.books}
            boards={boards}
            onEdit={(id, e: TargetEdit) => editBoards([id], (b) => ({ ...b, ...e }))}
            record={record}
            // The window gives way to the settings or to Today, which it would cover.
            schedule={
              schedule && {
                openSettings: () => {
                  close();
                  schedule.openSettings();
                },
                openToday: () => {
                  close();
                  schedule.openToday();
                },
              }
            }
          />
        ) : tab === "look" ? (
          <LookTab fonts={fonts} />
        ) : (
          <FileTab
            path={path}
            folder={folderLine(path)}
            lastSaved={state.saveStatus.at}
            autosaveOn={autosaveOn}
            onReveal={() => path && void hostRevealProjectFile(path)}
            onSaveAs={() => void session.saveAs()}
          />
        )}
      </div>
    </Modal>
  );
}
