// The question asked when a card takes a chapter name other cards use, its
// rename step, and the flow that runs the answer and the ordering step.

import { useRef, useState } from "react";
import type { WritingStyle } from "../../../writer/model";
import {
  RENAME_STEP,
  CHAPTER_NAME_MAX,
  applyChapterName,
  applyReadingOrder,
  assignToChapter,
  cleanChapterName,
  conflictFormOf,
  conflictTexts,
  moveIntoChapterStack,
  type ConflictRequest,
  type OrderingStep,
} from "../model/chapterConflict";
import type { ChapterScope } from "../model/chapterOps";
import { ReadingOrderDialog } from "./ReadingOrderDialog";
import "./chapters.css";

/** Props of the conflict question. */
export interface ChapterConflictDialogProps {
  form: "container" | "card";
  name: string;
  style: WritingStyle;
  /** The title of the container stack's slot (container form). */
  stackTitle: string;
  onAssign: () => void;
  onMove: () => void;
  /** The cleaned name typed in the rename step. */
  onRename: (name: string) => void;
  onCancel: () => void;
}

/** The conflict question with its rename step. */
export function ChapterConflictDialog(props: ChapterConflictDialogProps) {
  const texts = conflictTexts(props.form, props.name, props.style, props.stackTitle);
  const [renaming, setRenaming] = useState(false);
  const [typed, setTyped] = useState("");
  return (
    <div className="qm-modal-backdrop qm-ch-modal" onMouseDown={(e) => e.target === e.currentTarget && props.onCancel()}>
      <div className="qm-modal qm-conflict" role="dialog" aria-label={texts.title}>
        <h2 className="qm-modal-title">{texts.title}</h2>
        {renaming ? (
          <>
            <p className="qm-modal-text">{RENAME_STEP.prompt}</p>
            <input
              className="qm-modal-field"
              autoFocus
              placeholder={RENAME_STEP.placeholder}
              maxLength={CHAPTER_NAME_MAX}
              value={typed}
              onChange={(e) => setTyped(cleanChapterName(e.target.value))}
              onKeyDown={(e) => {
                if (e.key === "Enter" && typed.trim() !== "") props.onRename(typed.trim());
              }}
            />
            <div className="qm-modal-actions">
              <button type="button" className="qm-btn" onClick={() => setRenaming(false)}>
                {RENAME_STEP.back}
              </button>
              <button
                type="button"
                className="qm-btn qm-btn-primary"
                disabled={typed.trim() === ""}
                onClick={() => props.onRename(typed.trim())}
              >
                {RENAME_STEP.confirm}
              </button>
            </div>
          </>
        ) : (
          <>
            {texts.text ? <p className="qm-modal-text">{texts.text}</p> : null}
            <div className="qm-modal-choices">
              {texts.assign ? (
                <button type="button" className="qm-choice" title={texts.assign.tooltip} onClick={props.onAssign}>
                  <span className="qm-choice-label">{texts.assign.label}</span>
                  <span className="qm-choice-hint">{texts.assign.tooltip}</span>
                </button>
              ) : null}
              <button type="button" className="qm-choice" title={texts.move.tooltip} onClick={props.onMove}>
                <span className="qm-choice-label">{texts.move.label}</span>
                <span className="qm-choice-hint">{texts.move.tooltip}</span>
              </button>
              {texts.rename ? (
                <button type="button" className="qm-choice" title={texts.rename.tooltip} onClick={() => setRenaming(true)}>
                  <span className="qm-choice-label">{texts.rename.label}</span>
                  <span className="qm-choice-hint">{texts.rename.tooltip}</span>
                </button>
              ) : null}
            </div>
            {props.form === "card" ? (
              <div className="qm-modal-actions">
                <button type="button" className="qm-btn" onClick={props.onCancel}>
                  Cancel
                </button>
              </div>
            ) : null}
          </>
        )}
      </div>
    </div>
  );
}

/** The undo operations the flow uses. */
export interface ConflictUndo {
  push(): void;
  mark(): number;
  undoSince(mark: number): void;
}

/** Props of the whole conflict flow. */
export interface ChapterConflictFlowProps {
  request: ConflictRequest;
  getScope: () => ChapterScope;
  /** Takes a changed scope (the flow has pushed the undo snapshot first). */
  apply: (scope: ChapterScope) => void;
  undo: ConflictUndo;
  style: WritingStyle;
  onClose: () => void;
}

/**
 * The conflict question, then its answer: assigning or moving after an undo
 * snapshot, renaming with a cleaned name, and the ordering step, whose
 * Cancel undoes every step taken since the question opened.
 */
export function ChapterConflictFlow({ request, getScope, apply, undo, style, onClose }: ChapterConflictFlowProps) {
  const mark = useRef(undo.mark());
  const [step, setStep] = useState<OrderingStep | null>(null);
  const board = getScope().board;
  const stackTitle = typeof board.titles?.[request.slotIdx] === "string" ? (board.titles[request.slotIdx] as string) : "";
  const answer = (run: (s: ChapterScope) => { scope: ChapterScope; ordering: OrderingStep | null }) => {
    undo.push();
    const out = run(getScope());
    apply(out.scope);
    if (out.ordering) setStep(out.ordering);
    else onClose();
  };
  if (step) {
    return (
      <ReadingOrderDialog
        name={step.chapter}
        items={step.items}
        fixedFirst={step.fixedFirst}
        filed={step.filed}
        onCancel={() => {
          undo.undoSince(mark.current);
          onClose();
        }}
        onDone={(items) => {
          const scope = getScope();
          const next = applyReadingOrder(scope, step, items);
          if (next) {
            undo.push();
            apply(next);
          }
          onClose();
        }}
      />
    );
  }
  return (
    <ChapterConflictDialog
      form={conflictFormOf(board, request)}
      name={request.name}
      style={style}
      stackTitle={stackTitle}
      onAssign={() => answer((s) => assignToChapter(s, request))}
      onMove={() => answer((s) => moveIntoChapterStack(s, request))}
      onRename={(name) => {
        undo.push();
        apply(applyChapterName(getScope(), request, name));
        onClose();
      }}
      onCancel={onClose}
    />
  );
}
