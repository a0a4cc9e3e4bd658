// The Object Engine beside the board: every object in a list with a field
// that takes one name or a pasted list, or one object with its photos and
// four tabs. "All objects" opens the Objects window over the page. The view
// works through a host, so the Dashboard window draws it from its mirror.

import { useEffect, useMemo, useState } from "react";
import type { HostedPanelProps } from "../../toolbar";
import { liveBoards, type Board } from "../../model";
import { InlineNameField } from "../../../kit/InlineNameField";
import { MentionsDialog } from "../../../mentions/view";
import { OBJECT_MENTION_OPTIONS, type MentionFinding } from "../../../mentions";
import {
  OBJECT_COLOUR,
  addFromList,
  applyMentions,
  boardFrame,
  kindOf,
  objectName,
  orderObjects,
  pathAcrossBoards,
  placesOf,
  scanObjectMentions,
  onObjectsRequest,
  setObjectsWindow,
  takeObjectScan,
  tierOf,
  withCard,
  type ObjectEntry,
  type ObjectMatch,
  type ObjectsSnapshot,
  type ObjectsStore,
  type StoryObject,
} from "..";
import { newObjectScene } from "../newObjectScene";
import { useObjects } from "./useObjects";
import { useObjectsWindow } from "./useObjectsWindow";
import { ObjectDetails } from "./ObjectDetails";
import { ObjectEntries } from "./ObjectEntries";
import { ObjectPhotos } from "./ObjectPhotos";
import { RemoveObjectDialog } from "./RemoveObjectDialog";
import { StoryPath } from "./StoryPath";
import { AddObjects } from "./AddObjects";
import { TaggedNotes } from "./TaggedNotes";
import { ObjectsWindow } from "./ObjectsWindow";
import "./objects.css";

const TABS = ["Details", "Story path", "Facts", "History"] as const;
type Tab = (typeof TABS)[number];

/** What the Object Engine reads and changes: the objects, the boards, and the acts its host performs. */
export interface ObjectsHost {
  store: Pick<ObjectsStore, "get" | "subscribe" | "update" | "change" | "remove" | "select">;
  /** The active board as the page draws it. */
  board: Board;
  /** Every board, the active one as the page draws it. */
  boards: readonly Board[];
  /** Makes a scene for the object in Orphan Scenes and calls `link` with its uid once it has one. */
  newScene(input: { title: string; premise: string; objectName: string; date?: string | null }, link: (uid: string) => void): void;
  /** Searches the cards for mentions; answers the findings to show here, or null when the host shows them itself. */
  scan(): MentionFinding<ObjectMatch>[] | null;
  /** Opens the Objects window. */
  openLibrary(): void;
}

/** The Object Engine beside the board, over the page's session. */
export function ObjectEnginePanel({ context, onClose }: HostedPanelProps) {
  const { store, snapshot } = useObjects(context.session);
  const windowOpen = useObjectsWindow();
  const { board, controller, session } = context;
  const boards = useMemo(() => {
    const stored = liveBoards(session.getState());
    return stored.some((b) => b.id === board.id) ? stored.map((b) => (b.id === board.id ? board : b)) : [board, ...stored];
  }, [session, board]);
  const host = useMemo<ObjectsHost>(
    () => ({
      store,
      board,
      boards,
      newScene: (input, link) => newObjectScene(controller, session, input, link),
      scan: () => scanObjectMentions(board, store.objects()),
      openLibrary: () => setObjectsWindow(true),
    }),
    [store, board, boards, controller, session],
  );
  // The window lies over the page only while its panel is open (a closed project closes both).
  useEffect(() => () => setObjectsWindow(false), []);
  // A scan asked for from the Dashboard runs here, where its findings are applied.
  const [scans, setScans] = useState(0);
  useEffect(() => {
    const take = () => takeObjectScan() && setScans((n) => n + 1);
    take();
    return onObjectsRequest((r) => r.kind === "scan" && take());
  }, []);
  return (
    <>
      <ObjectEngineView host={host} snapshot={snapshot} onClose={onClose} scans={scans} />
      {windowOpen ? <ObjectsWindow context={context} onClose={() => setObjectsWindow(false)} /> : null}
    </>
  );
}

export interface ObjectEngineViewProps {
  host: ObjectsHost;
  snapshot: ObjectsSnapshot;
  onClose(): void;
  /** Counts the scans asked for from outside the view; each new one runs the scan and shows its findings. */
  scans?: number;
}

/** The Object Engine, wherever it is hosted. */
export function ObjectEngineView({ host, snapshot, onClose, scans = 0 }: ObjectEngineViewProps) {
  const { store } = host;
  const [findings, setFindings] = useState<MentionFinding<ObjectMatch>[] | null>(null);
  useEffect(() => {
    if (scans > 0) setFindings(host.scan());
    // Only a new request runs the scan, not a change of the host.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [scans]);
  const selected = snapshot.objects.find((o) => o.id === snapshot.selectedId) ?? null;
  const frame = boardFrame(host.board);
  return (
    <div className="qm-objects-engine">
      <header className="qm-objects-head">
        {selected ? (
          <button
            type="button"
            className="qm-objects-tool"
            aria-label="Back to the list"
            title="Back to the list"
            onClick={() => store.select(null)}
          >
            ‹
          </button>
        ) : null}
        <h2>Object Engine</h2>
        <button
          type="button"
          className="qm-objects-tool"
          title="Open the Objects window: every object across the story"
          onClick={host.openLibrary}
        >
          All objects
        </button>
        <button type="button" className="qm-objects-tool" aria-label="Close Object Engine" title="Close Object Engine" onClick={onClose}>
          ✕
        </button>
      </header>
      {selected ? (
        <ObjectView key={selected.id} object={selected} host={host} />
      ) : (
        <div className="qm-objects-listview">
          <AddObjects onAdd={(text) => store.update((list) => addFromList(list, text))} />
          {snapshot.objects.length === 0 ? (
            <p className="qm-objects-empty">No objects yet. Start one with New object.</p>
          ) : (
            <ul className="qm-objects-list">
              {orderObjects(snapshot.objects, frame).map((o) => {
                const n = placesOf(o, frame).length;
                return (
                  <li key={o.id}>
                    <button type="button" className="qm-objects-list-row" onClick={() => store.select(o.id)}>
                      {o.photo ? (
                        <img src={o.photo} alt="" />
                      ) : (
                        <span className="qm-objects-list-dot" style={{ background: OBJECT_COLOUR }} />
                      )}
                      <span className="qm-objects-list-name">{objectName(o)}</span>
                      <span className="qm-objects-list-meta">
                        {kindOf(o.kind).label} · {tierOf(o.tier).one} · {n === 1 ? "In 1 scene" : `In ${n} scenes`}
                      </span>
                    </button>
                  </li>
                );
              })}
            </ul>
          )}
          <button type="button" className="qm-text-button" onClick={() => setFindings(host.scan())}>
            Scan beats for object mentions
          </button>
        </div>
      )}
      {findings ? (
        <MentionsDialog
          findings={findings}
          options={OBJECT_MENTION_OPTIONS}
          onApply={(chosen) => store.update((list) => applyMentions(list, chosen))}
          onClose={() => setFindings(null)}
        />
      ) : null}
    </div>
  );
}

function ObjectView({ object, host }: { object: StoryObject; host: ObjectsHost }) {
  const { store } = host;
  const [tab, setTab] = useState<Tab>("Details");
  const [renaming, setRenaming] = useState(false);
  const [removing, setRemoving] = useState(false);
  const change = (edit: (o: StoryObject) => StoryObject) => store.change(object.id, edit);
  // A scene made from a fact or history entry joins that entry's scene links.
  const entryScene = (list: "facts" | "history", entry: ObjectEntry) =>
    host.newScene(
      { title: `${objectName(object)}: ${entry.text}`, premise: entry.text, objectName: objectName(object), date: entry.date },
      (uid) =>
        change((o) => ({
          ...o,
          [list]: o[list].map((e) => (e.id === entry.id && !e.cardUids.includes(uid) ? { ...e, cardUids: [...e.cardUids, uid] } : e)),
        })),
    );
  const newScene = () =>
    host.newScene({ title: `APPEARS: ${objectName(object)}`, premise: object.description, objectName: objectName(object) }, (uid) =>
      change((o) => withCard(o, uid)),
    );
  return (
    <div className="qm-objects-view">
      <ObjectPhotos object={object} onChange={change} />
      {renaming ? (
        <InlineNameField
          initial={object.name}
          className="qm-objects-name-field"
          ariaLabel="Object name"
          placeholder="Name this object…"
          onCommit={(t) => {
            setRenaming(false);
            if (t.trim() !== "") change((o) => ({ ...o, name: t.trim() }));
          }}
          onCancel={() => setRenaming(false)}
        />
      ) : (
        <button type="button" className="qm-objects-name" title="Click to rename" onClick={() => setRenaming(true)}>
          {object.name.trim() || "Name this object…"}
        </button>
      )}
      <p className="qm-objects-sub">
        {kindOf(object.kind).label} · {tierOf(object.tier).one}
      </p>
      <TaggedNotes board={host.board} boards={host.boards} id={object.id} />
      <div className="qm-objects-tabs" role="tablist">
        {TABS.map((t) => (
          <button key={t} type="button" role="tab" aria-selected={tab === t} onClick={() => setTab(t)}>
            {t}
          </button>
        ))}
      </div>
      <div className="qm-objects-tabbody" role="tabpanel">
        {tab === "Details" ? <ObjectDetails object={object} onChange={change} /> : null}
        {tab === "Story path" ? (
          <StoryPath
            object={object}
            board={host.board}
            elsewhere={pathAcrossBoards(object, host.boards, host.board.id)}
            onNewScene={newScene}
            onTag={(uid) => change((o) => withCard(o, uid))}
          />
        ) : null}
        {tab === "Facts" ? (
          <ObjectEntries object={object} list="facts" onChange={change} onNewScene={(e) => entryScene("facts", e)} />
        ) : null}
        {tab === "History" ? (
          <ObjectEntries object={object} list="history" onChange={change} onNewScene={(e) => entryScene("history", e)} />
        ) : null}
      </div>
      <footer className="qm-objects-foot">
        <button type="button" className="qm-text-button qm-objects-remove" onClick={() => setRemoving(true)}>
          Remove Object
        </button>
      </footer>
      {removing ? (
        <RemoveObjectDialog
          object={object}
          onCancel={() => setRemoving(false)}
          onRemove={() => {
            setRemoving(false);
            store.remove(object.id);
          }}
        />
      ) : null}
    </div>
  );
}
