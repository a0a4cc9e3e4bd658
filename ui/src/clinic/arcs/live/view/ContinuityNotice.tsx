// The notice at the bottom of the window after a change that touches later
// scenes: the board's facts are remembered per project and board, compared
// 1.5 s after the last change, and "Add checks" puts a Continuity task on
// each scene it names.

import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { PanelContext } from "../../../../planner/toolbar";
import { useExternal } from "./useExternal";
import { pageCardCache } from "../../../../planner/view";
import { objectsOf } from "../../../../planner/objects";
import { storyDaysOf } from "../../storydays";
import { arcsOf } from "../../view";
import {
  compareFacts,
  continuityFacts,
  continuityNotes,
  noticeHeading,
  noticeQuestion,
  type ContinuityFacts,
  type ContinuityNotice as Notice,
} from "../model";

const SETTLE_MS = 1500;

/** The notice of the active board, or null; follows the board and what it shares. */
function useContinuityNotice(context: PanelContext): [Notice | null, () => void] {
  const { board, session } = context;
  const arcs = useMemo(() => arcsOf(session), [session]);
  const objects = useMemo(() => objectsOf(session), [session]);
  const days = useMemo(() => storyDaysOf(session), [session]);
  const arcRecords = useExternal(
    useCallback((l: () => void) => arcs.subscribe(l), [arcs]),
    () => arcs.records(),
  );
  const objectList = useExternal(
    useCallback((l: () => void) => objects.subscribe(l), [objects]),
    () => objects.objects(),
  );
  const dayEntries = useExternal(
    useCallback((l: () => void) => days.subscribe(l), [days]),
    () => days.entries(),
  );
  const [notice, setNotice] = useState<Notice | null>(null);
  const remembered = useRef<{ key: string; facts: ContinuityFacts; json: string } | null>(null);
  const key = `${session.getState().namespace}|${board.id}`;

  useEffect(() => {
    const facts = continuityFacts(board, {
      kindName: (kind) => (typeof kind === "number" ? pageCardCache.get(kind)?.name : undefined),
      storyDays: dayEntries,
      objects: objectList,
      arcs: arcRecords,
    });
    const json = JSON.stringify(facts);
    const was = remembered.current;
    if (!was || was.key !== key) {
      // Another project or board: its facts are only remembered.
      remembered.current = { key, facts, json };
      setNotice(null);
      return;
    }
    if (was.json === json) return;
    const settle = setTimeout(() => {
      const old = remembered.current;
      remembered.current = { key, facts, json };
      if (!old || old.key !== key) return;
      const next = compareFacts(old.facts, facts);
      if (next) setNotice(next);
    }, SETTLE_MS);
    return () => clearTimeout(settle);
  }, [board, key, dayEntries, objectList, arcRecords]);

  return [notice, useCallback(() => setNotice(null), [])];
}

export function ContinuityNotice(context: PanelContext) {
  const { controller } = context;
  const [notice, close] = useContinuityNotice(context);
  if (!notice) return null;
  const addChecks = () => {
    const b = controller.board();
    const notes = b ? continuityNotes(b, notice.checks) : [];
    if (notes.length > 0) controller.editBoard((board) => ({ ...board, stickyNotes: [...(board.stickyNotes ?? []), ...notes] }));
    close();
  };
  return (
    <div className="qm-live-notice" role="status" data-testid="continuity-notice">
      <div className="qm-live-notice-text">
        <strong>{noticeHeading(notice.checks.length)}</strong>
        <span>{noticeQuestion(notice)}</span>
      </div>
      <button type="button" className="qm-live-notice-add" onClick={addChecks}>
        Add checks
      </button>
      <button type="button" className="qm-live-notice-later" onClick={close}>
        Not now
      </button>
    </div>
  );
}
