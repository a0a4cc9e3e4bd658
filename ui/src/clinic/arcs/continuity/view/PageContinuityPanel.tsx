// The Continuity panel as the page hosts it on the "continuity" tool: the
// checks of the open project, and what its callbacks do on this page.

import { useCallback, useEffect, useMemo, useState, useSyncExternalStore } from "react";
import { focusCharacter } from "../../../../characters/engine";
import { NoteEditor, requestNotesView } from "../../../../planner/notes";
import type { HostedPanelProps } from "../../../../planner/toolbar";
import { withNoteAt } from "../../../../writer/manuscript";
import { continuityOf, onContinuityFocus, requestContinuity, takeContinuityFocus, type ContinuityFocus } from "..";
import { focusOf, toggleToCheck, type ContinuityState, type DayGroup } from "../model";
import { ContinuityPanel, type ContinuityFocusAt } from "./ContinuityPanel";

const NONE: ContinuityState = {
  cards: [],
  inferred: new Map(),
  warnings: [],
  rows: [],
  needs: [],
  dayGroups: [] as DayGroup[],
  toCheck: [],
};

export function PageContinuityPanel({ context, onClose }: HostedPanelProps) {
  const { session, controller } = context;
  const service = useMemo(() => continuityOf(session), [session]);
  const state =
    useSyncExternalStore(
      useCallback((l: () => void) => service.subscribe(l), [service]),
      () => service.current(),
    ) ?? NONE;
  // A focus asked for before the panel mounted (it opened the panel) or while it is open.
  const [focus, setFocus] = useState<ContinuityFocus | null>(takeContinuityFocus);
  useEffect(
    () =>
      onContinuityFocus(() => {
        const next = takeContinuityFocus();
        if (next) setFocus(next);
      }),
    [],
  );
  const focusAt = useMemo((): ContinuityFocusAt | null => {
    if (!focus) return null;
    const at = focusOf(focus.uid, state.warnings, state.dayGroups);
    return { tick: focus.tick, uid: focus.uid, tab: at.tab, group: at.tab === "days" ? at.group : null };
    // The place is read when the focus is asked for, not again as the checks change.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [focus]);

  const toggle = useCallback(
    (key: string) => {
      const board = controller.board();
      if (!board) return;
      const notes = new NoteEditor(session, controller);
      const all = notes.list();
      const change = toggleToCheck(
        board,
        all.map((p) => p.note),
        key,
      );
      if (!change) return;
      if (change.kind === "list") controller.editBoard((b) => withNoteAt(b, change.slot, change.stack, change.note));
      else {
        const found = all.find((p) => p.note.id === change.id);
        if (found) notes.replace({ ...found.note, done: change.done });
      }
    },
    [controller, session],
  );

  return (
    <ContinuityPanel
      onClose={onClose}
      toCheck={state.toCheck}
      needs={state.needs}
      warnings={state.rows}
      dayGroups={state.dayGroups}
      onToggleCheck={toggle}
      onOpenCard={(slot, stack) => requestContinuity({ kind: "card", slot, stack })}
      onOpenChar={(name) => {
        focusCharacter(name);
        requestContinuity({ kind: "open", tool: "characters" });
      }}
      onOpenNote={(_slot, _stack, noteId) => requestNotesView({ noteId })}
      onSetFlashback={(uid) => void service.days.markFlashback(uid)}
      onOpenTimeline={() => requestContinuity({ kind: "open", tool: "timeline" })}
      focus={focusAt}
    />
  );
}
