// "Import Changes from Collaborator": what a collaborator's copy changed,
// grouped and badged, with "Take everything" or a choice row by row.

import { useEffect, useRef, useSyncExternalStore } from "react";
import { Modal } from "../../../kit/Modal";
import type { MergeDialogState, MergeDialogStore } from "../mergeDialog";
import type { ChangeItem } from "../model/changeList";
import { comparisonOf } from "../model/mergeComparison";
import { ACTION_BADGES, MERGE_GROUPS, actionOf, boardKeyOf, groupOf, subHeadingOf, type MergeGroup } from "../model/mergeGroups";
import { offeredItems, shownItems } from "../model/mergeSelection";
import { boardsNote, describeItem, takeEverythingText } from "../model/dialogTexts";
import "./merge.css";

type Rec = Record<string, unknown>;

export interface MergeDialogProps {
  store: MergeDialogStore;
}

function Badge({ item }: { item: ChangeItem }) {
  const badge = ACTION_BADGES[actionOf(item.kind)];
  return (
    <span className="qm-merge-badge" style={{ background: badge.color }}>
      {badge.text}
    </span>
  );
}

function Legend({ removals }: { removals: boolean }) {
  const actions = removals ? (["add", "update", "replace", "remove"] as const) : (["add", "update", "replace"] as const);
  return (
    <ul className="qm-merge-legend">
      {actions.map((a) => (
        <li key={a}>
          <span className="qm-merge-badge" style={{ background: ACTION_BADGES[a].color }}>
            {ACTION_BADGES[a].text}
          </span>{" "}
          {ACTION_BADGES[a].legend}
        </li>
      ))}
    </ul>
  );
}

function Side({ heading, lines }: { heading: string; lines: string[] }) {
  return (
    <div className="qm-merge-side">
      <div className="qm-merge-side-heading">{heading}</div>
      {lines.length === 0 ? <div className="qm-merge-side-empty">Nothing</div> : lines.map((l, i) => <div key={i}>{l}</div>)}
    </div>
  );
}

/** A checkbox that can show "some of these". */
function GroupTick({
  label,
  ids,
  selected,
  onTick,
}: {
  label: string;
  ids: string[];
  selected: ReadonlySet<string>;
  onTick: (ids: string[], on: boolean) => void;
}) {
  const ref = useRef<HTMLInputElement>(null);
  const n = ids.filter((id) => selected.has(id)).length;
  useEffect(() => {
    if (ref.current) ref.current.indeterminate = n > 0 && n < ids.length;
  }, [n, ids.length]);
  return (
    <input ref={ref} type="checkbox" aria-label={label} checked={n > 0 && n === ids.length} onChange={() => onTick(ids, n < ids.length)} />
  );
}

function Row({
  item,
  state,
  mine,
  theirs,
  onTick,
}: {
  item: ChangeItem;
  state: MergeDialogState;
  mine: Rec;
  theirs: Rec;
  onTick: (ids: string[], on: boolean) => void;
}) {
  const ticked = state.selected.has(item.id);
  const replace = actionOf(item.kind) === "replace";
  const sides = replace ? comparisonOf(item, mine, theirs) : null;
  return (
    <li className="qm-merge-row">
      <label className="qm-merge-row-head">
        <input type="checkbox" checked={ticked} onChange={() => onTick([item.id], !ticked)} />
        <span className="qm-merge-row-label">{item.label}</span>
        <Badge item={item} />
      </label>
      {describeItem(item) !== "" ? <div className="qm-merge-row-detail">{describeItem(item)}</div> : null}
      {sides ? (
        <div className="qm-merge-compare">
          <Side heading="Yours" lines={sides.yours} />
          <Side heading="Theirs, if ticked" lines={sides.theirs} />
        </div>
      ) : null}
    </li>
  );
}

/** Rows in runs under a heading: board names under Boards, sub-headings of kinds listed more than once elsewhere. */
function runsOf(group: MergeGroup, rows: ChangeItem[]): { heading: string | null; rows: ChangeItem[] }[] {
  const runs = new Map<string, { heading: string | null; rows: ChangeItem[] }>();
  for (const row of rows) {
    const key = group.id === "boards" ? boardKeyOf(row) : (subHeadingOf(row.kind) ?? `kind:${row.kind}`);
    const heading = group.id === "boards" ? (row.board ?? null) : subHeadingOf(row.kind);
    const run = runs.get(key) ?? { heading, rows: [] };
    run.rows.push(row);
    runs.set(key, run);
  }
  return [...runs.values()].map((r) => (group.id !== "boards" && r.rows.length < 2 ? { ...r, heading: null } : r));
}

function Choose({ store, state, items }: { store: MergeDialogStore; state: MergeDialogState; items: ChangeItem[] }) {
  const copy = state.copy!;
  const shown = shownItems(items);
  const offer = offeredItems(items);
  const picked = shown.filter((i) => state.selected.has(i.id)).length;
  return (
    <>
      <div className="qm-merge-count">
        <span>
          {picked} of {offer.length} selected
        </span>
        <button type="button" className="qm-merge-link" onClick={store.tickAll}>
          All
        </button>
        <button type="button" className="qm-merge-link" onClick={store.tickNone}>
          None
        </button>
      </div>
      {MERGE_GROUPS.map((group) => {
        const rows = shown.filter((i) => groupOf(i.kind).id === group.id);
        if (rows.length === 0) return null;
        const boards = new Set(rows.map(boardKeyOf));
        const title = group.id === "boards" && boards.size === 1 ? (rows[0].board ?? group.title) : group.title;
        const note = group.id === "boards" ? boardsNote(rows) : null;
        return (
          <section key={group.id} className="qm-merge-group" style={{ borderLeftColor: group.color }}>
            <div className="qm-merge-group-head">
              <GroupTick label={title} ids={rows.map((r) => r.id)} selected={state.selected} onTick={store.setTicked} />
              <h3>
                {title} ({rows.length})
              </h3>
            </div>
            {note ? <p className="qm-merge-group-note">{note}</p> : null}
            {runsOf(group, rows).map((run, k) => (
              <div key={k} className="qm-merge-run">
                {/* One board's rows already stand under its name. */}
                {run.heading !== null && !(group.id === "boards" && boards.size === 1) ? (
                  <h4>
                    {run.heading}
                    {group.id === "boards" ? null : ` (${run.rows.length})`}
                  </h4>
                ) : null}
                <ul className="qm-merge-rows">
                  {run.rows.map((item) => (
                    <Row key={item.id} item={item} state={state} mine={copy.mine} theirs={copy.theirs} onTick={store.setTicked} />
                  ))}
                </ul>
              </div>
            ))}
          </section>
        );
      })}
    </>
  );
}

function Everything({ name, items }: { name: string; items: ChangeItem[] }) {
  const removals = shownItems(items).filter((i) => actionOf(i.kind) === "remove").length;
  const text = takeEverythingText(name, offeredItems(items), removals);
  return (
    <div className="qm-merge-everything">
      <p>{text.lead}</p>
      <ul>
        {text.groups.map((g) => (
          <li key={g}>{g}</li>
        ))}
      </ul>
    </div>
  );
}

function Loaded({ store, state }: { store: MergeDialogStore; state: MergeDialogState }) {
  const copy = state.copy!;
  const items = copy.list.items;
  const shown = shownItems(items);
  if (shown.length === 0) return <p className="qm-merge-prompt">No changes found. This file matches your current project.</p>;
  const name = copy.list.collaborator.name;
  return (
    <>
      <Legend removals={shown.some((i) => actionOf(i.kind) === "remove")} />
      {copy.sent === null ? <p className="qm-merge-unmarked">Compared with your project as it is now.</p> : null}
      <div className="qm-merge-switch" role="radiogroup">
        {(["everything", "choose"] as const).map((mode) => (
          <button
            key={mode}
            type="button"
            role="radio"
            aria-checked={state.mode === mode}
            className={state.mode === mode ? "qm-merge-switch-on" : ""}
            onClick={() => store.setMode(mode)}
          >
            {mode === "everything" ? "Take everything" : "Choose what to take"}
          </button>
        ))}
      </div>
      {state.mode === "everything" ? <Everything name={name} items={items} /> : <Choose store={store} state={state} items={items} />}
    </>
  );
}

function subtitleOf(state: MergeDialogState): string | undefined {
  const who = state.copy?.list.collaborator;
  if (!who) return undefined;
  const at = new Date(who.createdAt);
  return `Changes by ${who.name} · ${Number.isNaN(at.getTime()) ? who.createdAt : at.toLocaleDateString()}`;
}

/** The dialog, drawn while the store has it open. */
export function MergeDialog({ store }: MergeDialogProps) {
  const state = useSyncExternalStore(store.subscribe, store.getState, store.getState);
  if (!state.open) return null;
  const who = state.copy?.list.collaborator;
  const count = state.phase === "loaded" ? store.chosen().length : 0;
  return (
    <Modal
      title="Import Changes from Collaborator"
      subtitle={subtitleOf(state)}
      onDismiss={store.close}
      closeButton
      width={640}
      className="qm-merge"
    >
      <div className="qm-merge-scroll">
        {who?.sessionNotes ? (
          <div className="qm-merge-notes">
            <div className="qm-merge-notes-heading">Note from {who.name}</div>
            <div>{who.sessionNotes}</div>
          </div>
        ) : null}
        {state.error !== null ? <div className="qm-merge-error">{state.error}</div> : null}
        {state.phase === "reading" ? <p className="qm-merge-prompt">Reading file...</p> : null}
        {state.phase === "empty" ? (
          <div className="qm-merge-empty">
            <p className="qm-merge-prompt">Choose a collaboration .qlmr file to compare against your current project.</p>
            <button type="button" className="qm-button" onClick={() => void store.chooseFile()}>
              Choose File...
            </button>
          </div>
        ) : null}
        {state.phase === "loaded" ? <Loaded store={store} state={state} /> : null}
      </div>
      <div className="qm-modal-actions qm-merge-footer">
        <button type="button" className="qm-button" onClick={store.close}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" disabled={count === 0} onClick={() => void store.merge()}>
          Merge ({count})
        </button>
      </div>
    </Modal>
  );
}
