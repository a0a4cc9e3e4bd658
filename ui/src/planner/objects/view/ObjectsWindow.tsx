// The Objects window over the page: every object of the story in seven
// tabs, with a tier filter and a search outside the Library. "Planner" and
// Escape go back to the board.

import { useEffect, useState } from "react";
import { createPortal } from "react-dom";
import type { PanelContext } from "../../toolbar";
import { charactersOf } from "../../../characters";
import { OBJECT_TIERS, addFromList, newObject, type CustodyMode, type ObjectTier, type StoryObject } from "..";
import type { Board } from "../../model";
import { useObjects } from "./useObjects";
import { useWindowData } from "./windowData";
import { LibraryTab } from "./LibraryTab";
import { MatrixTab } from "./MatrixTab";
import { CustodyTab } from "./CustodyTab";
import { ChecksTab } from "./ChecksTab";
import { ObjectChartTab } from "./ObjectChartTab";

const TABS = ["Library", "Matrix", "Heatmap", "Timeframes", "Load", "Custody", "Checks"] as const;
export type WindowTab = (typeof TABS)[number];

interface SessionValues {
  projectValue?(key: string): unknown;
}

export function ObjectsWindow({ context, onClose }: { context: PanelContext; onClose(): void }) {
  const { store, snapshot } = useObjects(context.session);
  const [tab, setTab] = useState<WindowTab>("Library");
  const [tier, setTier] = useState<ObjectTier | "all">("all");
  const [search, setSearch] = useState("");
  const [columnsMode, setColumnsMode] = useState<CustodyMode>("scenes");
  const values = context.session as unknown as SessionValues;
  const storyDays = values.projectValue?.("storyDays");
  const plants = values.projectValue?.("plantPayoffs");
  const data = useWindowData(context.board, snapshot.objects, storyDays, plants);
  // The cast as the boards name it now: the holder chooser offers every character.
  const cast = charactersOf(context.session).allChars();
  const stored = (context.session.getState() as { boards?: readonly Board[] }).boards ?? [];
  // The project's boards in their order, the active one as the page draws it.
  const boards = stored.some((b) => b.id === context.board.id)
    ? stored.map((b) => (b.id === context.board.id ? context.board : b))
    : [context.board];

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape" && !document.querySelector(".qm-modal-backdrop")) onClose();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);

  const needle = search.trim().toLowerCase();
  const shown = (o: StoryObject) =>
    (tier === "all" || o.tier === tier) && (needle === "" || [o.name, ...o.aka].some((n) => n.toLowerCase().includes(needle)));
  const filtered = data.ordered.filter(shown);
  const edit = (id: string, change: (o: StoryObject) => StoryObject) => store.change(id, change);
  const openObject = (id: string) => {
    store.select(id);
    onClose();
  };
  const emptyText = snapshot.objects.length === 0 ? "No objects yet. Start one with New object." : "No objects match these filters.";

  return createPortal(
    <div className="qm-objects-window" role="dialog" aria-label="Objects">
      <header className="qm-objects-window-head">
        <button type="button" className="qm-button" onClick={onClose}>
          ‹ Planner
        </button>
        <h1>Objects</h1>
        <nav className="qm-objects-window-tabs" role="tablist">
          {TABS.map((t) => (
            <button key={t} type="button" role="tab" aria-selected={tab === t} onClick={() => setTab(t)}>
              {t}
            </button>
          ))}
        </nav>
        <span className="qm-grow" />
        <button
          type="button"
          className="qm-button qm-button-primary"
          onClick={() => {
            const o = newObject("");
            store.update((list) => [...list, o]);
            openObject(o.id);
          }}
        >
          + New object
        </button>
      </header>
      {tab !== "Library" ? (
        <div className="qm-objects-window-filters">
          <div className="qm-objects-segmented" role="group" aria-label="Importance">
            {[{ id: "all" as const, one: "All" }, ...OBJECT_TIERS].map((t) => (
              <button key={t.id} type="button" aria-pressed={tier === t.id} onClick={() => setTier(t.id)}>
                {t.one}
              </button>
            ))}
          </div>
          <input
            className="qm-objects-search"
            type="search"
            placeholder="Search objects…"
            value={search}
            onChange={(e) => setSearch(e.target.value)}
          />
        </div>
      ) : null}
      <main className="qm-objects-window-body">
        {tab === "Library" ? (
          <LibraryTab
            data={data}
            board={context.board}
            boards={boards}
            onAdd={(text) => store.update((list) => addFromList(list, text))}
            onOpen={openObject}
          />
        ) : filtered.length === 0 ? (
          <p className="qm-objects-empty">{emptyText}</p>
        ) : tab === "Matrix" ? (
          <MatrixTab data={data} objects={filtered} board={context.board} cast={cast} onEdit={edit} onOpen={openObject} />
        ) : tab === "Custody" ? (
          <CustodyTab data={data} objects={filtered} chosen={columnsMode} onMode={setColumnsMode} />
        ) : tab === "Checks" ? (
          <ChecksTab data={data} objects={filtered} onOpenScene={(slot) => (context.controller.select(slot), onClose())} />
        ) : (
          <ObjectChartTab
            tab={tab}
            data={data}
            objects={filtered}
            board={context.board}
            onGoMatrix={() => setTab("Matrix")}
            chosen={columnsMode}
            onMode={setColumnsMode}
            onOpenScene={(slot, stack) => {
              onClose();
              context.controller.openBeatWriterAt(slot, stack);
            }}
          />
        )}
      </main>
    </div>,
    document.body,
  );
}
