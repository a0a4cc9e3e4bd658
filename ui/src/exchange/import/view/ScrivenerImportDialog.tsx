// The Scrivener import: the binder on the left, and on the right each group's
// route (a board, the Character Engine, the Location Engine or Skip) with its
// chapter choice and what it will give. Nothing changes until Build Project.

import { useMemo, useState } from "react";
import { Modal } from "../../../kit/Modal";
import type { BinderGroup } from "../scrivener/binderModel";
import { groupDepth } from "../scrivener/chapters";
import {
  addedBoard,
  allSkipped,
  boardCounts,
  chapterSet,
  clampDepth,
  dialogResult,
  FIRST_BOARDS,
  initialChoices,
  namesLine,
  ROUTE_CHARACTERS,
  ROUTE_LOCATIONS,
  ROUTE_SKIP,
  type DialogBoard,
  type GroupChoice,
} from "../scrivener/dialogModel";
import { namedDocs } from "../scrivener/namedDocs";
import type { ScrivImportResult } from "../scrivener/scrivBoards";
import { BinderTree, initiallyOpen } from "./BinderTree";
import "./scrivenerImport.css";

export interface ScrivenerImportDialogProps {
  groups: readonly BinderGroup[];
  onBuild: (result: ScrivImportResult) => void;
  onCancel: () => void;
}

export function ScrivenerImportDialog({ groups, onBuild, onCancel }: ScrivenerImportDialogProps) {
  const [boards, setBoards] = useState<DialogBoard[]>(() => [...FIRST_BOARDS]);
  const [choices, setChoices] = useState<GroupChoice[]>(() => initialChoices(groups));
  const [open, setOpen] = useState<ReadonlySet<string>>(() => initiallyOpen(groups, choices));
  const chapters = useMemo(() => groups.map((g, k) => chapterSet(g.node, choices[k])), [groups, choices]);

  const change = (k: number, next: Partial<GroupChoice>) => setChoices((list) => list.map((c, j) => (j === k ? { ...c, ...next } : c)));
  const rename = (id: string, name: string) => setBoards((list) => list.map((b) => (b.id === id ? { ...b, name } : b)));
  const toggleOpen = (uuid: string) =>
    setOpen((s) => {
      const next = new Set(s);
      if (!next.delete(uuid)) next.add(uuid);
      return next;
    });
  const toggleChapter = (k: number, uuid: string) => {
    const manual = new Set(choices[k].manual);
    if (!manual.delete(uuid)) manual.add(uuid);
    change(k, { manual });
  };
  const isBoardRoute = (route: string) => boards.some((b) => b.id === route);

  return (
    <Modal
      title="Import from Scrivener"
      subtitle="Your binder is on the left. Route each group and choose its chapters on the right."
      onDismiss={onCancel}
      closeButton
      width={980}
      className="qm-scriv-import"
    >
      <div className="qm-scriv-boards" aria-label="Boards">
        <span className="qm-scriv-label">Boards</span>
        {boards.map((b) => (
          <input
            key={b.id}
            className="qm-scriv-board-name"
            aria-label="Board name"
            value={b.name}
            placeholder="Board"
            onChange={(e) => rename(b.id, e.target.value)}
          />
        ))}
        <button type="button" className="qm-button qm-scriv-add" onClick={() => setBoards((list) => [...list, addedBoard(list)])}>
          + Add
        </button>
      </div>
      <div className="qm-scriv-columns">
        <BinderTree
          groups={groups}
          skipped={choices.map((c) => c.route === ROUTE_SKIP)}
          chapters={groups.map((_, k) => (isBoardRoute(choices[k].route) ? chapters[k] : new Set<string>()))}
          manual={choices.map((c) => isBoardRoute(c.route) && c.mode === "manual")}
          open={open}
          onToggleOpen={toggleOpen}
          onToggleChapter={toggleChapter}
        />
        <ul className="qm-scriv-groups">
          {groups.map((g, k) => {
            const choice = choices[k];
            const route = choice.route;
            const depth = clampDepth(g.node, choice.depth);
            return (
              <li key={g.node.uuid || k} className={`qm-scriv-group${route === ROUTE_SKIP ? " is-skipped" : ""}`}>
                <div className="qm-scriv-group-head">
                  <span className="qm-scriv-group-title">{g.node.title}</span>
                  <select aria-label={`Route for ${g.node.title}`} value={route} onChange={(e) => change(k, { route: e.target.value })}>
                    {boards.map((b) => (
                      <option key={b.id} value={b.id}>
                        {b.name.trim() || "Board"}
                      </option>
                    ))}
                    <option value={ROUTE_CHARACTERS}>Character Engine</option>
                    <option value={ROUTE_LOCATIONS}>Location Engine</option>
                    <option value={ROUTE_SKIP}>Skip</option>
                  </select>
                </div>
                {isBoardRoute(route) ? (
                  <div className="qm-scriv-group-body">
                    <select
                      aria-label={`Chapters of ${g.node.title}`}
                      value={choice.mode}
                      onChange={(e) => change(k, { mode: e.target.value === "manual" ? "manual" : "auto" })}
                    >
                      <option value="auto">Auto (by depth)</option>
                      <option value="manual">Select manually</option>
                    </select>
                    {choice.mode === "auto" ? (
                      <span className="qm-scriv-depth" aria-label="Chapter depth">
                        <button
                          type="button"
                          aria-label="Shallower chapters"
                          disabled={depth <= 1}
                          onClick={() => change(k, { depth: depth - 1 })}
                        >
                          −
                        </button>
                        <span>{depth}</span>
                        <button
                          type="button"
                          aria-label="Deeper chapters"
                          disabled={depth >= Math.max(groupDepth(g.node), 1)}
                          onClick={() => change(k, { depth: depth + 1 })}
                        >
                          +
                        </button>
                      </span>
                    ) : null}
                    <span className="qm-scriv-counts">{boardCounts(g.node, choice)}</span>
                  </div>
                ) : route === ROUTE_CHARACTERS || route === ROUTE_LOCATIONS ? (
                  <div className="qm-scriv-group-body qm-scriv-names">{namesLine(namedDocs(g.node), route)}</div>
                ) : null}
              </li>
            );
          })}
        </ul>
      </div>
      <p className="qm-scriv-footer">
        This sets everything up as a new project. Any project you have open will close, and its saved file isn&apos;t changed.
      </p>
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button
          type="button"
          className="qm-button qm-button-primary"
          disabled={allSkipped(choices)}
          onClick={() => onBuild(dialogResult(groups, boards, choices))}
        >
          Build Project
        </button>
      </div>
    </Modal>
  );
}
