// A perception stack: how the others see one motive, with its typed views;
// opened, "Add to Orphan Scenes" and "Open in Perceptions".

import { useState } from "react";
import { linkTypeOf, motiveName, type PerceptionStack } from "../../matrixmodel";
import { addedText } from "../model/entryTexts";

export interface PerceptionStackCardProps {
  stack: PerceptionStack;
  added: number;
  onOrphan(): void;
  onOpenInPerceptions(): void;
}

/** A stack of perceptions in the sidebar. */
export function PerceptionStackCard({ stack, added, onOrphan, onOpenInPerceptions }: PerceptionStackCardProps) {
  const [open, setOpen] = useState(false);
  const n = stack.views.length;
  return (
    <div className="qm-cmm-card qm-cmm-stack" data-stack={stack.item.id}>
      <button type="button" className="qm-cmm-card-head" aria-expanded={open} onClick={() => setOpen((v) => !v)}>
        <span className="qm-cmm-kind qm-cmm-kind-focus">
          Perceptions · {n} {n === 1 ? "view" : "views"}
        </span>
      </button>
      <p className="qm-cmm-card-title">{motiveName(stack.item.focalChar, stack.item.focalType)}</p>
      <p className="qm-cmm-card-notes">{stack.entryText}</p>
      <ul className="qm-cmm-card-entries">
        {stack.views.map((r) => {
          const type = linkTypeOf(r.linkType);
          return (
            <li key={r.id}>
              <b>{r.char}</b>{" "}
              <span className="qm-cmm-kind" style={type ? { background: type.fill, color: type.ink } : undefined}>
                {type?.label}
              </span>{" "}
              {r.text}
            </li>
          );
        })}
      </ul>
      {open && (
        <div className="qm-cmm-card-actions">
          {added > 0 ? (
            <>
              <span className="qm-cmm-added">{addedText(added)}</span>
              <button type="button" className="qm-cmm-mini" onClick={onOrphan}>
                Add another
              </button>
            </>
          ) : (
            <button type="button" className="qm-cmm-mini qm-cmm-primary" onClick={onOrphan}>
              Add to Orphan Scenes
            </button>
          )}
          <button type="button" className="qm-cmm-mini" onClick={onOpenInPerceptions}>
            Open in Perceptions
          </button>
        </div>
      )}
    </div>
  );
}
