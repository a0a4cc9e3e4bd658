// One arc's bar in a side panel: its title (renamed in place), type and
// status mark. A click opens a closed arc at once; on an open one it waits
// 260 ms for a double click (which renames) before closing it.

import { useEffect, useRef, useState } from "react";
import { arcStatusColor, arcTypeOf, type ArcKind } from "../../model";
import { cycleQuestionStatus, type SideArc } from "../model";
import type { ArcSideService } from "./useSideContext";
import { useTypingStep } from "./useTypingStep";

const CLOSE_DELAY_MS = 260;
const AFTER_RENAME_MS = 400;

const STATUS_MARK: Readonly<Record<string, string>> = { open: "◌", dropped: "–" };

export interface ArcItemBarProps {
  kind: ArcKind;
  arc: SideArc;
  open: boolean;
  renaming: boolean;
  service: ArcSideService;
  onOpen(open: boolean): void;
  onRename(renaming: boolean): void;
}

const nameField = (kind: ArcKind) => (kind === "sq" ? "text" : "name");

export function ArcItemBar({ kind, arc, open, renaming, service, onOpen, onRename }: ArcItemBarProps) {
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const renameEnded = useRef(0);
  const stored = typeof arc[nameField(kind)] === "string" ? (arc[nameField(kind)] as string) : "";
  const [draft, setDraft] = useState(stored);
  const step = useTypingStep();
  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  useEffect(() => {
    if (!renaming) setDraft(stored);
  }, [stored, renaming]);

  const type = arcTypeOf(kind, arc.type);
  const status = typeof arc.status === "string" ? arc.status : "open";
  const dropped = status === "dropped";

  const click = () => {
    if (renaming || Date.now() - renameEnded.current < AFTER_RENAME_MS) return;
    if (!open) return onOpen(true);
    if (timer.current) return;
    timer.current = setTimeout(() => {
      timer.current = null;
      onOpen(false);
    }, CLOSE_DELAY_MS);
  };
  const doubleClick = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
    onOpen(true);
    onRename(true);
  };
  const type_ = (text: string) => {
    setDraft(text);
    // Questions and plants are written as typed; a knowledge event when the edit ends.
    if (kind !== "kn") service.patch(kind, arc.id, { [nameField(kind)]: text }, step.next());
  };
  const endRename = () => {
    if (!renaming) return;
    if (kind === "kn" && draft !== stored) service.patch(kind, arc.id, { name: draft });
    renameEnded.current = Date.now();
    onRename(false);
  };

  return (
    <div className={`qm-arcside-bar${open ? " is-open" : ""}${dropped ? " is-dropped" : ""}`} style={{ borderLeftColor: type.color }}>
      {renaming ? (
        <input
          className="qm-arcside-rename"
          aria-label="Title"
          autoFocus
          value={draft}
          placeholder="Untitled"
          onFocus={step.onFocus}
          onChange={(e) => type_(e.target.value)}
          onBlur={endRename}
          onKeyDown={(e) => {
            if (e.key === "Enter" || e.key === "Escape") {
              e.preventDefault();
              e.stopPropagation();
              endRename();
            }
          }}
        />
      ) : (
        <button type="button" className="qm-arcside-bar-title" aria-expanded={open} onClick={click} onDoubleClick={doubleClick}>
          {stored.trim() !== "" ? stored : "Untitled"}
        </button>
      )}
      {open && !renaming ? (
        <button type="button" className="qm-arcside-icon" aria-label="Rename" onClick={() => onRename(true)}>
          ✎
        </button>
      ) : null}
      <span className="qm-arcside-type" style={{ color: type.color }}>
        {type.label}
      </span>
      {kind === "sq" ? (
        <button
          type="button"
          className="qm-arcside-mark"
          title="Cycle: open → answered → dropped"
          aria-label={`Status: ${status}`}
          style={{ color: arcStatusColor(kind, status) }}
          onClick={() => service.patch(kind, arc.id, { status: cycleQuestionStatus(status) })}
        >
          {STATUS_MARK[status] ?? "✓"}
        </button>
      ) : (
        <span className="qm-arcside-mark" style={{ color: arcStatusColor(kind, status) }} aria-label={`Status: ${status}`}>
          {STATUS_MARK[status] ?? "✓"}
        </span>
      )}
    </div>
  );
}
