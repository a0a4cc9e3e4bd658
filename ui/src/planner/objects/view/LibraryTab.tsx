// The Library: a tile for every object with its photo, kind, importance and
// counts, filtered by use, kind, role and a text, in one of three orders.

import { useState } from "react";
import {
  OBJECT_KINDS,
  OBJECT_ROLES,
  boardUids,
  inTrack,
  kindOf,
  objectName,
  onBoard,
  placesOf,
  tierOf,
  trackChoices,
  type StoryObject,
} from "..";
import type { Board } from "../../model";
import type { WindowData } from "./windowData";
import { AddObjects } from "./AddObjects";

type Used = "all" | "used" | "unused";
type Sort = "importance" | "scenes" | "az";

const scenesText = (n: number) => (n === 1 ? "In 1 scene" : `In ${n} scenes`);

export interface LibraryTabProps {
  data: WindowData;
  /** The active board as the page draws it, and every board of the project. */
  board: Board;
  boards: readonly Board[];
  onAdd(text: string): void;
  onOpen(id: string): void;
}

export function LibraryTab({ data, board, boards, onAdd, onOpen }: LibraryTabProps) {
  const [boardId, setBoardId] = useState("");
  const [track, setTrack] = useState("");
  const [used, setUsed] = useState<Used>("all");
  const [kind, setKind] = useState("");
  const [role, setRole] = useState("");
  const [sort, setSort] = useState<Sort>("importance");
  const [filter, setFilter] = useState("");
  const count = (o: StoryObject) => o.cardUids.length;
  const tracks = trackChoices(board);
  const boardScope = boardId === "" ? null : boardUids(boards.find((b) => b.id === boardId) ?? board);
  const trackScope = tracks.find((t) => String(t.key) === track)?.slots ?? null;
  const needle = filter.trim().toLowerCase();
  let list = data.ordered.filter(
    (o) =>
      (used === "all" || (used === "used") === count(o) > 0) &&
      (kind === "" || kindOf(o.kind).id === kind) &&
      (role === "" || o.roles.includes(role)) &&
      (boardScope === null || onBoard(o, boardScope)) &&
      (trackScope === null || inTrack(o, data.frame, trackScope)) &&
      (needle === "" || [o.name, ...o.aka, o.description].some((t) => t.toLowerCase().includes(needle))),
  );
  if (sort === "scenes") list = [...list].sort((a, b) => count(b) - count(a));
  if (sort === "az") list = [...list].sort((a, b) => objectName(a).localeCompare(objectName(b)));
  return (
    <div className="qm-objects-library">
      <p className="qm-objects-intro">
        The things your story turns on: a key, a letter, a ring, a weapon. Add them now and tag them on scenes as you go. Paste a list to
        add many at once.
      </p>
      <AddObjects onAdd={onAdd} />
      <div className="qm-objects-window-filters">
        <div className="qm-objects-segmented" role="group" aria-label="Use">
          {(
            [
              ["all", "All", undefined],
              ["used", "Used", "Objects in at least one scene"],
              ["unused", "Unused", "Objects not in any scene yet"],
            ] as const
          ).map(([id, label, title]) => (
            <button key={id} type="button" title={title} aria-pressed={used === id} onClick={() => setUsed(id)}>
              {label}
            </button>
          ))}
        </div>
        {boards.length > 1 ? (
          <select aria-label="Board" title="Show the objects on one board" value={boardId} onChange={(e) => setBoardId(e.target.value)}>
            <option value="">All boards</option>
            {boards.map((b) => (
              <option key={b.id} value={b.id}>
                {b.name}
              </option>
            ))}
          </select>
        ) : null}
        {tracks.length > 1 ? (
          <select aria-label="Track" title="Show the objects in one track" value={track} onChange={(e) => setTrack(e.target.value)}>
            <option value="">All tracks</option>
            {tracks.map((t) => (
              <option key={t.key} value={String(t.key)}>
                {t.title}
              </option>
            ))}
          </select>
        ) : null}
        <select aria-label="Kind" value={kind} onChange={(e) => setKind(e.target.value)}>
          <option value="">All kinds</option>
          {OBJECT_KINDS.map((k) => (
            <option key={k.id} value={k.id}>
              {k.label}
            </option>
          ))}
        </select>
        <select aria-label="Role" value={role} onChange={(e) => setRole(e.target.value)}>
          <option value="">All roles</option>
          {OBJECT_ROLES.map((r) => (
            <option key={r} value={r}>
              {r}
            </option>
          ))}
        </select>
        <select aria-label="Sort" value={sort} onChange={(e) => setSort(e.target.value as Sort)}>
          <option value="importance">Sort: Importance</option>
          <option value="scenes">Sort: Most scenes</option>
          <option value="az">Sort: A-Z</option>
        </select>
        <input
          className="qm-objects-search"
          type="search"
          placeholder="Filter objects…"
          value={filter}
          onChange={(e) => setFilter(e.target.value)}
        />
      </div>
      {list.length === 0 ? (
        <p className="qm-objects-empty">
          {data.ordered.length === 0 ? "No objects yet. Start one with New object." : "No object matches these filters."}
        </p>
      ) : (
        <ul className="qm-objects-tiles">
          {list.map((o) => (
            <li key={o.id}>
              <button type="button" className="qm-objects-tile" onClick={() => onOpen(o.id)}>
                <span className="qm-objects-tile-photo">{o.photo ? <img src={o.photo} alt="" /> : "+ photo"}</span>
                <span className="qm-objects-tile-name">{objectName(o)}</span>
                <span className="qm-objects-tile-meta">
                  {kindOf(o.kind).label} · {tierOf(o.tier).one}
                </span>
                <span className="qm-objects-tile-meta">
                  {scenesText(count(o))}
                  {placesOf(o, data.frame).length !== count(o) ? ` (${placesOf(o, data.frame).length} on this board)` : ""}
                </span>
                <span className="qm-objects-tile-meta">
                  {o.facts.length} facts · {o.history.length} history
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
