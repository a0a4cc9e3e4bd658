// The editorial changes of a Word copy, over the planner: the scenes that
// came back on the left, the chosen one's note, comments and marked-up text
// on the right, and the accept, skip and apply buttons.

import { useEffect, useRef, type KeyboardEvent } from "react";
import { Modal } from "../../../kit/Modal";
import {
  PLAN_STATES,
  UNTRACKED_WARNING,
  acceptLabel,
  anchorExcerpt,
  footerLine,
  headerLine,
  type EditorialScene,
  type EditorialState,
  type ReviewRun,
} from "..";
import "./editorialChanges.css";

export interface EditorialChangesViewProps {
  state: EditorialState;
  onSelect: (index: number) => void;
  onAccept: () => void;
  onSkip: () => void;
  onAskApply: () => void;
  onCancelApply: () => void;
  onApply: () => void;
  onClose: () => void;
}

function RunText({ run }: { run: ReviewRun }) {
  let node = <>{run.text}</>;
  if (run.b) node = <strong>{node}</strong>;
  if (run.i) node = <em>{node}</em>;
  if (run.u) node = <u>{node}</u>;
  if (run.kind === "same") return node;
  const who = run.author.trim() || "No author recorded";
  const title = run.kind === "ins" ? `Inserted by ${who}` : `Deleted by ${who}`;
  return run.kind === "ins" ? (
    <ins className="qm-edchanges-ins" title={title}>
      {node}
    </ins>
  ) : (
    <del className="qm-edchanges-del" title={title}>
      {node}
    </del>
  );
}

function SceneText({ scene }: { scene: EditorialScene }) {
  return (
    <div className="qm-edchanges-text" aria-label="Marked-up text">
      {scene.diff.paragraphs.map((para, p) => (
        <p key={p}>{para.every((r) => r.text === "") ? "\u00A0" : para.map((run, r) => <RunText key={r} run={run} />)}</p>
      ))}
    </div>
  );
}

function SceneDetail({
  scene,
  applying,
  onAccept,
  onSkip,
}: {
  scene: EditorialScene;
  applying: boolean;
  onAccept: () => void;
  onSkip: () => void;
}) {
  const { plan, title, beat } = scene.planned;
  const canApply = plan.applyAs !== null;
  return (
    <section className="qm-edchanges-detail" aria-label={title}>
      <header className="qm-edchanges-detail-head">
        <h2>{title || "Untitled scene"}</h2>
        <p className="qm-edchanges-plan-note">{plan.note}</p>
      </header>
      {plan.untracked ? <p className="qm-edchanges-warning">{UNTRACKED_WARNING}</p> : null}
      {beat.comments.length > 0 ? (
        <ul className="qm-edchanges-comments" aria-label="Comments">
          {beat.comments.map((c, k) => (
            <li key={`${c.id}-${k}`}>
              <span className="qm-edchanges-comment-author">{c.author.trim() || "Comment"}</span>
              <span className="qm-edchanges-comment-text">{c.text}</span>
              {c.anchor !== "" ? <span className="qm-edchanges-comment-anchor">{anchorExcerpt(c.anchor)}</span> : null}
            </li>
          ))}
        </ul>
      ) : null}
      <SceneText scene={scene} />
      <div className="qm-edchanges-actions">
        {canApply ? (
          <>
            <button type="button" className="qm-button" onClick={onSkip} disabled={applying}>
              Skip
            </button>
            <button
              type="button"
              className={`qm-button ${scene.choice === "accepted" ? "qm-edchanges-accepted" : "qm-button-primary"}`}
              onClick={onAccept}
              disabled={applying}
            >
              {scene.choice === "accepted" ? "Accepted ✓" : acceptLabel(plan)}
            </button>
          </>
        ) : (
          <p className="qm-edchanges-blurb">{PLAN_STATES[plan.kind].blurb}</p>
        )}
      </div>
    </section>
  );
}

export function EditorialChangesView({
  state,
  onSelect,
  onAccept,
  onSkip,
  onAskApply,
  onCancelApply,
  onApply,
  onClose,
}: EditorialChangesViewProps) {
  const { scenes, selected, authors, confirming, applying } = state;
  const reviewed = scenes.filter((s) => s.choice !== null).length;
  const accepted = scenes.filter((s) => s.choice === "accepted").length;
  const scene = scenes[selected];
  const root = useRef<HTMLDivElement>(null);

  useEffect(() => root.current?.focus(), []);

  useEffect(() => {
    document.querySelector<HTMLElement>(".qm-edchanges-item[aria-current='true']")?.scrollIntoView?.({ block: "nearest" });
  }, [selected]);

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === "Escape" && !confirming) {
      e.preventDefault();
      onClose();
    }
  };

  return (
    <div
      ref={root}
      className="qm-edchanges"
      role="dialog"
      aria-modal="true"
      aria-labelledby="qm-edchanges-title"
      onKeyDown={onKeyDown}
      tabIndex={-1}
    >
      <header className="qm-edchanges-head">
        <div>
          <h1 id="qm-edchanges-title">Editorial changes</h1>
          <p className="qm-edchanges-summary">{headerLine(scenes.length, authors, reviewed)}</p>
        </div>
        <button type="button" className="qm-button" onClick={onClose} disabled={applying}>
          Close
        </button>
      </header>
      <div className="qm-edchanges-body">
        <ol className="qm-edchanges-list" aria-label="Scenes">
          {scenes.map((s, k) => (
            <li key={s.planned.beat.id}>
              <button type="button" className="qm-edchanges-item" aria-current={k === selected} onClick={() => onSelect(k)}>
                <span className="qm-edchanges-item-title">
                  {s.planned.title || "Untitled scene"}
                  {s.choice === "accepted" ? <span className="qm-edchanges-mark"> ✓</span> : null}
                  {s.choice === "skipped" ? <span className="qm-edchanges-mark qm-edchanges-skipped"> •</span> : null}
                </span>
                <span className={`qm-edchanges-state qm-edchanges-state-${s.planned.plan.kind}`}>
                  {PLAN_STATES[s.planned.plan.kind].label}
                  {s.planned.plan.untracked ? " · edited without track changes" : ""}
                </span>
              </button>
            </li>
          ))}
        </ol>
        {scene ? <SceneDetail scene={scene} applying={applying} onAccept={onAccept} onSkip={onSkip} /> : null}
      </div>
      <footer className="qm-edchanges-foot">
        <span>{footerLine(accepted)}</span>
        <button type="button" className="qm-button qm-button-primary" onClick={onAskApply} disabled={accepted === 0 || applying}>
          {applying ? "Applying…" : `Apply ${accepted} accepted`}
        </button>
      </footer>
      {confirming ? (
        <Modal title={`Apply ${accepted} accepted`} onDismiss={onCancelApply} role="alertdialog" width={420}>
          <p>
            The accepted scenes are written into the book as new drafts or takes; the text they had is kept as a version. The project is
            saved to a new file first.
          </p>
          <div className="qm-modal-actions">
            <button type="button" className="qm-button" onClick={onCancelApply}>
              Not yet
            </button>
            <button type="button" className="qm-button qm-button-primary" onClick={onApply}>
              {`Write ${accepted} into the book`}
            </button>
          </div>
        </Modal>
      ) : null}
    </div>
  );
}
